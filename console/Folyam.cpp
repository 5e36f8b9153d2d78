// The plain transcript: ASCII runs copied whole, other characters decoded one at a time only
// for their one-cell stand-in, and the current row kept for a redisplay.
#include "console/Folyam.hpp"

#include <array>
#include <string_view>

#include "console/Rajzolando.hpp"
#include "console/Utf8.hpp"

namespace konzol {

namespace {

// What a byte is to the transcript: copied as it is, a line end (copied too), the lead of a
// two-byte letter that the screen draws as itself (Latin-1 and Latin Extended-A, the Hungarian
// letters: copied with its second byte), or to be looked at as a character of its own.
enum Fajta : unsigned char { Kulon, Maga, Lf, Betu };

constexpr std::array<Fajta, 256> Fajtak = [] {
  std::array<Fajta, 256> t{};
  for (int b = 0x20; b < 0x7F; ++b) t[static_cast<std::size_t>(b)] = Maga;
  t['\r'] = t['\b'] = Maga;
  t['\n'] = Lf;
  t[0xC3] = t[0xC4] = t[0xC5] = Betu;  // U+00C0..U+017F; C2 holds the C1 controls too
  return t;
}();

constexpr char32_t Bel = 7;

// A listener cannot see that the output stopped.
constexpr std::string_view Bejelentes = "(Nyomjon le egy billentyűt!)\r\n";

}  // namespace

void Folyam::Ir(std::string_view utf8) {
  const char* const eleje = utf8.data();
  const char* const vege = eleje + utf8.size();
  const char* p = eleje;  // the run not yet copied starts here
  const char* q = eleje;
  while (q != vege) {
    const Fajta f = Fajtak[static_cast<unsigned char>(*q)];
    if (f == Maga) {
      ++q;
    } else if (f == Lf) {
      ++q;
      sor_.clear();
      sorEleje_ = ki_.size() + static_cast<std::size_t>(q - p);
    } else if (f == Betu && q + 1 != vege && Folytatas(q[1])) {
      q += 2;
    } else {
      ki_.append(p, static_cast<std::size_t>(q - p));
      std::size_t hol = static_cast<std::size_t>(q - eleje);
      const char32_t k = KovetkezoKar(utf8, hol);
      if (k != Bel) Hozzafuz(ki_, Rajzolando(k));
      p = q = eleje + hol;
    }
  }
  ki_.append(p, static_cast<std::size_t>(q - p));
}

void Folyam::Szokozok(std::size_t n) { ki_.append(n, ' '); }

void Folyam::SorVege() {
  ki_ += "\r\n";
  sor_.clear();
  sorEleje_ = ki_.size();
}

void Folyam::Gepelt(char32_t k) {
  if (k >= 0x20 && k < 0x7F)
    ki_.push_back(static_cast<char>(k));
  else
    Hozzafuz(ki_, Rajzolando(k));
}

// Each erase takes the last character of the row: every one it erases was echoed there. The
// erase itself is no part of the row.
void Folyam::Visszatorol(std::size_t n) {
  Osszegyujt();
  for (std::size_t i = 0; i < n; ++i) {
    ki_ += "\b \b";
    while (!sor_.empty() && Folytatas(sor_.back())) sor_.pop_back();
    if (!sor_.empty()) sor_.pop_back();
  }
  sorEleje_ = ki_.size();
}

// On a row of its own: one the program left unfinished is ended first.
void Folyam::KulcsraVar() {
  if (!bejelent_) return;
  Osszegyujt();
  if (sor_.find_first_not_of('\r') != std::string::npos) ki_ += "\r\n";
  ki_ += Bejelentes;
  sor_.clear();
  sorEleje_ = ki_.size();
}

// The bytes leave ki_ before the write, so that a failed write is not tried again.
void Folyam::Megjelenit() {
  if (ki_.empty()) return;
  Osszegyujt();
  sorEleje_ = 0;
  iras_.clear();
  ki_.swap(iras_);
  eszkoz_.Kiir(iras_);
}

void Folyam::Ujra(Meret) {
  Osszegyujt();
  if (sor_.empty() || sor_.front() != '\r') ki_ += '\r';
  ki_ += sor_;
  sorEleje_ = ki_.size();
}

void Folyam::Osszegyujt() {
  sor_.append(ki_, sorEleje_);
  sorEleje_ = ki_.size();
}

}  // namespace konzol

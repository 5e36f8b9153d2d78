// The plain transcript: ASCII runs copied whole, other characters decoded one at a time only
// for their one-cell stand-in, and the current row kept for a redisplay.
#include "console/Folyam.hpp"

#include <array>

#include "console/Rajzolando.hpp"
#include "console/Utf8.hpp"

namespace konzol {

namespace {

// What a byte is to the transcript: copied as it is, a line end (copied too), or to be looked
// at as a character of its own.
enum Fajta : unsigned char { Kulon, Maga, Lf };

constexpr std::array<Fajta, 256> Fajtak = [] {
  std::array<Fajta, 256> t{};
  for (int b = 0x20; b < 0x7F; ++b) t[static_cast<std::size_t>(b)] = Maga;
  t['\r'] = t['\b'] = Maga;
  t['\n'] = Lf;
  return t;
}();

constexpr char32_t Bel = 7;

}  // namespace

void Folyam::Ir(std::string_view utf8) {
  const std::size_t eleje = ki_.size();
  std::size_t lf = std::string::npos;  // in ki_, the last LF written
  std::size_t p = 0;
  while (p < utf8.size()) {
    std::size_t q = p;
    for (; q < utf8.size(); ++q) {
      const Fajta f = Fajtak[static_cast<unsigned char>(utf8[q])];
      if (f == Kulon) break;
      if (f == Lf) lf = ki_.size() + (q - p);
    }
    ki_.append(utf8.data() + p, q - p);
    if (q == utf8.size()) break;
    p = q;
    const char32_t k = KovetkezoKar(utf8, p);
    if (k != Bel) Hozzafuz(ki_, Rajzolando(k));
  }
  if (lf == std::string::npos)
    sor_.append(ki_, eleje);
  else
    sor_.assign(ki_, lf + 1);
}

void Folyam::Szokozok(std::size_t n) {
  ki_.append(n, ' ');
  sor_.append(n, ' ');
}

void Folyam::Jel(char32_t k) {
  const std::size_t eleje = ki_.size();
  Hozzafuz(ki_, Rajzolando(k));
  sor_.append(ki_, eleje);
}

// Each erase takes the last character of the row: every one it erases was echoed there.
void Folyam::Visszatorol(std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    ki_ += "\b \b";
    while (!sor_.empty() && (static_cast<unsigned char>(sor_.back()) & 0xC0) == 0x80) sor_.pop_back();
    if (!sor_.empty()) sor_.pop_back();
  }
}

// The bytes leave ki_ before the write, so that a failed write is not tried again.
void Folyam::Megjelenit() {
  if (ki_.empty()) return;
  iras_.clear();
  ki_.swap(iras_);
  eszkoz_.Kiir(iras_);
}

void Folyam::Ujra(Meret) {
  if (sor_.empty() || sor_.front() != '\r') ki_ += '\r';
  ki_ += sor_;
}

}  // namespace konzol

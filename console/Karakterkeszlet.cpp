// The locale's character set through iconv (POSIX only); errors fall back to UTF-8 untouched.
#include "console/Karakterkeszlet.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#ifdef __APPLE__
#include <xlocale.h>  // where macOS declares the calls that take a locale_t
#endif

#include "console/Utf8.hpp"

namespace konzol {

namespace {

bool Utf8Nev(std::string_view nev) { return nev == "UTF-8" || nev == "utf8" || nev == "UTF8"; }

bool AsciiNev(std::string_view nev) { return nev == "ANSI_X3.4-1968" || nev == "ASCII" || nev == "US-ASCII"; }

iconv_t Cd(void* p) { return static_cast<iconv_t>(p); }

// The environment's LC_CTYPE in a locale object of its own: the global one stays as it is. A
// locale the system lacks is C, as setlocale would leave it.
std::string KornyezetKeszlete() {
  const locale_t hely = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (hely == static_cast<locale_t>(0)) return "UTF-8";
  std::string nev = nl_langinfo_l(CODESET, hely);
  freelocale(hely);
  return nev;
}

// One line a run, whichever conversion meets the set first (the device's, a message's).
void IsmeretlenKeszlet(const std::string& nev) {
  static std::atomic<bool> mondta{false};
  if (mondta.exchange(true)) return;
  std::fprintf(stderr, "tomb-proba: a(z) %s karakterkészlet nem alakítható át, a kimenet UTF-8\n", nev.c_str());
}

}  // namespace

// The caller's set as its thread has it, with no call of setlocale; ASCII is the C locale's.
std::string HelyiKeszlet() {
  const std::string hivo = nl_langinfo(CODESET);
  const std::string nev = hivo.empty() || AsciiNev(hivo) ? KornyezetKeszlete() : hivo;
  return nev.empty() || Utf8Nev(nev) || AsciiNev(nev) ? "UTF-8" : nev;
}

Atalakito::Atalakito(const char* honnan, const char* hova, char potjel)
    : cd_(Nincs()), potjel_(potjel), utf8Forras_(Utf8Nev(honnan)) {
  if (Utf8Nev(honnan) && Utf8Nev(hova)) return;
  cd_ = iconv_open(hova, honnan);
  if (Mukodik() && utf8Forras_) TablatKeszit(hova);
}

// Each byte above ASCII of the target read back to its character; kept where iconv gives that
// character as the same byte again.
void Atalakito::TablatKeszit(const char* hova) {
  const iconv_t vissza = iconv_open("UTF-8", hova);
  if (vissza == reinterpret_cast<iconv_t>(-1)) return;
  for (int b = 0x80; b <= 0xFF; ++b) {
    char be[1] = {static_cast<char>(b)};
    char utf8[8];
    char* p = be;
    std::size_t n = 1;
    char* ki = utf8;
    std::size_t hely = sizeof utf8;
    if (iconv(vissza, &p, &n, &ki, &hely) == static_cast<std::size_t>(-1) || ki - utf8 != 2) continue;
    const KarOlvasat k = ElsoKar({utf8, 2});
    char oda[8];
    p = utf8;
    n = 2;
    ki = oda;
    hely = sizeof oda;
    if (k.hossz != 2 || iconv(Cd(cd_), &p, &n, &ki, &hely) == static_cast<std::size_t>(-1)) continue;
    if (ki - oda == 1 && static_cast<unsigned char>(oda[0]) == b) egyBajtos_[k.kar] = static_cast<unsigned char>(b);
  }
  iconv_close(vissza);
}

Atalakito::~Atalakito() {
  if (Mukodik()) iconv_close(Cd(cd_));
}

// From UTF-8: the whole sequence its lead byte opens (one byte for a stray one), or the start
// of one cut off before an ASCII byte, as a piece that ended there would leave it; from another
// set the one byte.
std::size_t Atalakito::Hibas(std::string_view bajtok) const {
  if (!utf8Forras_) return 1;
  const int n = SorozatHossz(static_cast<unsigned char>(bajtok.front()));
  if (n <= 1) return 1;
  std::size_t k = 1;
  while (k < static_cast<std::size_t>(n) && k < bajtok.size() && Folytatas(bajtok[k])) ++k;
  if (k == static_cast<std::size_t>(n)) return k;
  if (k < bajtok.size() && static_cast<unsigned char>(bajtok[k]) < 0x80 && Csonka(bajtok.substr(0, k))) return k;
  return 1;
}

// iconv takes the bytes for a character cut off at their end (as at the end of a piece).
bool Atalakito::Csonka(std::string_view bajtok) const {
  char* be = const_cast<char*>(bajtok.data());  // iconv reads its input only
  std::size_t hatra = bajtok.size();
  char darab[8];
  char* ki = darab;
  std::size_t hely = sizeof darab;
  return iconv(Cd(cd_), &be, &hatra, &ki, &hely) == static_cast<std::size_t>(-1) && errno == EINVAL;
}

// ASCII is itself in every set a locale names, and a UTF-8 byte below 0x80 is always a whole
// character: from UTF-8, ASCII and the table's letters are converted here, and iconv gets the
// rest of the piece from the first character they do not hold, in one call where the room
// allows. From another set a piece of ASCII alone needs no iconv either.
void Atalakito::Alakit(std::string_view bajtok, std::string& hova) {
  if (maradek_.empty()) {
    if (utf8Forras_) {
      bajtok = Tablaval(bajtok, hova);
    } else if (std::all_of(bajtok.begin(), bajtok.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      hova.append(bajtok);
      return;
    }
  }
  if (!bajtok.empty()) Iconvval(bajtok, hova);
}

std::string_view Atalakito::Tablaval(std::string_view bajtok, std::string& hova) const {
  std::size_t i = 0;
  while (i < bajtok.size()) {
    if (static_cast<unsigned char>(bajtok[i]) < 0x80) {
      const std::size_t eleje = i;
      while (i < bajtok.size() && static_cast<unsigned char>(bajtok[i]) < 0x80) ++i;
      hova.append(bajtok.substr(eleje, i - eleje));
      continue;
    }
    const unsigned char b = Betu(bajtok.substr(i));
    if (b == 0) break;
    hova.push_back(static_cast<char>(b));
    i += 2;
  }
  return bajtok.substr(i);
}

unsigned char Atalakito::Betu(std::string_view bajtok) const {
  if (bajtok.size() < 2 || !Folytatas(bajtok[1])) return 0;
  const auto e = static_cast<unsigned char>(bajtok[0]);
  if (e < 0xC2 || e > 0xDF) return 0;
  return egyBajtos_[((e & 0x1Fu) << 6) | (static_cast<unsigned char>(bajtok[1]) & 0x3Fu)];
}

void Atalakito::Iconvval(std::string_view bajtok, std::string& hova) {
  std::string_view be = bajtok;
  if (!maradek_.empty()) {
    munka_.assign(maradek_);
    maradek_.clear();
    munka_.append(bajtok);
    be = munka_;
  }
  char* hol = const_cast<char*>(be.data());  // iconv reads its input only
  std::size_t hatra = be.size();
  char darab[4096];
  while (hatra > 0) {
    char* ki = darab;
    std::size_t hely = sizeof darab;
    const std::size_t r = iconv(Cd(cd_), &hol, &hatra, &ki, &hely);
    const int hiba = r == static_cast<std::size_t>(-1) ? errno : 0;
    hova.append(darab, static_cast<std::size_t>(ki - darab));
    if (hiba == E2BIG) continue;
    if (hiba == EINVAL) {  // cut off at the end: the rest comes with the next piece
      maradek_.assign(hol, hatra);
      break;
    }
    if (hiba != 0) {  // EILSEQ: no such character in the target, or not one in the source
      const std::size_t n = Hibas({hol, hatra});
      if (potjel_ != 0)
        hova.push_back(potjel_);
      else
        hova.append(hol, n);
      hol += n;
      hatra -= n;
    }
  }
}

Karakterkeszlet::Karakterkeszlet(const std::string& nev)
    : ki_("UTF-8", nev.c_str(), '?'), be_(nev.c_str(), "UTF-8", 0) {
  if (!Utf8Nev(nev) && !Atalakit()) IsmeretlenKeszlet(nev);
}

std::string_view Karakterkeszlet::Ki(std::string_view utf8) {
  if (!Atalakit()) return utf8;
  kiPuffer_.clear();
  ki_.Alakit(utf8, kiPuffer_);
  return kiPuffer_;
}

std::string_view Karakterkeszlet::Be(std::string_view bajtok) {
  if (!Atalakit()) return bajtok;
  bePuffer_.clear();
  be_.Alakit(bajtok, bePuffer_);
  return bePuffer_;
}

}  // namespace konzol

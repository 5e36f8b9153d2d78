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
}

Atalakito::~Atalakito() {
  if (Mukodik()) iconv_close(Cd(cd_));
}

// From UTF-8: the whole sequence its lead byte opens (one byte for a stray one); from another
// set the one byte.
std::size_t Atalakito::Hibas(std::string_view bajtok) const {
  if (!utf8Forras_) return 1;
  const int n = SorozatHossz(static_cast<unsigned char>(bajtok.front()));
  if (n <= 1 || static_cast<std::size_t>(n) > bajtok.size()) return 1;
  for (int i = 1; i < n; ++i) {
    if (!Folytatas(bajtok[static_cast<std::size_t>(i)])) return 1;
  }
  return static_cast<std::size_t>(n);
}

// ASCII is itself in every set a locale names, and a UTF-8 byte below 0x80 is always a whole
// character: from UTF-8 only the runs above ASCII go through iconv.
void Atalakito::Alakit(std::string_view bajtok, std::string& cel) {
  if (!utf8Forras_) {
    Iconvval(bajtok, cel);
    return;
  }
  const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  while (!bajtok.empty()) {
    const auto vege = std::find_if_not(bajtok.begin(), bajtok.end(), ascii);
    const auto n = static_cast<std::size_t>(vege - bajtok.begin());
    if (n > 0) {
      if (!maradek_.empty()) cel.push_back(potjel_);  // a character cut off that never ended
      maradek_.clear();
      cel.append(bajtok.substr(0, n));
      bajtok.remove_prefix(n);
      continue;
    }
    const auto m = static_cast<std::size_t>(std::find_if(bajtok.begin(), bajtok.end(), ascii) - bajtok.begin());
    Iconvval(bajtok.substr(0, m), cel);
    bajtok.remove_prefix(m);
  }
}

void Atalakito::Iconvval(std::string_view bajtok, std::string& cel) {
  munka_.assign(maradek_);
  maradek_.clear();
  munka_.append(bajtok);
  char* hol = munka_.data();
  std::size_t hatra = munka_.size();
  char darab[1024];
  while (hatra > 0) {
    char* ki = darab;
    std::size_t hely = sizeof darab;
    const std::size_t r = iconv(Cd(cd_), &hol, &hatra, &ki, &hely);
    const int hiba = r == static_cast<std::size_t>(-1) ? errno : 0;
    cel.append(darab, static_cast<std::size_t>(ki - darab));
    if (hiba == E2BIG) continue;
    if (hiba == EINVAL) {  // cut off at the end: the rest comes with the next piece
      maradek_.assign(hol, hatra);
      break;
    }
    if (hiba != 0) {  // EILSEQ: no such character in the target, or not one in the source
      const std::size_t n = Hibas({hol, hatra});
      if (potjel_ != 0)
        cel.push_back(potjel_);
      else
        cel.append(hol, n);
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

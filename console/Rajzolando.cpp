// The one-cell rule for a cell's character on a POSIX terminal: wcwidth in a UTF-8 locale of its
// own, so that neither the caller's LC_CTYPE nor the names a system has matter.
// wcwidth is of POSIX's XSI option, which a build for POSIX alone must ask for.
#if defined(_POSIX_C_SOURCE) && !defined(_XOPEN_SOURCE)
#define _XOPEN_SOURCE 700
#endif
#include "console/Rajzolando.hpp"

#include <cstring>
#include <initializer_list>

#include <langinfo.h>
#include <locale.h>
#ifdef __APPLE__
#include <xlocale.h>  // where macOS declares the calls that take a locale_t
#endif
#include <wchar.h>

namespace konzol {

namespace {

constexpr locale_t Nincs = static_cast<locale_t>(0);

// The character type of the first UTF-8 locale the system has: C.UTF-8 is missing on macOS
// before 15, whose UTF-8 is named "UTF-8"; else the environment's own, when it is a UTF-8 one.
locale_t Utf8Hely() {
  static const locale_t hely = [] {
    for (const char* nev : {"C.UTF-8", "C.utf8", "UTF-8", "en_US.UTF-8", "en_US.utf8", ""}) {
      const locale_t l = newlocale(LC_CTYPE_MASK, nev, Nincs);
      if (l == Nincs) continue;
      const char* keszlet = nl_langinfo_l(CODESET, l);
      if (std::strcmp(keszlet, "UTF-8") == 0 || std::strcmp(keszlet, "utf8") == 0) return l;
      freelocale(l);
    }
    return Nincs;
  }();
  return hely;
}

// Without any UTF-8 locale nothing can say: the stand-in, never a wrong width.
bool EgyCellas(char32_t k) {
  const locale_t hely = Utf8Hely();
  if (hely == Nincs) return false;
  const locale_t volt = uselocale(hely);
  const bool egy = wcwidth(static_cast<wchar_t>(k)) == 1;
  uselocale(volt);
  return egy;
}

}  // namespace

char32_t Rajzolando(char32_t k) { return Rajzolando(k, EgyCellas); }

}  // namespace konzol

// Preloaded into the built program by the stand-ins test: a system without C.UTF-8, as macOS
// before 15. setlocale() and newlocale() refuse the names TOMB_NINCS_LOCALE lists (separated by
// colons), by default every spelling of C.UTF-8; any other name goes on as ever.
#include <dlfcn.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace {

bool Hianyzik(const char* nev) {
  if (nev == nullptr) return false;
  const char* lista = std::getenv("TOMB_NINCS_LOCALE");
  std::string_view maradek = lista != nullptr ? lista : "C.UTF-8:C.utf8:C.UTF8:C.utf-8";
  while (!maradek.empty()) {
    const std::size_t veg = std::min(maradek.find(':'), maradek.size());
    if (maradek.substr(0, veg) == nev) return true;
    maradek.remove_prefix(std::min(veg + 1, maradek.size()));
  }
  return false;
}

// "" takes its name from the environment: LC_ALL, LC_CTYPE, then LANG (the program asks for
// its character type alone).
const char* Kornyezetbol(const char* nev) {
  if (nev == nullptr || *nev != '\0') return nev;
  for (const char* v : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* s = std::getenv(v);
    if (s != nullptr && *s != '\0') return s;
  }
  return nev;
}

}  // namespace

extern "C" char* setlocale(int kategoria, const char* nev) {
  using Fv = char* (*)(int, const char*);
  static const Fv valodi = reinterpret_cast<Fv>(dlsym(RTLD_NEXT, "setlocale"));
  if (Hianyzik(Kornyezetbol(nev))) return nullptr;
  return valodi(kategoria, nev);
}

extern "C" locale_t newlocale(int maszk, const char* nev, locale_t alap) {
  using Fv = locale_t (*)(int, const char*, locale_t);
  static const Fv valodi = reinterpret_cast<Fv>(dlsym(RTLD_NEXT, "newlocale"));
  if (Hianyzik(Kornyezetbol(nev))) {
    errno = ENOENT;
    return static_cast<locale_t>(0);
  }
  return valodi(maszk, nev, alap);
}

// The integer rule on random text: it never fails badly, a word is also a whole text, leading
// blanks do not matter, and every value it gives reads back from its own decimal text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "console/Konverzio.hpp"
#include "console/Utf8.hpp"

namespace {

[[noreturn]] void Hiba(const char* mi) {
  std::fprintf(stderr, "Konverzio_fuzz: %s\n", mi);
  std::abort();
}

void Visszaolvas(std::int32_t v) {
  const std::string t = konzol::EgeszbolSzoveg(v);
  if (t != std::to_string(v)) Hiba("integer to text is not plain signed decimal");
  const std::u32string u = konzol::Dekodol(t);
  if (konzol::SzobolEgesz(u) != v) Hiba("a word's value does not read back from its decimal text");
  if (konzol::SzovegbolEgesz(u) != v) Hiba("a text's value does not read back from its decimal text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string_view nyers(reinterpret_cast<const char*>(adat), meret);
  const std::u32string s = konzol::Dekodol(nyers);
  const std::optional<std::int32_t> szo = konzol::SzobolEgesz(s);
  const std::optional<std::int32_t> szoveg = konzol::SzovegbolEgesz(s);
  if (szo && szoveg != szo) Hiba("a word that converts is not the same whole text");
  if (konzol::SzovegbolEgesz(U" \t " + s) != szoveg) Hiba("leading blanks change the result");
  if (szo) Visszaolvas(*szo);
  if (szoveg) Visszaolvas(*szoveg);
  if (meret >= sizeof(std::int32_t)) {
    std::int32_t v;
    std::memcpy(&v, adat, sizeof v);
    Visszaolvas(v);
  }
  return 0;
}

// A cell's character on a POSIX screen: the width comes from a UTF-8 locale of the console's own,
// so it is the same whatever the program's LC_CTYPE is, and that locale stays as it was.
#include "console/Rajzolando.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

TEST(Rajzolando, SzelessegAProgramLocalejatolFuggetlenul) {
  struct Eset {
    char32_t k;
    char32_t vart;
  };
  constexpr Eset esetek[] = {
      {U'a', U'a'}, {U'ő', U'ő'}, {U'Ω', U'Ω'}, {U'Ж', U'Ж'}, {U'€', U'€'},
      {U'日', konzol::Potjel}, {U'\u0301', konzol::Potjel}, {U'\u200B', konzol::Potjel},
  };
  for (const char* hely : {"C", "hu_HU.ISO-8859-2"}) {
    if (std::setlocale(LC_CTYPE, hely) == nullptr) continue;  // a locale the system lacks
    const std::string volt = std::setlocale(LC_CTYPE, nullptr);
    for (const auto& e : esetek) EXPECT_EQ(konzol::Rajzolando(e.k), e.vart) << hely << " U+" << std::hex << +e.k;
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), volt);
  }
  std::setlocale(LC_CTYPE, "C");
}

}  // namespace

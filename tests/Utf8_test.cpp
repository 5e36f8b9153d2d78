#include "console/Utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using konzol::Helyettesito;
constexpr char32_t Fd = Helyettesito;

// Bytes and the characters they make: every bad byte one stand-in, nothing good swallowed.
struct DekodolEset {
  const char* nev;
  std::string bajtok;
  std::u32string karakterek;
};

const DekodolEset DekodolEsetek[] = {
    {"ASCII and the controls", std::string("a\x01\x7F", 3), U"a\x01\x7F"},
    {"NUL is a character", std::string("\0b", 2), std::u32string(U"\0b", 2)},
    {"the bounds of each length", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
     U"\x7F\x80\x7FF\x800\xFFFF\U00010000\U0010FFFF"},
    {"Hungarian letters", "\xC5\x91\xC5\xB1\xC3\xA1", U"őűá"},
    {"overlong two", "\xC0\xAF", {Fd, Fd}},
    {"overlong three", "\xE0\x9F\xBF", {Fd, Fd, Fd}},
    {"surrogate", "\xED\xA0\x80", {Fd, Fd, Fd}},
    {"past U+10FFFF", "\xF4\x90\x80\x80", {Fd, Fd, Fd, Fd}},
    {"stray continuations", "\x80\xBF", {Fd, Fd}},
    {"lead cut by ASCII", "\xC3" "A", {Fd, U'A'}},
    {"lead cut by DEL", "\xC3\x7F", {Fd, 0x7F}},
    {"lead cut by a lead", "\xE2\xC3\xA1", {Fd, U'á'}},
    {"cut off at the end", "a\xF0\x9F\x98", {U'a', Fd, Fd, Fd}},
};

class Dekodol : public testing::TestWithParam<DekodolEset> {};

TEST_P(Dekodol, KarakterekEsSzamuk) {
  const DekodolEset& e = GetParam();
  EXPECT_EQ(konzol::Dekodol(e.bajtok), e.karakterek) << e.nev;
  EXPECT_EQ(konzol::KarakterSzam(e.bajtok), e.karakterek.size()) << e.nev;
}

// As bytes come in: a character not yet whole waits (length 0), with no stand-in, and is the
// same character once its last byte is there.
TEST_P(Dekodol, ElejetolBajtonkent) {
  const DekodolEset& e = GetParam();
  std::u32string ki;
  std::string_view b = e.bajtok;
  while (!b.empty()) {
    const konzol::KarOlvasat o = konzol::ElsoKar(b);
    if (o.hossz == 0) {  // the rest ends inside a character: each shorter front waits too
      for (std::size_t n = 1; n < b.size(); ++n) EXPECT_EQ(konzol::ElsoKar(b.substr(0, n)).hossz, 0u) << e.nev;
      b.remove_prefix(1);
      ki.push_back(Fd);
      continue;
    }
    ki.push_back(o.kar);
    b.remove_prefix(o.hossz);
  }
  EXPECT_EQ(ki, e.karakterek) << e.nev;
}

INSTANTIATE_TEST_SUITE_P(Utf8, Dekodol, testing::ValuesIn(DekodolEsetek),
                         [](const testing::TestParamInfo<DekodolEset>& i) { return std::to_string(i.index); });

// A good character's every front waits; whole, it is the character and its length.
TEST(Utf8Elso, AMegNemEgeszVar) {
  for (const std::string_view kar : {"\xC2\x80", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xF4\x8F\xBF\xBF"}) {
    for (std::size_t n = 1; n < kar.size(); ++n) EXPECT_EQ(konzol::ElsoKar(kar.substr(0, n)).hossz, 0u) << n;
    const konzol::KarOlvasat o = konzol::ElsoKar(kar);
    EXPECT_EQ(o.hossz, kar.size());
    EXPECT_EQ(std::u32string(1, o.kar), konzol::Dekodol(kar));
  }
}

// What cannot be encoded becomes the stand-in; the rest goes there and back unchanged.
TEST(Utf8Kodol, OdaEsVissza) {
  const std::u32string jo = U"a\x7F\x80\x7FF\x800\xFFFF\U00010000\U0010FFFFő";
  EXPECT_EQ(konzol::Dekodol(konzol::Kodol(jo)), jo);
  EXPECT_EQ(konzol::Kodol(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace

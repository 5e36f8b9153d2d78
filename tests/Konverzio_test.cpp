#include "console/Konverzio.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "console/Utf8.hpp"

namespace {

using konzol::EgeszbolSzoveg;
using konzol::SzobolEgesz;
using konzol::SzovegbolEgesz;

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::optional<std::int32_t> Hiba = std::nullopt;

struct Eset {
  std::u32string_view szoveg;
  std::optional<std::int32_t> vart;
};

// What a whole text gives; a word that starts with a blank or tab is only a text, never a word.
constexpr Eset Esetek[] = {
    // Values the element type meets, typed or parsed.
    {U"7", 7}, {U"0", 0}, {U"11", 11}, {U"-3", -3}, {U"10", 10}, {U"12", 12}, {U"+7", 7},
    {U"-0", 0}, {U"abc", Hiba}, {U"5x", Hiba}, {U"", Hiba}, {U" 5", 5}, {U"\t5", 5},
    {U" \t 5", 5}, {U"5 ", Hiba}, {U"12 ", Hiba}, {U"5\t", Hiba}, {U" ", Hiba}, {U"\t", Hiba},
    // Decimal limits; leading zeros do not count against them.
    {U"2147483647", Max}, {U"+2147483647", Max}, {U"2147483648", Hiba}, {U"+2147483648", Hiba},
    {U"-2147483648", Min}, {U"-2147483649", Hiba}, {U"0002147483647", Max},
    {U"-0002147483648", Min}, {U"99999999999999999999999", Hiba}, {U"007", 7}, {U"017", 17},
    // 2^64 + 1: a 64-bit count wrapped round would read 1.
    {U"18446744073709551617", Hiba}, {U"-18446744073709551617", Hiba},
    {U"$10000000000000001", Hiba}, {U"0x10000000000000001", Hiba},
    // Signs alone, doubled or misplaced.
    {U"+", Hiba}, {U"-", Hiba}, {U"+-5", Hiba}, {U"--5", Hiba}, {U"5-", Hiba}, {U"- 5", Hiba},
    // Base 16, every prefix, digits in both cases.
    {U"$A", 10}, {U"$a", 10}, {U"xA", 10}, {U"Xa", 10}, {U"0xA", 10}, {U"0Xa", 10},
    {U"$1f", 31}, {U"$7FFFFFFF", Max}, {U"$80000000", Min}, {U"$FFFFFFFF", -1},
    {U"$ffffffff", -1}, {U"0x00000000FFFFFFFF", -1}, {U"$100000000", Hiba},
    {U"$", Hiba}, {U"x", Hiba}, {U"X", Hiba}, {U"0x", Hiba}, {U"0X", Hiba}, {U"$G", Hiba},
    {U"00x1", Hiba}, {U"0xx1", Hiba}, {U"$$1", Hiba}, {U"x$1", Hiba}, {U"$ A", Hiba},
    // Base 2 and base 8 at both ends of 32 bits.
    {U"%101", 5}, {U"%11111111111111111111111111111111", -1},
    {U"%10000000000000000000000000000000", Min}, {U"%01111111111111111111111111111111", Max},
    {U"%100000000000000000000000000000000", Hiba}, {U"%0000000000000000000000000000000000001", 1},
    {U"%2", Hiba}, {U"%", Hiba},
    {U"&17", 15}, {U"&17777777777", Max}, {U"&20000000000", Min}, {U"&37777777777", -1},
    {U"&40000000000", Hiba}, {U"&8", Hiba}, {U"&", Hiba},
    // A sign before a prefix negates, wrapping at 32 bits; none may follow the prefix.
    {U"-$A", -10}, {U"+$A", 10}, {U"-x1", -1}, {U"-0x10", -16}, {U"-%1", -1}, {U"-&10", -8},
    {U"-$80000000", Min}, {U"-$FFFFFFFF", 1}, {U"-$7FFFFFFF", -Max}, {U"-$", Hiba},
    {U"-%", Hiba}, {U"$-1", Hiba}, {U"$+1", Hiba}, {U"0x-1", Hiba},
    // Nothing of any kind may follow, and no other digits or prefixes count.
    {U"$1G", Hiba}, {U"5.", Hiba}, {U"5,0", Hiba}, {U"7\u00e1", Hiba}, {U"5\r", Hiba},
    {U"0b101", Hiba}, {U"\uFF15", Hiba}, {U"\u0663", Hiba}, {U"1e3", Hiba},
    // Only blanks and tabs lead a text; other spacing does not.
    {U"\n5", Hiba}, {U"\r5", Hiba}, {U"\u00a05", Hiba},
};

TEST(Konverzio, SzoEsSzoveg) {
  constexpr std::u32string_view Kezdetek[] = {U"", U" ", U"\t", U" \t  \t"};
  for (const Eset& eset : Esetek) {
    SCOPED_TRACE("\"" + konzol::Kodol(eset.szoveg) + "\"");
    const bool ureskezdet =
        !eset.szoveg.empty() && (eset.szoveg.front() == U' ' || eset.szoveg.front() == U'\t');
    EXPECT_EQ(SzobolEgesz(eset.szoveg), ureskezdet ? Hiba : eset.vart);
    for (const std::u32string_view kezdet : Kezdetek) {
      const std::u32string szoveg = std::u32string(kezdet) + std::u32string(eset.szoveg);
      EXPECT_EQ(SzovegbolEgesz(szoveg), eset.vart) << "after \"" << konzol::Kodol(kezdet) << "\"";
    }
  }
}

TEST(Konverzio, EgeszbolSzoveg) {
  const struct {
    std::int32_t ertek;
    std::string_view vart;
  } esetek[] = {{0, "0"}, {7, "7"}, {-3, "-3"}, {Max, "2147483647"}, {Min, "-2147483648"}};
  for (const auto& eset : esetek) {
    EXPECT_EQ(EgeszbolSzoveg(eset.ertek), eset.vart);
  }
}

}  // namespace

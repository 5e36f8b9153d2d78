/*
 * Checks how a ranged number, meant to lie in 1 to 10, is read from scripted console lines or
 * built from a text. A rejected input sets the public hibas flag, and while it is set Szoveg gives
 * "Hibás", so the tests print with Kiir to see the number actually stored. Input left over from a
 * read stays with the console, not the element, which is why the number of waits is checked as
 * well as the screen.
 */
#include "types/OE_1_10_Unit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/Konzol.hpp"
#include "support/SzkriptKonzol.hpp"

namespace {

// The screen rows down to the last one with anything on it.
std::vector<std::string> Kitoltott(std::vector<std::string> sorok) {
  while (!sorok.empty() && sorok.back().empty()) sorok.pop_back();
  return sorok;
}

TEST(OE_1_10, Beolvas) {
  // A word that is no 32-bit number leaves 0, but a number merely outside 1..10 is kept:
  // 2147483648 overflows and gives 0, while -2147483648 still fits and stays as read.
  const struct {
    std::string_view gepelt;
    bool jo;
    std::string_view ertek;  // what Kiir shows afterwards
  } esetek[] = {
      {"7", true, "7"},
      {"1", true, "1"},
      {"10", true, "10"},
      {"$A", true, "10"},
      {"0", false, "0"},
      {"11", false, "11"},
      {"-3", false, "-3"},
      {"abc", false, "0"},
      {"5x", false, "0"},
      {"2147483648", false, "0"},
      {"-2147483648", false, "-2147483648"},
      {" 7 8", true, "7"},    // the 8 goes with the rest of the line
      {"12 5", false, "12"},  // a failed range test keeps nothing pending
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(std::string(eset.gepelt));
    // The second line shows what, if anything, the first read left pending.
    teszt::SzkriptKonzol kt{std::string(eset.gepelt) + "\r", "3\r"};
    auto e = OE_1_10::Letrehoz();

    EXPECT_EQ(e->Beolvas("e?"), eset.jo);
    EXPECT_EQ(e->hibas, !eset.jo);
    EXPECT_EQ(e->Szoveg(), eset.jo ? std::string(eset.ertek) : std::string("Hibás"));
    e->Kiir("<", ">\n\r");

    EXPECT_TRUE(e->Beolvas("e?"));
    EXPECT_FALSE(e->hibas);
    e->Kiir("<", ">");

    EXPECT_EQ(Kitoltott(kt.Sorok()), (std::vector<std::string>{
                                         "e?" + std::string(eset.gepelt),
                                         "<" + std::string(eset.ertek) + ">",
                                         "e?3",
                                         "<3>",
                                     }));
    // One wait for each typed line. Had the first read left a word pending, the second would have
    // used it before waiting for the 3.
    EXPECT_EQ(kt.eszkoz.varakozasok.size(), 2u);
  }
}

TEST(OE_1_10, BeolvasAFuggoMaradekbolNemVarUjSorra) {
  teszt::SzkriptKonzol kt{"abc 7\r"};
  auto e = OE_1_10::Letrehoz();
  auto f = OE_1_10::Letrehoz();

  EXPECT_FALSE(e->Beolvas("e?"));
  EXPECT_TRUE(e->hibas);
  EXPECT_FALSE(konzol::HibaKivesz());  // Beolvas took the read's error status
  e->Kiir("<", ">\n\r");

  // Another element's read goes on from " 7" and its line end.
  EXPECT_TRUE(f->Beolvas("f?"));
  EXPECT_FALSE(f->hibas);
  EXPECT_EQ(f->Szoveg(), "7");
  f->Kiir("<", ">");

  // The failed read consumes only "abc", so the single typed line serves both elements and f never
  // waits.
  EXPECT_EQ(kt.eszkoz.varakozasok.size(), 1u);
  EXPECT_EQ(Kitoltott(kt.Sorok()), (std::vector<std::string>{"e?abc 7", "<0>", "f?<7>"}));
}

TEST(OE_1_10, UresSorNemZarjaLeABeolvasast) {
  teszt::SzkriptKonzol kt{"\r", "   \r", "7\r"};
  auto e = OE_1_10::Letrehoz();

  EXPECT_TRUE(e->Beolvas("e?"));
  EXPECT_EQ(e->Szoveg(), "7");
  // Blank lines are neither a value nor an error: each costs one wait, the prompt is not repeated,
  // and the same call goes on until the 7.
  EXPECT_EQ(kt.eszkoz.varakozasok.size(), 3u);
  EXPECT_EQ(Kitoltott(kt.Sorok()), (std::vector<std::string>{"e?", "", "7"}));
}

TEST(OE_1_10, Szovegbol) {
  // Unlike Beolvas, a rejected text leaves the initial 1 and not the number in it, so "11" prints
  // 1. Leading blanks and tabs are skipped, but a trailing blank is an error.
  const struct {
    std::string_view s;
    bool hibas;
    std::string_view ertek;
  } esetek[] = {
      {"10", false, "10"}, {"1", false, "1"},  {"0", true, "1"},    {"11", true, "1"},
      {"12", true, "1"},   {"-3", true, "1"},  {"", true, "1"},     {" 5", false, "5"},
      {"\t5", false, "5"}, {"5 ", true, "1"},  {"$A", false, "10"}, {"$B", true, "1"},
      {"abc", true, "1"},  {"2147483648", true, "1"},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE("\"" + std::string(eset.s) + "\"");
    teszt::SzkriptKonzol kt;
    auto e = OE_1_10::Szovegbol(eset.s);

    EXPECT_EQ(e->hibas, eset.hibas);
    EXPECT_EQ(e->Szoveg(), eset.hibas ? std::string("Hibás") : std::string(eset.ertek));
    e->Kiir("", "");
    EXPECT_EQ(kt.Sorok().at(0), eset.ertek);
  }
}

TEST(OE_1_10, HibasEEgyszerIgazEsTorol) {
  teszt::SzkriptKonzol kt{"0\r"};
  auto e = OE_1_10::Letrehoz();
  EXPECT_FALSE(e->hibas);
  EXPECT_EQ(e->Szoveg(), "1");
  EXPECT_FALSE(e->HibasE());

  EXPECT_FALSE(e->Beolvas("e?"));
  EXPECT_EQ(e->Szoveg(), "Hibás");
  // HibasE returns the flag and clears it, so a second call gives false; reading hibas or calling
  // Szoveg leaves it set.
  EXPECT_TRUE(e->HibasE());
  EXPECT_FALSE(e->hibas);
  EXPECT_FALSE(e->HibasE());
  // Clearing the flag leaves the stored value, which Szoveg now shows.
  EXPECT_EQ(e->Szoveg(), "0");
}

}  // namespace

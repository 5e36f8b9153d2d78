// The renderer's strings: the expansion of its own, for builds without libtinfo, against tiparm
// on xterm's templates, and the shortest moves.
#include "console/Vezerlok.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using konzol::Mintak;

TEST(Vezerlok, SajatKifejtesEgyezikATiparmmal) {
  const Mintak x;
  const std::pair<const char*, std::string> mintak[] = {{"cup", x.cup}, {"csr", x.csr},     {"cuu", x.cuu},
                                                          {"cub", x.cub}, {"ech", x.ech},     {"setaf", x.setaf},
                                                          {"setab", x.setab},
                                                          {"smglr", "\x1b[?69h\x1b[%i%p1%d;%p2%ds"},
                                                          {"a literal %", "%%%p1%d%+"}};
  for (const auto& [nev, minta] : mintak) {
    for (int a : {0, 1, 7, 8, 9, 15, 16, 99, 255}) {
      for (int b : {0, 5, 79, 255}) {
        ASSERT_EQ(konzol::SajatKifejt(minta, a, b), konzol::Kifejt(minta, a, b)) << nev << " " << a << " " << b;
      }
    }
  }
}

TEST(Vezerlok, AzEgyLepesekEsASzamoltLepesKozulARovidebb) {
  const konzol::Vezerlok s;
  struct Eset {
    std::string kapott, vart;
  };
  const Eset esetek[] = {
      {s.Balra(1), "\b"},        {s.Balra(3), "\b\b\b"},        {s.Balra(12), "\x1b[12D"},
      {s.Jobbra(1), "\x1b[C"},   {s.Jobbra(2), "\x1b[2C"},      {s.Fel(1), "\x1b[A"},
      {s.Le(2, true), "\n\n"},   {s.Le(2, false), "\x1b[2B"},   {s.Le(9, true), "\x1b[9B"},
      {s.Cim(1, 1), "\x1b[H"},   {s.Cim(3, 6), "\x1b[6;3H"},    {s.Szin(0, 7), "\x1b[30;47m"},
      {s.Szin(11, -1), "\x1b[93m"}, {s.Szin(-1, 9), "\x1b[101m"},  // ANSI order: bright yellow, red
  };
  for (const Eset& e : esetek) EXPECT_EQ(e.kapott, e.vart);
}

TEST(Vezerlok, HianyzoLepesHelyettSemmiVagyEgyLepesek) {
  Mintak m;
  m.cub.clear();
  m.cuf1.clear();
  m.ech.clear();
  const konzol::Vezerlok s(m);
  EXPECT_EQ(s.Balra(3), "\b\b\b");
  EXPECT_EQ(s.Balra(20), "") << "twenty backspaces are no move to take";
  EXPECT_EQ(s.Jobbra(1), "\x1b[1C");
  EXPECT_EQ(s.Torles(5), "");
  EXPECT_FALSE(s.VanMargo());
}

// The default background alone only where the entry's default colours hold the standard one
// among numbers: else the renderer must reset all colours.
TEST(Vezerlok, AlapHatterCsakASzabvanyosbol) {
  const std::pair<std::string, std::string> esetek[] = {
      {"\x1b[39;49m", "\x1b[49m"}, {"\x1b[49;39m", "\x1b[49m"}, {"\x1b[39;149m", ""},
      {"\x1b[0m", ""},              {"\x1b]104\x07", ""},       {"", ""},
  };
  for (const auto& [op, vart] : esetek) {
    Mintak m;
    m.op = op;
    EXPECT_EQ(konzol::Vezerlok(m).AlapHatter(), vart) << op;
  }
}

}  // namespace

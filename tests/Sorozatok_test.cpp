// The sequence grammar: where a sequence ends or cannot go on, and its body taken apart into
// parameters and ":" sub-values, with what marks a report rather than a key.
#include "console/Sorozatok.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using konzol::sorozat::Allapot;

TEST(Sorozatok, HolErVegetEgySorozat) {
  struct Eset {
    const char* nev;
    std::string bajtok;
    Allapot allapot;
    std::size_t hossz;
  };
  const Eset esetek[] = {
      {"CSI u with sub-values", "\033[97:65;6:2u", Allapot::Kesz, 12},
      {"CSI 27 ~", "\033[27;5;99~x", Allapot::Kesz, 10},
      {"SS3 with a modifier", "\033O5m", Allapot::Kesz, 4},
      {"rxvt $ after digits", "\033[7$", Allapot::Kesz, 4},
      {"$ after a parameter list is an intermediate", "\033[2;1$y", Allapot::Kesz, 7},
      {"cut off", "\033[97;5", Allapot::Varakozik, 0},
      {"cut off after a colon", "\033[97:", Allapot::Varakozik, 0},
      {"a control cannot go on", "\033[9\r", Allapot::Rossz, 3},
      {"ESC [ and a control", "\033[\x01", Allapot::Rossz, 2},
      {"over the limit", "\033[" + std::string(40, '1'), Allapot::Tulhosszu, konzol::sorozat::Hatar},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const auto o = konzol::sorozat::Olvas(e.bajtok);
    EXPECT_EQ(o.allapot, e.allapot);
    EXPECT_EQ(o.hossz, e.hossz);
  }
}

TEST(Sorozatok, ATorzsReszei) {
  struct Eset {
    const char* nev;
    const char* torzs;
    std::vector<std::vector<long>> vart;  // each parameter with its sub-values
    bool jelzett;
  };
  const Eset esetek[] = {
      {"empty", "", {}, false},
      {"one", "97", {{97, 0, 0}}, false},
      {"left out", ";5", {{0, 0, 0}, {5, 0, 0}}, false},
      {"sub-values", "97:65:97;6:3", {{97, 65, 97}, {6, 3, 0}}, false},
      {"a sub-value left out", "97::97", {{97, 0, 97}}, false},
      {"a fourth sub-value is dropped", "1:2:3:4", {{1, 2, 3}}, false},
      {"more than four parameters", "1;2;3;4;5;6", {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, false},
      {"a huge number stops growing", "99999999999999999999", {{99999999, 0, 0}}, false},
      {"private marker", "?1", {{1, 0, 0}}, true},
      {"marker of a report", ">41;354", {{41, 0, 0}, {354, 0, 0}}, true},
      {"intermediate byte", "2 ", {{2, 0, 0}}, true},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const auto s = konzol::sorozat::Elemez(e.torzs, 'u', true);
    std::vector<std::vector<long>> kapott;
    for (std::size_t i = 0; i < s.db; ++i) kapott.push_back({s.p[i].resz.begin(), s.p[i].resz.end()});
    EXPECT_EQ(kapott, e.vart);
    EXPECT_EQ(s.jelzett, e.jelzett);
  }
}

TEST(Sorozatok, AModositoParameter) {
  // 1 + the sum: Shift 1, Alt 2, Ctrl 4; xterm's Meta 8 and kitty's Super 8 and Meta 32 are
  // Alt; Hyper 16, Caps Lock 64 and Num Lock 128 count for nothing.
  const std::pair<long, unsigned> esetek[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 4}, {8, 7}, {9, 2},
                                              {17, 0}, {33, 2}, {65, 0}, {69, 4}, {129, 0}, {134, 5}};
  for (const auto& [p, mod] : esetek) {
    SCOPED_TRACE(p);
    EXPECT_EQ(konzol::sorozat::Modok(p), mod);
  }
}

}  // namespace

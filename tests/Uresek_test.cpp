#include "console/Uresek.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "console/Kepernyo.hpp"
#include "console/Kepessegek.hpp"
#include "console/KurzorUt.hpp"
#include "support/Megjelenites.hpp"
#include "support/Vterm.hpp"

namespace {

// One row, 20 wide: the terminal shows `latott` (its blanks erased), the model has `modell`
// (its cursor on the row below); the plan for the blank run from column x.
struct FutamEset {
  const char* nev;
  const char* latott;
  const char* modell;
  int x;
  bool bce;
  konzol::Attr attr;  // the model's row in it
  std::optional<konzol::UresFutam> terv;
};

const FutamEset FutamEsetek[] = {
    {"to the last column: erase to the row's end", "abcdefghij", "", 1, true, 0x07, konzol::UresFutam{1, 10, 20, "\x1b[K"}},
    {"a run before unchanged text: ech of its cells", "abcdefghij     Z", "               Z", 1, true, 0x07,
     konzol::UresFutam{1, 10, 10, "\x1b[10X"}},
    {"one blank among letters: written", "abc", "a c", 2, true, 0x07, std::nullopt},
    {"from the first column over blanks already shown", "    efgh      Z", "              Z", 5, true, 0x07,
     konzol::UresFutam{1, 8, 8, "\x1b[8X"}},
    {"coloured blanks without bce: written", "abcdefghij", "", 1, false, 0x17, std::nullopt},
    {"coloured blanks with bce: erased", "abcdefghij", "", 1, true, 0x17, konzol::UresFutam{1, 20, 20, "\x1b[K"}},
};

class Futam : public testing::TestWithParam<FutamEset> {};

TEST_P(Futam, ATervAzOlcsobb) {
  const FutamEset& e = GetParam();
  konzol::Kepernyo k(20, 2);
  k.HatterSzin(e.attr >> 4);
  k.SzovegSzin(e.attr & 0x0F);
  k.Torol();
  const std::string m = e.modell;
  k.Ir(std::u32string(m.begin(), m.end()) + U"\r\n");
  konzol::Arnyek a(20, 2);
  const std::string l = e.latott;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i] != ' ') a(static_cast<int>(i) + 1, konzol::TermSor{1}) = {konzol::Cella{static_cast<char32_t>(l[i]), 0x07}, false};
  }
  konzol::KurzorUt ut(konzol::Vezerlok{}, 20, 2, false);
  ut.Irt(20);  // lost, as after a write in the last column
  const std::optional<konzol::UresFutam> terv =
      konzol::UresFutamot(konzol::SorPar{k, konzol::ModellSor{1}, a, konzol::TermSor{1}}, ut, e.bce, e.x, 20);
  ASSERT_EQ(terv.has_value(), e.terv.has_value()) << e.nev;
  if (!terv) return;
  EXPECT_EQ(terv->eleje, e.terv->eleje) << e.nev;
  EXPECT_EQ(terv->utolso, e.terv->utolso) << e.nev;
  EXPECT_EQ(terv->torolIg, e.terv->torolIg) << e.nev;
  EXPECT_EQ(terv->torles, e.terv->torles) << e.nev;
}

INSTANTIATE_TEST_SUITE_P(Uresek, Futam, testing::ValuesIn(FutamEsetek),
                         [](const testing::TestParamInfo<FutamEset>& i) { return std::to_string(i.index); });

// A terminal narrower than the model, the model's cursor beyond its last column on its last row:
// the cursor stands on none of the terminal's cells, and the run is erased to the row's end.
TEST(UresekKeskenyTerminal, KurzorAzUtolsoOszlopanTul) {
  konzol::Kepernyo k(80, 2);
  k.Ir(U"\r\n" + std::u32string(74, U' '));
  ASSERT_EQ(k.X(), 75);
  konzol::Arnyek a(70, 2);
  for (int x = 1; x <= 10; ++x) a(x, konzol::TermSor{2}) = {konzol::Cella{U'a', 0x07}, false};
  konzol::KurzorUt ut(konzol::Vezerlok{}, 70, 2, false);
  ut.Irt(70);
  const auto terv = konzol::UresFutamot(konzol::SorPar{k, konzol::ModellSor{2}, a, konzol::TermSor{2}}, ut, true, 1, 70);
  ASSERT_TRUE(terv.has_value());
  EXPECT_EQ(terv->torles, "\x1b[K");
  EXPECT_EQ(terv->utolso, 10);
  EXPECT_EQ(terv->torolIg, 70);
}

#ifdef TOMB_VTERM


using namespace teszt;
using konzol::Kepernyo;
using konzol::Megjelenito;

// The terminal's own scroll, whether it fills the new row in the current background (bce) or
// in its default colours, where the row's blanks must then be written.
TEST_F(Megjelenites, EgysorosGorgetesBajtjaiBceVelEsNelkule) {
  struct Eset {
    bool bce;
    std::size_t legfeljebb;
  };
  for (const Eset e : {Eset{true, 16}, Eset{false, 80 + 24}}) {
    SCOPED_TRACE(e.bce ? "bce" : "no bce");
    konzol::Kepessegek kep;
    kep.hatterTorles = e.bce;
    Allvany a(80, 25);
    a.m = Megjelenito(80, 25, kep);
    TeliKepernyo(a);
    a.Ir(U"\r\n");
    const std::size_t bajt = a.Frissit();
    EXPECT_TRUE(Mutatja(a.k, a.v));
    EXPECT_LE(bajt, e.legfeljebb);
    if (!e.bce) {
      EXPECT_GE(bajt, 80u);  // the blanks do go out
    }
  }
}

// A cleared screen is one erase of it where the terminal colours an erase; elsewhere, or where
// the terminal is larger than the model (its cells beyond stay in the default colours), the
// rows are erased or written one by one (an erase to the end of a row would reach past the model).
TEST_F(Megjelenites, TeljesAblakTorleseEgyetlenTorlesHaLehet) {
  struct Eset {
    const char* nev;
    bool bce;
    int tw, th;
    std::size_t legfeljebb;
  };
  const Eset esetek[] = {{"bce", true, 80, 25, 16},
                         {"no bce", false, 80, 25, 25 * 90},
                         {"terminal larger than the model", true, 100, 30, 25 * 80}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    konzol::Kepessegek kep;
    kep.hatterTorles = e.bce;
    Allvany a(80, 25, e.tw, e.th);
    a.m = Megjelenito(e.tw, e.th, kep);
    TeliKepernyo(a);
    a.k.Torol();
    a.Ir(U"cim");
    const std::size_t bajt = a.Frissit();
    EXPECT_TRUE(Mutatja(a.k, a.v));
    EXPECT_LE(bajt, e.legfeljebb);
    for (int y = 1; y <= e.th; ++y) {
      for (int x = 1; x <= e.tw; ++x) {
        if (x > 80 || y > 25) {
          ASSERT_EQ(a.v.Hatter(x, y), teszt::Alapszin) << x << "," << y;
        }
      }
    }
  }
}

#endif

}  // namespace

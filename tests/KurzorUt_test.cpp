#include "console/KurzorUt.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/Kepernyo.hpp"
#include "console/Konzol.hpp"
#include "console/Vezerlok.hpp"
#include "console/Utf8.hpp"
#include "support/Megjelenites.hpp"
#include "support/SzkriptKonzol.hpp"
#include "support/Vterm.hpp"

namespace {

// The path alone, from a known cursor or a lost one, within a region and margins: the fewest
// bytes of xterm's strings, and never a relative move that a margin would stop.
struct LepesEset {
  const char* nev;
  int felso, also;  // the scroll region
  int bal, jobb;    // margins; 0: none
  int x, y;         // the cursor; x 0: lost
  int celX, celY;
  const char* bajtok;
};

const LepesEset LepesEsetek[] = {
    {"there already", 1, 25, 0, 0, 5, 3, 5, 3, ""},
    {"lost: the absolute move", 1, 25, 0, 0, 0, 0, 1, 4, "\x1b[4;1H"},
    {"lost, to the top left: home", 1, 25, 0, 0, 0, 0, 1, 1, "\x1b[H"},
    {"next row's first column: CR LF", 1, 25, 0, 0, 5, 3, 1, 4, "\r\n"},
    {"one left: a backspace", 1, 25, 0, 0, 10, 3, 9, 3, "\b"},
    {"two right: the counted move", 1, 25, 0, 0, 10, 3, 12, 3, "\x1b[2C"},
    {"up and along", 1, 25, 0, 0, 10, 5, 11, 4, "\x1b[A\x1b[C"},
    {"across the region's bottom: no line feed", 1, 10, 0, 0, 1, 10, 1, 12, "\x1b[12;1H"},
    {"across its top from inside", 5, 10, 0, 0, 1, 5, 1, 4, "\x1b[4;1H"},
    {"below the region, down freely", 1, 10, 0, 0, 3, 12, 1, 13, "\r\n"},
    {"within margins from the first column, along the row", 1, 25, 1, 30, 12, 3, 11, 3, "\b"},
    {"out of the margins: the absolute move", 1, 25, 1, 30, 12, 3, 40, 3, "\x1b[3;40H"},
    {"a left margin further in: no step at all", 1, 25, 10, 30, 12, 3, 11, 3, "\x1b[3;11H"},
    {"within margins, no CR to the first column", 1, 25, 10, 30, 12, 3, 1, 3, "\x1b[3;1H"},
};

class Lepes : public testing::TestWithParam<LepesEset> {};

TEST_P(Lepes, ALegrovidebbBajtok) {
  const LepesEset& e = GetParam();
  konzol::KurzorUt ut(konzol::Vezerlok{}, 80, 25, true);
  std::string ki;
  ut.Regio(ki, e.felso, e.also);
  if (e.bal != 0) ut.Margok(ki, e.bal, e.jobb);
  if (e.x != 0) ut.Itt(e.x, e.y);
  EXPECT_EQ(ut.Lepes(e.celX, e.celY), e.bajtok) << e.nev;
}

INSTANTIATE_TEST_SUITE_P(KurzorUt, Lepes, testing::ValuesIn(LepesEsetek),
                         [](const testing::TestParamInfo<LepesEset>& i) { return std::to_string(i.index); });

// A write in the last column, or on the right margin from within, leaves the wrap pending: the
// cursor is lost; elsewhere it is one on.
TEST(KurzorUtIras, UtolsoOszlopbanElveszik) {
  konzol::KurzorUt ut(konzol::Vezerlok{}, 80, 25, false);
  ut.Itt(79, 2);
  ut.Irt(79);
  EXPECT_TRUE(ut.Ismert());
  EXPECT_EQ(ut.X(), 80);
  ut.Irt(80);
  EXPECT_FALSE(ut.Ismert());
  std::string ki;
  ut.Margok(ki, 10, 30);
  ut.Itt(30, 2);
  ut.Irt(30);
  EXPECT_FALSE(ut.Ismert());
  ut.Itt(40, 2);
  ut.Irt(40);  // outside the margins the row goes on
  EXPECT_TRUE(ut.Ismert());
}

#ifdef TOMB_VTERM

using namespace teszt;
using konzol::Kepernyo;
using konzol::Megjelenito;

// After a scroll region of rows 1-10 is set, a move down across row 10 must not be a line feed.
TEST_F(Megjelenites, GorgetesiTartomanyAljanNincsSoremeles) {
  Allvany a(80, 25);
  a.Szin(0x70);
  a.k.Torol();
  ASSERT_TRUE(a.k.AblakBeallit(1, 1, 80, 10));
  for (int i = 0; i < 12; ++i) a.Ir(Sorszamozott(i) + U"\r\n");
  a.Frissit();
  ASSERT_TRUE(a.k.AblakBeallit(1, 1, 80, 25));
  a.Ir(U"\n\n\n\n\n\n\n\nX\n\n\nY");  // row 9, then row 12
  a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
  a.Ir(U"\r\n\n\n\n\n\n\n\n\n\n\n\n\n\n\nZ\r\n");  // scrolls the whole screen now
  a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
}

// After the terminal's last column is written, its cursor waits to wrap: the next character
// there needs a real move first, even to the same cell.
TEST_F(Megjelenites, UtolsoOszlopUtanAKurzorIsmeretlen) {
  Allvany a(80, 25);
  a.Szin(0x70);
  a.k.Torol();
  a.Frissit();
  a.Ir(std::u32string(79, U'x') + U"A");
  ASSERT_TRUE(a.k.AblakBeallit(80, 1, 80, 5));
  a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
  a.Ir(U"B");
  a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
}

TEST_F(Megjelenites, SorNyiSzovegKoltsegeASzovegBajtjai) {
  Allvany a(80, 25);
  a.Szin(0x70);
  a.k.Torol();
  a.Ir(U"e?");
  a.Frissit();
  const std::u32string szoveg = U" e beolvasása után: 12 (TRUE) és még néhány szó";
  a.Ir(szoveg);
  const std::size_t bajt = a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
  EXPECT_LE(bajt, konzol::Kodol(szoveg).size() + 2);
  // A line end and the next row's text: CR LF and the text.
  a.Ir(U"\n\rkovetkezo");
  EXPECT_LE(a.Frissit(), std::string("\r\nkovetkezo").size() + 2);
}

// Backspace at a prompt is a step back, a blank and a step back, before the first scroll and
// after it, also where the window is a part of a wider terminal.
TEST_F(Megjelenites, VisszatorlesLegfeljebbNegyBajt) {
  struct Eset {
    const char* nev;
    konzol::Meret meret;
    int sorokElotte;  // lines written before the prompt; past the window's height, it scrolls
  };
  const Eset esetek[] = {{"before the first scroll", {80, 25}, 3},
                         {"after scrolls", {80, 25}, 40},
                         {"80 x 25 window on 256 x 128, after scrolls", {256, 128}, 40}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    teszt::SzkriptKonzol kt({"1", "2", "\x7f", "\x7f", "5\r"}, e.meret);
    konzol::AblakBeallit(1, 1, 80, 25);
    konzol::HatterSzin(7);
    konzol::SzovegSzin(0);
    konzol::AblakTorles();
    for (int i = 0; i < e.sorokElotte; ++i) {
      konzol::SzovegIr("sor " + std::to_string(i));
      konzol::SorVege();
    }
    konzol::SzovegIr("e?");
    EXPECT_EQ(konzol::EgeszOlvas(), 5);
    const auto& bajtok = kt.eszkoz.bajtokVarasnal;
    ASSERT_EQ(bajtok.size(), 5u);
    for (std::size_t i : {3u, 4u}) EXPECT_LE(bajtok[i] - bajtok[i - 1], 4u) << "Backspace " << i - 2;

    Vterm v(e.meret.szelesseg, e.meret.magassag);
    v.Bemenet(std::string_view(kt.eszkoz.kiirt).substr(0, bajtok[4]));
    const Kepernyo& utolso = kt.eszkoz.varakozasKepek[4];
    EXPECT_TRUE(Mutatja(utolso, v));
  }
}

#endif

}  // namespace

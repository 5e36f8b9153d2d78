#include "console/Kepernyo.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/Eszkoz.hpp"
#include "console/Utf8.hpp"

namespace {

using konzol::Ablak;
using konzol::Attr;
using konzol::Kepernyo;

constexpr Attr Kint = 0x1F;   // the cells written before the window is set
constexpr Attr Bent = 0x70;   // the attribute the case writes in

// Every cell of a row, trailing blanks kept.
std::vector<std::string> Sorok(const Kepernyo& k) {
  std::vector<std::string> sorok;
  for (int y = 1; y <= k.Magassag(); ++y) {
    std::u32string sor;
    for (int x = 1; x <= k.Szelesseg(); ++x) sor.push_back(k.Cel(x, y).kar);
    sorok.push_back(konzol::Kodol(sor));
  }
  return sorok;
}

// One mark per cell: '.' for Kint, '#' for Bent, '?' for anything else.
std::vector<std::string> Attrok(const Kepernyo& k) {
  std::vector<std::string> sorok;
  for (int y = 1; y <= k.Magassag(); ++y) {
    std::string sor;
    for (int x = 1; x <= k.Szelesseg(); ++x) {
      const Attr a = k.Cel(x, y).attr;
      sor.push_back(a == Kint ? '.' : a == Bent ? '#' : '?');
    }
    sorok.push_back(sor);
  }
  return sorok;
}

// A screen whose cells all differ from a blank, in Kint: "abcdef", "ghijkl", ... The bottom-right
// cell stays blank, since writing there scrolls.
Kepernyo Kitoltott(int w, int h) {
  Kepernyo k(w, h);
  k.HatterSzin(Kint >> 4);
  k.SzovegSzin(Kint & 0x8F);
  k.Torol();
  std::u32string minta;
  for (int i = 0; i < w * h - 1; ++i) minta.push_back(U'a' + static_cast<char32_t>(i % 26));
  k.Ir(minta);
  k.HatterSzin(Bent >> 4);
  k.SzovegSzin(Bent & 0x8F);
  return k;
}

struct IrasEset {
  const char* nev;
  Ablak ablak;
  std::u32string_view szoveg;
  std::vector<std::string> sorok;
  std::vector<std::string> attrok;
  int x, y;  // the cursor after
};

// On the 6 x 4 screen "abcdef" "ghijkl" "mnopqr" "stuvw ".
const IrasEset IrasEsetek[] = {
    {"betuk a kurzornal", {1, 1, 6, 4}, U"AB",
     {"ABcdef", "ghijkl", "mnopqr", "stuvw "}, {"##....", "......", "......", "......"}, 3, 1},
    {"jobb szelen tul a kovetkezo sor", {2, 2, 4, 3}, U"ABCDE",
     {"abcdef", "gABCkl", "mDEpqr", "stuvw "}, {"......", ".###..", ".##...", "......"}, 4, 3},
    {"jobb oszlop utan azonnal sort lep", {2, 2, 4, 3}, U"ABC",
     {"abcdef", "gABCkl", "mnopqr", "stuvw "}, {"......", ".###..", "......", "......"}, 2, 3},
    {"LF lefele, az oszlop marad", {2, 1, 5, 3}, U"AB\nC",
     {"aABdef", "ghiCkl", "mnopqr", "stuvw "}, {".##...", "...#..", "......", "......"}, 5, 2},
    {"CR az ablak bal oszlopara", {3, 1, 6, 2}, U"AB\rC",
     {"abCBef", "ghijkl", "mnopqr", "stuvw "}, {"..##..", "......", "......", "......"}, 4, 1},
    {"BS a bal szelen megall", {3, 1, 6, 2}, U"A\b\b\bB",
     {"abBdef", "ghijkl", "mnopqr", "stuvw "}, {"..#...", "......", "......", "......"}, 4, 1},
    {"BS egyet lep vissza", {1, 1, 6, 4}, U"ABC\b\bX",
     {"AXCdef", "ghijkl", "mnopqr", "stuvw "}, {"###...", "......", "......", "......"}, 3, 1},
    {"BEL semmit sem tesz", {1, 1, 6, 4}, U"A\aB",
     {"ABcdef", "ghijkl", "mnopqr", "stuvw "}, {"##....", "......", "......", "......"}, 3, 1},
    // F lands in the window's bottom-right cell: the window scrolls at once.
    {"gorgetes csak az ablakban, ures also sor", {2, 2, 4, 3}, U"ABCDEFG",
     {"abcdef", "gDEFkl", "mG  qr", "stuvw "}, {"......", ".###..", ".###..", "......"}, 3, 3},
    // The cells moved up keep their own attribute.
    {"LF az also soron gorget", {2, 2, 4, 3}, U"A\n\nB",
     {"abcdef", "gnopkl", "m B qr", "stuvw "}, {"......", "......", ".###..", "......"}, 4, 3},
    {"egesz kepernyo gorgetese", {1, 1, 6, 4}, U"\n\n\n\n",
     {"ghijkl", "mnopqr", "stuvw ", "      "}, {"......", "......", "......", "######"}, 1, 4},
    {"egysoros ablak gorgetese", {2, 3, 5, 3}, U"ABCDEF",
     {"abcdef", "ghijkl", "mEF  r", "stuvw "}, {"......", "......", ".####.", "......"}, 4, 3},
    {"mas vezerlo cellaba kerul", {1, 1, 6, 4}, U"\x01\x1b\x7f",
     {"\x01\x1b\x7f" "def", "ghijkl", "mnopqr", "stuvw "}, {"###...", "......", "......", "......"}, 4, 1},
    {"magyar betu egy cella", {1, 1, 6, 4}, U"őŰá",
     {"őŰádef", "ghijkl", "mnopqr", "stuvw "}, {"###...", "......", "......", "......"}, 4, 1},
};

void PrintTo(const IrasEset& e, std::ostream* os) { *os << e.nev; }

class Iras : public testing::TestWithParam<IrasEset> {};

TEST_P(Iras, SorokAttributumokKurzor) {
  const IrasEset& e = GetParam();
  Kepernyo k = Kitoltott(6, 4);
  ASSERT_TRUE(k.AblakBeallit(e.ablak.x1, e.ablak.y1, e.ablak.x2, e.ablak.y2));
  k.Ir(e.szoveg);
  EXPECT_EQ(Sorok(k), e.sorok);
  EXPECT_EQ(Attrok(k), e.attrok);
  EXPECT_EQ(k.X(), e.x);
  EXPECT_EQ(k.Y(), e.y);
}

INSTANTIATE_TEST_SUITE_P(Kepernyo, Iras, testing::ValuesIn(IrasEsetek));

TEST(Kepernyo, IrGepeltVezerlotIsCellakentIrEsTordel) {
  Kepernyo k = Kitoltott(6, 4);
  ASSERT_TRUE(k.AblakBeallit(2, 2, 4, 3));
  for (char32_t c : std::u32string_view(U"\n\r\b\a")) k.IrGepelt(c);
  EXPECT_EQ(Sorok(k), (std::vector<std::string>{"abcdef", "g\n\r\bkl", "m\aopqr", "stuvw "}));
  EXPECT_EQ(k.X(), 3);
  EXPECT_EQ(k.Y(), 3);
}

struct TorlesEset {
  const char* nev;
  std::u32string_view elotte;
  int hanyszor;
  std::vector<std::string> sorok;
  int x, y;
};

// Window (2,2)-(4,3) of the filled 6 x 4 screen.
const TorlesEset VisszaEsetek[] = {
    {"egy vissza", U"AB", 1, {"abcdef", "gA jkl", "mnopqr", "stuvw "}, 3, 2},
    {"tordelesen at a sor vegere", U"ABCD", 2, {"abcdef", "gAB kl", "m opqr", "stuvw "}, 4, 2},
    {"ablak bal felso sarkaban semmi", U"", 1, {"abcdef", "ghijkl", "mnopqr", "stuvw "}, 2, 2},
    {"gorgetes utan a felso sorba", U"ABCDEF", 1, {"abcdef", "gDE kl", "m   qr", "stuvw "}, 4, 2},
};

void PrintTo(const TorlesEset& e, std::ostream* os) { *os << e.nev; }

class Visszatorles : public testing::TestWithParam<TorlesEset> {};

TEST_P(Visszatorles, ElozoCellatUriti) {
  const TorlesEset& e = GetParam();
  Kepernyo k = Kitoltott(6, 4);
  ASSERT_TRUE(k.AblakBeallit(2, 2, 4, 3));
  k.Ir(e.elotte);
  for (int i = 0; i < e.hanyszor; ++i) k.Visszatorol();
  EXPECT_EQ(Sorok(k), e.sorok);
  EXPECT_EQ(k.X(), e.x);
  EXPECT_EQ(k.Y(), e.y);
}

INSTANTIATE_TEST_SUITE_P(Kepernyo, Visszatorles, testing::ValuesIn(VisszaEsetek));

TEST(Kepernyo, VisszatorolJelenlegiAttributumbanUrit) {
  Kepernyo k(6, 4);
  k.HatterSzin(7);
  k.Ir(U"AB");
  k.SzovegSzin(0x0E);
  k.Visszatorol();
  EXPECT_EQ(k.Cel(2, 1), (konzol::Cella{U' ', 0x7E}));
}

TEST(Kepernyo, TorlesCsakAzAblakotUritiAJelenlegiAttributumban) {
  Kepernyo k = Kitoltott(6, 4);
  ASSERT_TRUE(k.AblakBeallit(2, 2, 4, 3));
  k.Ir(U"AB\r\nC");  // the cursor on the window's second row: clearing takes it to the top
  k.Torol();
  EXPECT_EQ(Sorok(k), (std::vector<std::string>{"abcdef", "g   kl", "m   qr", "stuvw "}));
  EXPECT_EQ(Attrok(k), (std::vector<std::string>{"......", ".###..", ".###..", "......"}));
  EXPECT_EQ(k.X(), 2);
  EXPECT_EQ(k.Y(), 2);
}

TEST(Kepernyo, KezdoAllapot) {
  const Kepernyo k(5, 3);
  EXPECT_EQ(k.AktAblak(), (Ablak{1, 1, 5, 3}));
  EXPECT_EQ(k.X(), 1);
  EXPECT_EQ(k.Y(), 1);
  EXPECT_EQ(k.Attributum(), 0x07);
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(k.Cel(x, y), (konzol::Cella{U' ', 0x07}));
}

struct AblakEset {
  int w, h;
  Ablak ablak;
  bool elfogadva;
};

const AblakEset AblakEsetek[] = {
    {80, 25, {1, 1, 80, 25}, true},
    {80, 24, {1, 1, 80, 25}, false},  // one row too many for a 24-row terminal
    {80, 24, {1, 1, 80, 24}, true},
    {80, 25, {1, 1, 81, 25}, false},
    {80, 25, {5, 3, 4, 10}, false},   // x2 < x1
    {80, 25, {1, 5, 10, 4}, false},   // y2 < y1
    {80, 25, {0, 1, 10, 10}, false},
    {80, 25, {1, 0, 10, 10}, false},
    {80, 25, {-3, -3, 10, 10}, false},
    {80, 25, {0, 0, 0, 0}, false},
    {80, 25, {7, 9, 7, 9}, true},     // one cell
    {80, 25, {80, 25, 80, 25}, true},
    {100, 30, {1, 1, 80, 25}, true},
};

void PrintTo(const AblakEset& e, std::ostream* os) {
  *os << e.w << "x" << e.h << " (" << e.ablak.x1 << "," << e.ablak.y1 << ")-(" << e.ablak.x2 << ","
      << e.ablak.y2 << ")";
}

class AblakBeallitas : public testing::TestWithParam<AblakEset> {};

TEST_P(AblakBeallitas, ElfogadjaVagyVisszautasitja) {
  const AblakEset& e = GetParam();
  Kepernyo k(e.w, e.h);
  ASSERT_TRUE(k.AblakBeallit(2, 2, 6, 6));
  k.Ir(U"xy");
  const bool elfogadva = k.AblakBeallit(e.ablak.x1, e.ablak.y1, e.ablak.x2, e.ablak.y2);
  EXPECT_EQ(elfogadva, e.elfogadva);
  if (e.elfogadva) {
    EXPECT_EQ(k.AktAblak(), e.ablak);
    EXPECT_EQ(k.X(), e.ablak.x1);
    EXPECT_EQ(k.Y(), e.ablak.y1);
  } else {
    EXPECT_EQ(k.AktAblak(), (Ablak{2, 2, 6, 6}));
    EXPECT_EQ(k.X(), 4);
    EXPECT_EQ(k.Y(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Kepernyo, AblakBeallitas, testing::ValuesIn(AblakEsetek));

TEST(Kepernyo, SzinekBitjei) {
  struct Lepes {
    bool hatter;
    int c;
    Attr utana;
  };
  const Lepes lepesek[] = {
      {false, 0x8E, 0x8E},  // text colour takes bits 0-3 and 7
      {true, 0xFB, 0xBE},   // background takes only the low three bits, into 4-6
      {false, 0x70, 0x30},  // bits 4-6 of c do not reach the background
      {true, 9, 0x10},
      {false, 0x0F, 0x1F},
      {true, 0x08, 0x0F},   // bit 3 of c is not the bright-background bit
  };
  Kepernyo k(4, 2);
  for (const Lepes& l : lepesek) {
    if (l.hatter)
      k.HatterSzin(l.c);
    else
      k.SzovegSzin(l.c);
    EXPECT_EQ(k.Attributum(), l.utana) << (l.hatter ? "HatterSzin " : "SzovegSzin ") << l.c;
  }
  k.Ir(U"A");
  EXPECT_EQ(k.Cel(1, 1).attr, 0x0F);
}

// An 80 x 25 window on a larger terminal: clearing and scrolling leave every other cell alone.
TEST(Kepernyo, NagyobbKepernyonAzAblakonKivulSemmiNemValtozik) {
  Kepernyo k = Kitoltott(100, 30);
  const Kepernyo elotte = k;
  ASSERT_TRUE(k.AblakBeallit(1, 1, 80, 25));
  k.Torol();
  for (int i = 0; i < 40; ++i) k.Ir(U"sor a kepernyon\r\n");
  k.Ir(std::u32string(200, U'x'));
  for (int y = 1; y <= 30; ++y) {
    for (int x = 1; x <= 100; ++x) {
      if (x <= 80 && y <= 25) {
        EXPECT_EQ(k.Cel(x, y).attr, Bent) << x << "," << y;
      } else {
        EXPECT_EQ(k.Cel(x, y), elotte.Cel(x, y)) << x << "," << y;
      }
    }
  }
}

// What the renderer is told: rows written, and scrolls merged while window and attribute stay.
TEST(Kepernyo, ValtozasokKovetese) {
  Kepernyo k = Kitoltott(6, 4);
  k.Atvesz();
  ASSERT_TRUE(k.AblakBeallit(1, 2, 6, 3));
  k.Ir(U"A");
  EXPECT_EQ((std::vector<bool>{k.Piszkos(1), k.Piszkos(2), k.Piszkos(3), k.Piszkos(4)}),
            (std::vector<bool>{false, true, false, false}));
  EXPECT_TRUE(k.Gorgetesek().empty());

  k.Ir(U"\n\n\n");  // two scrolls of the same window in the same attribute
  k.SzovegSzin(0x01);
  k.Ir(U"\n");
  ASSERT_TRUE(k.AblakBeallit(1, 1, 6, 4));
  k.Ir(U"\n\n\n\n");
  const auto& g = k.Gorgetesek();
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].ablak, (Ablak{1, 2, 6, 3}));
  EXPECT_EQ(g[0].sorok, 2);
  EXPECT_EQ(g[0].attr, Bent);
  EXPECT_EQ(g[1].sorok, 1);
  EXPECT_EQ(g[1].attr, 0x71);
  EXPECT_EQ(g[2].ablak, (Ablak{1, 1, 6, 4}));
  EXPECT_EQ(g[2].sorok, 1);

  k.Atvesz();
  EXPECT_TRUE(k.Gorgetesek().empty());
  for (int y = 1; y <= 4; ++y) EXPECT_FALSE(k.Piszkos(y));
  k.MindPiszkos();
  for (int y = 1; y <= 4; ++y) EXPECT_TRUE(k.Piszkos(y));
}

// A row written and then scrolled up is marked where it ends up.
TEST(Kepernyo, GorgetettSorJeleFelfeleKoltozik) {
  Kepernyo k(6, 4);
  k.Ir(U"\n\n\n");
  k.Atvesz();
  k.Ir(U"X\n");
  EXPECT_EQ(k.Cel(1, 3).kar, U'X');
  EXPECT_TRUE(k.Piszkos(3));
}

}  // namespace

// Growing the model: the larger model holds every cell of the old one with its attribute,
// blanks beyond, and goes on exactly as the old one would (window, cursor, attribute).
namespace noveles {

using konzol::Ablak;
using konzol::Attr;
using konzol::Cella;
using konzol::Kepernyo;

void AttrBeallit(Kepernyo& k, Attr a) {
  k.SzovegSzin(a & 0x8F);
  k.HatterSzin((a >> 4) & 0x07);
}

// Every cell its own character and attribute, but the bottom-right one, which no write can
// fill without scrolling: a blank in 0x5E.
Kepernyo Tarka(int w, int h) {
  Kepernyo k(w, h);
  AttrBeallit(k, 0x5E);
  k.Torol();
  for (int i = 0; i < w * h - 1; ++i) {
    AttrBeallit(k, static_cast<Attr>(i * 37 + 11));
    k.IrGepelt(U'!' + static_cast<char32_t>(i % 90));
  }
  return k;
}

struct Eset {
  const char* nev;
  konzol::Meret regi, kert, lett;
  Ablak ablak;
  std::u32string_view szoveg;  // written in the window before the growth, in 0x2A
};

const Eset Esetek[] = {
    {"both ways", {40, 10}, {80, 25}, {80, 25}, {1, 1, 40, 10}, U"\n\n\nabc"},
    {"wider only", {6, 4}, {7, 4}, {7, 4}, {2, 2, 6, 4}, U"xy\nz"},
    {"taller only, cursor bottom-right", {6, 4}, {6, 5}, {6, 5}, {1, 1, 6, 4}, U"\n\n\nabcde"},
    {"a scrolled window", {6, 4}, {9, 9}, {9, 9}, {2, 2, 5, 3}, U"abcdefghijk\n"},
    {"whole rows scrolled", {6, 4}, {9, 9}, {9, 9}, {1, 1, 6, 4}, U"abcdefghijklmnopqrstuvwxyz\n\n"},
    {"one cell, wider", {1, 1}, {2, 1}, {2, 1}, {1, 1, 1, 1}, U""},
    {"one cell, taller", {1, 1}, {1, 2}, {1, 2}, {1, 1, 1, 1}, U""},
    {"one-cell window bottom-right", {6, 4}, {10, 10}, {10, 10}, {6, 4, 6, 4}, U""},
    {"to the cap", {80, 25}, {256, 128}, {256, 128}, {10, 5, 20, 8}, U"hello\nworld"},
    {"a smaller side stays", {40, 10}, {30, 20}, {40, 20}, {1, 1, 40, 10}, U"q"},
};

void PrintTo(const Eset& e, std::ostream* os) { *os << e.nev; }

// The cells of both within the old size equal, and the new ones blank in KezdoAttr beyond it.
void UgyanazACellak(const Kepernyo& regi, const Kepernyo& uj) {
  for (int y = 1; y <= uj.Magassag(); ++y) {
    for (int x = 1; x <= uj.Szelesseg(); ++x) {
      const bool bent = x <= regi.Szelesseg() && y <= regi.Magassag();
      const Cella vart = bent ? regi.Cel(x, y) : Cella{};
      ASSERT_EQ(uj.Cel(x, y), vart) << "cell " << x << ", " << y;
    }
  }
}

class Noveles : public testing::TestWithParam<Eset> {};

TEST_P(Noveles, ACellakAblakKurzorEsAttributumMegmaradnak) {
  const Eset& e = GetParam();
  Kepernyo regi = Tarka(e.regi.szelesseg, e.regi.magassag);
  ASSERT_TRUE(regi.AblakBeallit(e.ablak.x1, e.ablak.y1, e.ablak.x2, e.ablak.y2));
  AttrBeallit(regi, 0x2A);
  regi.Ir(e.szoveg);

  Kepernyo uj = regi;
  uj.Novel(e.kert.szelesseg, e.kert.magassag);
  EXPECT_EQ(uj.Szelesseg(), e.lett.szelesseg);
  EXPECT_EQ(uj.Magassag(), e.lett.magassag);
  UgyanazACellak(regi, uj);
  EXPECT_EQ(uj.AktAblak(), regi.AktAblak());
  EXPECT_EQ(uj.X(), regi.X());
  EXPECT_EQ(uj.Y(), regi.Y());
  EXPECT_EQ(uj.Attributum(), regi.Attributum());
  for (int y = 1; y <= uj.Magassag(); ++y) EXPECT_TRUE(uj.Piszkos(y)) << "row " << y;

  // Both go on alike: wrapping, scrolling and line feeds in the same window.
  for (Kepernyo* k : {&regi, &uj}) k->Ir(U"0123456789ABCDEFGHIJ\n\r\n-\b+\n\n\n\n\n*");
  UgyanazACellak(regi, uj);
  EXPECT_EQ(uj.X(), regi.X());
  EXPECT_EQ(uj.Y(), regi.Y());
}

INSTANTIATE_TEST_SUITE_P(Kepernyo, Noveles, testing::ValuesIn(Esetek));

}  // namespace noveles

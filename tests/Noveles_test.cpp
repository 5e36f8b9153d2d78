// Growing the screen model: the larger model holds every cell of the old one with its attribute,
// blanks beyond, and goes on exactly as the old one would (window, cursor, attribute).
#include "console/Noveles.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "console/Eszkoz.hpp"

namespace {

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
    k.IrJel(U'!' + static_cast<char32_t>(i % 90));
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

  Kepernyo uj = konzol::Megnovelt(regi, e.kert.szelesseg, e.kert.magassag);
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

}  // namespace

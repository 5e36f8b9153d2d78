// The renderer's test stand: a model, its renderer and an emulated terminal that gets the
// renderer's bytes, and the judgement that the terminal shows the model. Shared by the tests of
// the frame diff, the cursor's path and the blank runs.
#pragma once
#ifdef TOMB_VTERM
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "console/Kepernyo.hpp"
#include "console/Kepessegek.hpp"
#include "console/Megjelenito.hpp"
#include "console/Utf8.hpp"
#include "support/BceNelkul.hpp"
#include "support/Vterm.hpp"

namespace teszt {

using konzol::Attr;
using konzol::Kepernyo;
using konzol::Megjelenito;

// Characters every terminal draws in one cell as themselves.
inline bool Biztos(char32_t k) { return (k >= 0x20 && k < 0x7F) || (k >= 0xA0 && k <= 0x17F); }

inline int PcHatter(Attr a) { return ((a >> 4) & 0x07) | (a & 0x80 ? 8 : 0); }

// The no-bce emulator seen as the libvterm one is, for the same judgement of a screen.
class BceNelkulNezet {
 public:
  explicit BceNelkulNezet(const BceNelkul& v, int w, int h) : v_(v), w_(w), h_(h) {}
  int Szelesseg() const { return w_; }
  int Magassag() const { return h_; }
  std::u32string Cella(int x, int y) const { return std::u32string(1, v_.Cel(x, y).kar); }
  int CellaSzelesseg(int, int) const { return 1; }
  int Eloter(int x, int y) const { return v_.Cel(x, y).eloter; }
  int Hatter(int x, int y) const { return v_.Cel(x, y).hatter; }
  int X() const { return v_.X(); }
  int Y() const { return v_.Y(); }

 private:
  const BceNelkul& v_;
  int w_, h_;
};

// The emulator shows the model: every cell of the part that fits, its colours, the cursor.
// Another character than a safe one must at least take exactly one cell, so nothing drifts.
// Default colours are accepted only on blanks in 0x07, which the cleared terminal already shows.
template <class Emulator>
testing::AssertionResult Mutatja(const Kepernyo& k, const Emulator& v) {
  std::ostringstream hibak;
  int db = 0;
  const auto hiba = [&](int x, int y, const std::string& mi) {
    if (db++ < 8) hibak << "\n  (" << x << "," << y << ") " << mi;
  };
  const int w = std::min(k.Szelesseg(), v.Szelesseg());
  const int h = std::min(k.Magassag(), v.Magassag());
  for (int y = 1; y <= h; ++y) {
    for (int x = 1; x <= w; ++x) {
      const konzol::Cella& c = k.Cel(x, y);
      const std::u32string van = v.Cella(x, y);
      if (Biztos(c.kar) ? van != std::u32string(1, c.kar)
                        : van.size() != 1 || v.CellaSzelesseg(x, y) != 1 || van[0] < 0x20) {
        hiba(x, y, "character " + konzol::Kodol(van) + " for U+" + std::to_string(c.kar));
      }
      const bool alap = c == konzol::Cella{};
      const int bg = v.Hatter(x, y);
      if (bg != PcHatter(c.attr) && !(alap && bg == Alapszin))
        hiba(x, y, "background " + std::to_string(bg) + " for attribute " + std::to_string(c.attr));
      const int fg = v.Eloter(x, y);
      if (c.kar != U' ' && fg != (c.attr & 0x0F))
        hiba(x, y, "foreground " + std::to_string(fg) + " for attribute " + std::to_string(c.attr));
    }
  }
  if (k.X() <= v.Szelesseg() && k.Y() <= v.Magassag() && (v.X() != k.X() || v.Y() != k.Y()))
    hiba(v.X(), v.Y(), "cursor, the model's at " + std::to_string(k.X()) + "," + std::to_string(k.Y()));
  if (db == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << db << " differences:" << hibak.str();
}

// A model, its renderer and the terminal that gets the renderer's bytes.
struct Allvany {
  Allvany(int w, int h, int tw, int th) : k(w, h), m(tw, th), v(tw, th) {}
  Allvany(int w, int h) : Allvany(w, h, w, h) {}

  std::size_t Frissit() {
    const std::string b = m.Keret(k);
    v.Bemenet(b);
    return b.size();
  }
  void Ir(std::u32string_view s) { k.Ir(s); }
  void Szin(Attr a) {
    k.HatterSzin(a >> 4);
    k.SzovegSzin(a & 0x8F);
  }

  Kepernyo k;
  Megjelenito m;
  Vterm v;
};

// xterm's capabilities on a terminal that said it has left and right margins.
inline konzol::Kepessegek Margokkal() {
  konzol::Kepessegek kep;
  kep.MargokkalRajzol();
  return kep;
}

class Megjelenites : public testing::Test {};

inline std::u32string Sorszamozott(int i) {
  const std::string s = "sor " + std::to_string(i) + " arvizturo tukorfurogep";
  return std::u32string(s.begin(), s.end());
}

// A row of w - 1 cells that differs from every other row, in every column.
inline std::u32string Kitolto(int y, int w) {
  std::u32string sor;
  while (static_cast<int>(sor.size()) < w - 1) sor += static_cast<char32_t>(U'A' + (y + sor.size()) % 26);
  return sor;
}

// A full 80 x 25 screen of text, in the program's colours.
inline void TeliKepernyo(Allvany& a) {
  a.Szin(0x70);
  a.k.Torol();
  for (int i = 0; i < 25; ++i) a.Ir((i ? U"\r\n" : U"") + Sorszamozott(i) + std::u32string(40, U'.'));
  a.Frissit();
}

}  // namespace teszt

#endif

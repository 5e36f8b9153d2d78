// The model against a shadow of the console: each row that may have changed is compared whole,
// since a scroll moves rows without marking them, and its one differing run goes out.
#include "console/WinKeret.hpp"

#include <algorithm>
#include <iterator>

#include "console/Rajzolando.hpp"

namespace konzol {

namespace {

constexpr WinCella Ures{u' ', KezdoAttr};  // beyond the model, after a repaint

struct Tartomany {
  char32_t tol, ig;
};

// Sorted; the BMP blocks of spacing letters and symbols that a console font draws narrow.
// Combining marks, format characters and the wide East Asian blocks stay out.
constexpr Tartomany Keskeny[] = {
    {0x0180, 0x02FF},  // Latin Extended-B, IPA, spacing modifiers
    {0x0370, 0x0482},  // Greek, Cyrillic (before its combining marks)
    {0x048A, 0x052F},  // Cyrillic, Cyrillic Supplement
    {0x1E00, 0x1FFF},  // Latin Extended Additional, Greek Extended
    {0x2010, 0x2027},  // dashes, quotes, bullets
    {0x2030, 0x205E},  // per mille to the end of General Punctuation's printable part
    {0x2070, 0x20BF},  // super- and subscripts, currency
    {0x2100, 0x22FF},  // letterlike, number forms, arrows, mathematical operators
    {0x2500, 0x25FC},  // box drawing, blocks, geometric shapes
    {0xFFFD, 0xFFFD},  // the stand-in for a bad byte
};

}  // namespace

bool WinEgyCellas(char32_t k) {
  const auto* it = std::upper_bound(std::begin(Keskeny), std::end(Keskeny), k,
                                    [](char32_t c, const Tartomany& t) { return c < t.tol; });
  return it != std::begin(Keskeny) && k <= std::prev(it)->ig;
}

WinCella WinCellaja(const Cella& c) {
  return {static_cast<char16_t>(Rajzolando(c.kar, WinEgyCellas)), c.attr};
}

WinKeret::WinKeret(Meret meret) { Atmeretez(meret); }

void WinKeret::Atmeretez(Meret meret) {
  meret_ = {std::max(meret.szelesseg, 1), std::max(meret.magassag, 1)};
  arnyek_.assign(static_cast<std::size_t>(meret_.szelesseg) * static_cast<std::size_t>(meret_.magassag), Ures);
  teljes_ = true;
}

std::vector<WinSzakasz> WinKeret::Keret(Kepernyo& kepernyo) {
  std::vector<bool> erintett(static_cast<std::size_t>(meret_.magassag), teljes_);
  const int h = std::min(kepernyo.Magassag(), meret_.magassag);
  for (int y = 1; y <= h; ++y) {
    if (kepernyo.Piszkos(y)) erintett[static_cast<std::size_t>(y - 1)] = true;
  }
  for (const Gorgetes& g : kepernyo.Gorgetesek()) {
    for (int y = g.ablak.y1; y <= std::min(g.ablak.y2, h); ++y) erintett[static_cast<std::size_t>(y - 1)] = true;
  }
  std::vector<WinSzakasz> ki;
  for (int y = 0; y < meret_.magassag; ++y) {
    if (erintett[static_cast<std::size_t>(y)]) Sor(kepernyo, y, teljes_, ki);
  }
  teljes_ = false;
  kepernyo.Atvesz();
  return ki;
}

void WinKeret::Sor(const Kepernyo& k, int y, bool egesz, std::vector<WinSzakasz>& ki) {
  const int w = meret_.szelesseg;
  std::vector<WinCella> sor(static_cast<std::size_t>(w), Ures);
  if (y < k.Magassag()) {
    const int mw = std::min(k.Szelesseg(), w);
    for (int x = 0; x < mw; ++x) sor[static_cast<std::size_t>(x)] = WinCellaja(k.Cel(x + 1, y + 1));
  }
  int elso = 0;
  int utolso = w - 1;
  if (!egesz) {
    while (elso < w && sor[static_cast<std::size_t>(elso)] == Arny(elso, y)) ++elso;
    if (elso == w) return;
    while (sor[static_cast<std::size_t>(utolso)] == Arny(utolso, y)) --utolso;
  }
  std::copy(sor.begin() + elso, sor.begin() + utolso + 1, &Arny(elso, y));
  ki.push_back({elso, y, std::vector<WinCella>(sor.begin() + elso, sor.begin() + utolso + 1)});
}

}  // namespace konzol

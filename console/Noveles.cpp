// The model copied into a larger one by writing: cells by IrJel, the cursor by line feeds and
// rewriting the cells to its left, which the model's write rules place exactly.
#include "console/Noveles.hpp"

#include <algorithm>
#include <string>

namespace konzol {

namespace {

// SzovegSzin takes bits 0-3 and 7, HatterSzin bits 4-6: together the whole byte.
void AttrBeallit(Kepernyo& k, Attr a) {
  k.SzovegSzin(a & 0x8F);
  k.HatterSzin((a >> 4) & 0x07);
}

void CellaIr(Kepernyo& uj, const Cella& c) {
  AttrBeallit(uj, c.attr);
  uj.IrJel(c.kar);
}

// Row by row, each in a window one column wider or one row taller than the row, so that the
// step after its last cell neither scrolls nor wraps onto cells already copied.
void Cellak(const Kepernyo& regi, Kepernyo& uj) {
  const int w = regi.Szelesseg();
  const bool szelesebb = uj.Szelesseg() > w;
  for (int y = 1; y <= regi.Magassag(); ++y) {
    if (szelesebb)
      uj.AblakBeallit(1, y, w + 1, y);
    else
      uj.AblakBeallit(1, y, w, y + 1);
    for (int x = 1; x <= w; ++x) CellaIr(uj, regi.Cel(x, y));
  }
}

// The window puts the cursor on its top-left cell; line feeds take it down in its column and
// the cells to its left, written again as they are, take it right. Neither reaches an edge.
void AblakEsKurzor(const Kepernyo& regi, Kepernyo& uj) {
  const Ablak& a = regi.AktAblak();
  uj.AblakBeallit(a.x1, a.y1, a.x2, a.y2);
  uj.Ir(std::u32string(static_cast<std::size_t>(regi.Y() - a.y1), U'\n'));
  for (int x = a.x1; x < regi.X(); ++x) CellaIr(uj, regi.Cel(x, regi.Y()));
  AttrBeallit(uj, regi.Attributum());
}

}  // namespace

Kepernyo Megnovelt(const Kepernyo& regi, int szelesseg, int magassag) {
  Kepernyo uj(std::max(szelesseg, regi.Szelesseg()), std::max(magassag, regi.Magassag()));
  if (uj.Szelesseg() == regi.Szelesseg() && uj.Magassag() == regi.Magassag()) return regi;
  Cellak(regi, uj);
  AblakEsKurzor(regi, uj);
  uj.MindPiszkos();
  return uj;
}

}  // namespace konzol

// Random window, colour, write and clear calls on the screen model. After each: the window lies
// on the screen, the cursor inside the window, every cell readable, nothing outside the window
// touched; whenever the renderer takes the changes, they account for every cell that differs.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/Kepernyo.hpp"

namespace {

using konzol::Ablak;
using konzol::Cella;
using konzol::Kepernyo;

[[noreturn]] void Hiba(const char* mi) {
  std::fprintf(stderr, "Kepernyo_fuzz: %s\n", mi);
  std::abort();
}

// Cells as a renderer last saw them, row by row.
struct Arnyek {
  int w, h;
  std::vector<Cella> c;
  Cella& At(int x, int y) { return c[static_cast<std::size_t>((y - 1) * w + (x - 1))]; }
};

Arnyek Lenyomat(const Kepernyo& k) {
  Arnyek a{k.Szelesseg(), k.Magassag(), {}};
  for (int y = 1; y <= a.h; ++y)
    for (int x = 1; x <= a.w; ++x) a.c.push_back(k.Cel(x, y));
  return a;
}

bool Benne(const Ablak& a, int x, int y) { return x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2; }

// A character to write: controls and plain ASCII most of all, some letters and wide ones too.
char32_t Kar(FuzzedDataProvider& f) {
  const auto b = f.ConsumeIntegral<std::uint8_t>();
  if (b < 0x80) return b;
  if (b < 0xE0) return U'\u00A0' + (b - 0x80);
  if (b < 0xF0) return U'\u4E00' + (b - 0xE0);
  return U'\U0001F600' + (b - 0xF0);
}

void Altalanos(const Kepernyo& k) {
  const Ablak& a = k.AktAblak();
  if (a.x1 < 1 || a.x1 > a.x2 || a.x2 > k.Szelesseg() || a.y1 < 1 || a.y1 > a.y2 || a.y2 > k.Magassag())
    Hiba("the window is off the screen");
  if (!Benne(a, k.X(), k.Y())) Hiba("the cursor is outside the window");
  for (int y = 1; y <= k.Magassag(); ++y) {
    (void)k.Piszkos(y);
    for (int x = 1; x <= k.Szelesseg(); ++x) (void)k.Cel(x, y).kar;
  }
}

// Only cells inside the window (inside: whether the operation may touch it at all) change.
void CsakAblakban(const Arnyek& elotte, const Kepernyo& k, bool ablakban) {
  Arnyek most = Lenyomat(k);
  Arnyek e = elotte;
  for (int y = 1; y <= k.Magassag(); ++y)
    for (int x = 1; x <= k.Szelesseg(); ++x)
      if ((!ablakban || !Benne(k.AktAblak(), x, y)) && !(e.At(x, y) == most.At(x, y)))
        Hiba("a cell changed where the operation may not write");
}

// The renderer's view: the last frame, moved by the recorded scrolls; every row left clean
// must then equal the model.
void Atvetel(Arnyek& arnyek, Kepernyo& k) {
  for (const auto& g : k.Gorgetesek()) {
    for (int y = g.ablak.y1; y <= g.ablak.y2; ++y)
      for (int x = g.ablak.x1; x <= g.ablak.x2; ++x)
        arnyek.At(x, y) = y + g.sorok <= g.ablak.y2 ? arnyek.At(x, y + g.sorok) : Cella{U' ', g.attr};
  }
  for (int y = 1; y <= k.Magassag(); ++y) {
    if (k.Piszkos(y)) continue;
    for (int x = 1; x <= k.Szelesseg(); ++x)
      if (!(arnyek.At(x, y) == k.Cel(x, y))) Hiba("a changed row is neither dirty nor scrolled");
  }
  k.Atvesz();
  if (!k.Gorgetesek().empty()) Hiba("scrolls kept after they were taken");
  for (int y = 1; y <= k.Magassag(); ++y)
    if (k.Piszkos(y)) Hiba("a dirty row kept after the changes were taken");
  arnyek = Lenyomat(k);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  FuzzedDataProvider f(adat, meret);
  const int w = f.ConsumeIntegralInRange(1, 40);
  const int h = f.ConsumeIntegralInRange(1, 12);
  Kepernyo k(w, h);
  Altalanos(k);
  Arnyek renderelt = Lenyomat(k);
  renderelt.c.assign(renderelt.c.size(), Cella{});
  k.MindPiszkos();
  while (f.remaining_bytes() > 0) {
    const Arnyek elotte = Lenyomat(k);
    const Ablak regiAblak = k.AktAblak();
    const konzol::Attr regiAttr = k.Attributum();
    const int regiX = k.X(), regiY = k.Y();
    bool ablakban = false;  // the operation may write inside the window
    switch (f.ConsumeIntegralInRange(0, 8)) {
      case 0: {
        const int x1 = f.ConsumeIntegralInRange(-1, w + 2), y1 = f.ConsumeIntegralInRange(-1, h + 2);
        const int x2 = f.ConsumeIntegralInRange(-1, w + 2), y2 = f.ConsumeIntegralInRange(-1, h + 2);
        const bool fer = 1 <= x1 && x1 <= x2 && x2 <= w && 1 <= y1 && y1 <= y2 && y2 <= h;
        if (k.AblakBeallit(x1, y1, x2, y2) != fer) Hiba("a window accepted or refused wrongly");
        if (fer && (k.AktAblak() != Ablak{x1, y1, x2, y2} || k.X() != x1 || k.Y() != y1))
          Hiba("a new window without the cursor at its top-left cell");
        if (!fer && (k.AktAblak() != regiAblak || k.X() != regiX || k.Y() != regiY))
          Hiba("a refused window changed something");
        break;
      }
      case 1: {
        const int c = f.ConsumeIntegral<int>();
        k.HatterSzin(c);
        if (k.Attributum() != ((regiAttr & 0x8F) | ((c & 7) << 4))) Hiba("background colour bits");
        break;
      }
      case 2: {
        const int c = f.ConsumeIntegral<int>();
        k.SzovegSzin(c);
        if (k.Attributum() != ((regiAttr & 0x70) | (c & 0x8F))) Hiba("text colour bits");
        break;
      }
      case 3: {
        k.Torol();
        ablakban = true;
        const Ablak& a = k.AktAblak();
        for (int y = a.y1; y <= a.y2; ++y)
          for (int x = a.x1; x <= a.x2; ++x)
            if (!(k.Cel(x, y) == Cella{U' ', k.Attributum()})) Hiba("a cleared cell not blank");
        if (k.X() != a.x1 || k.Y() != a.y1) Hiba("clearing left the cursor away from top-left");
        break;
      }
      case 4: {
        std::u32string s(f.ConsumeIntegralInRange<std::size_t>(0, 64), U' ');
        for (auto& c : s) c = Kar(f);
        k.Ir(s);
        ablakban = true;
        break;
      }
      case 5:
        k.IrGepelt(Kar(f));
        ablakban = true;
        break;
      case 6:
        k.Visszatorol();
        ablakban = true;
        break;
      case 7:
        Atvetel(renderelt, k);
        break;
      case 8:
        k.MindPiszkos();
        break;
    }
    Altalanos(k);
    CsakAblakban(elotte, k, ablakban);
  }
  Atvetel(renderelt, k);
  return 0;
}

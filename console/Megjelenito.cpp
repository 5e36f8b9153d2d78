// The renderer's frame diff: the model against a shadow of the terminal, sent as the cheapest
// difference.
#include "console/Megjelenito.hpp"

#include <algorithm>

#include "console/Rajzolando.hpp"
#include "console/Uresek.hpp"
#include "console/Utf8.hpp"

namespace konzol {

namespace {

// Cells written ahead of a cursor that waits on erased ones.
constexpr int Elore = 4;
// Unchanged cells between two changes of a row that are rather written again than moved over.
constexpr int Hatotav = 4;

// PC colour order to ANSI order: blue and red trade places.
int Ansi(int c) { return ((c & 1) << 2) | (c & 2) | ((c >> 2) & 1); }

// ANSI colour numbers 0-15 of the attribute's foreground and background.
int Eloter(Attr a) { return Ansi(a & 0x07) + (a & 0x08 ? 8 : 0); }
int Hatter(Attr a) { return Ansi((a >> 4) & 0x07) + (a & 0x80 ? 8 : 0); }

}  // namespace

Megjelenito::Megjelenito(int szelesseg, int magassag, Kepessegek kepessegek)
    : kep_(std::move(kepessegek)),
      kurzor_(Vezerlok(kep_.mintak), szelesseg, magassag, kep_.regio),
      szelesseg_(std::max(szelesseg, 1)),
      magassag_(std::max(magassag, 1)),
      arnyek_(szelesseg_, magassag_) {}

void Megjelenito::Atmeretez(int szelesseg, int magassag) {
  szelesseg_ = std::max(szelesseg, 1);
  magassag_ = std::max(magassag, 1);
  kurzor_.Meret(szelesseg_);
  arnyek_.Meret(szelesseg_, magassag_);
  teljes_ = true;
}

void Megjelenito::Ervenytelenit() { teljes_ = true; }

std::string Megjelenito::Keret(Kepernyo& kepernyo) {
  std::string ki;
  bool mind = false;  // every row to compare: a repaint, or a scroll the terminal did not do
  if (teljes_) {
    TeljesTorles(ki);
    mind = true;
  } else {
    if (!kurzor_.RegioIsmert()) KezdoRegio(ki, kepernyo.AktAblak());
    const std::vector<Gorgetes>& gorgetesek = kepernyo.Gorgetesek();
    for (std::size_t i = 0; i < gorgetesek.size(); ++i) {
      if (const auto hogyan = TerminalGorgeti(kepernyo, gorgetesek[i]))
        Gorget(ki, kepernyo, gorgetesek[i], *hogyan, i + 1 == gorgetesek.size() ? &mind : nullptr);
      else
        mind = true;
    }
  }
  if (EgeszTorles(ki, kepernyo, mind)) mind = true;
  const int w = std::min(kepernyo.Szelesseg(), szelesseg_);
  const int h = std::min(kepernyo.Magassag(), magassag_);
  for (int y = 1; y <= h; ++y) {
    if (mind || kepernyo.Piszkos(y)) Sor(ki, SorPar{kepernyo, ModellSor{y}, arnyek_, TermSor{y}}, 1, w);
  }
  kurzorLatszik_ = kepernyo.X() <= w && kepernyo.Y() <= h;
  if (kurzorLatszik_) kurzor_.Mozgat(ki, kepernyo.X(), kepernyo.Y());
  kepernyo.Atvesz();
  return ki;
}

// Default colours, no scroll region nor margins, a cleared screen: the state the shadow starts
// from.
void Megjelenito::TeljesTorles(std::string& ki) {
  ki += kep_.alapSzin;
  eloter_ = hatter_ = -1;
  kurzor_.Margok(ki, 1, szelesseg_);
  if (kep_.regio)
    kurzor_.Regio(ki, 1, magassag_);
  else
    kurzor_.RegioEgesz(magassag_);
  ki += kurzor_.Sor().KepTorles();
  arnyek_.Kitolt(Latott{AlapUres, true});
  kurzor_.Itt(1, 1);
  teljes_ = false;
}

// The window's rows, which its scrolls will want, where they make a region; else the whole
// screen.
void Megjelenito::KezdoRegio(std::string& ki, const Ablak& ablak) {
  if (ablak.y1 < ablak.y2 && ablak.y2 <= magassag_)
    kurzor_.Regio(ki, ablak.y1, ablak.y2);
  else
    kurzor_.Regio(ki, 1, magassag_);
}

// A cleared window in one blank attribute as one erase of the whole screen, where that is
// cheaper (Uresek): then every row is compared afresh against the blank shadow.
bool Megjelenito::EgeszTorles(std::string& ki, const Kepernyo& k, bool mind) {
  const std::optional<Cella> ures = EgeszTorlendo(k, arnyek_, kep_.hatterTorles, mind);
  if (!ures) return false;
  AttrBeallit(ki, ures->attr);
  ki += kurzor_.Sor().KepTorles();
  kurzor_.Itt(1, 1);
  arnyek_.Kitolt(Latott{*ures, true});
  return true;
}

// The terminal scrolls whole rows of its region, or within left and right margins. Whole
// rows do g where the cells of those rows outside the window are all one blank, which the
// terminal's fill of the new rows can give back (any, where an erase takes the current
// background; else its default colours only); then the window's part of the new rows is drawn
// as any changed row. Margins, where the terminal has them, spare that drawing.
std::optional<Megjelenito::Gorgethet> Megjelenito::TerminalGorgeti(const Kepernyo& k, const Gorgetes& g) const {
  if (!kep_.regio || g.ablak.y2 > magassag_ || g.ablak.x1 > szelesseg_) return std::nullopt;
  const Cella sajat = kep_.hatterTorles ? Cella{U' ', g.attr} : AlapUres;
  const int w = std::min(k.Szelesseg(), szelesseg_);
  if (g.ablak.x1 == 1 && g.ablak.x2 >= w && w == szelesseg_) return Gorgethet{1, szelesseg_, sajat};
  const Cella kint = arnyek_(g.ablak.x1 == 1 ? szelesseg_ : 1, TermSor{g.ablak.y1}).cella;
  const bool egyforma = kint.kar == U' ' && (kep_.hatterTorles || kint == AlapUres) && KintMind(g.ablak, kint);
  if (egyforma && kint == sajat) return Gorgethet{1, szelesseg_, kint};
  if (kurzor_.Sor().VanMargo()) return Gorgethet{g.ablak.x1, std::min(g.ablak.x2, szelesseg_), sajat};
  if (egyforma) return Gorgethet{1, szelesseg_, kint};
  return std::nullopt;
}

// The terminal shows kint in every cell of the window's rows outside its columns.
bool Megjelenito::KintMind(const Ablak& ablak, const Cella& kint) const {
  for (int y = ablak.y1; y <= ablak.y2; ++y) {
    for (int x = 1; x <= szelesseg_; ++x) {
      if (!(x >= ablak.x1 && x <= ablak.x2) && !arnyek_.Latszik(kint, x, TermSor{y})) return false;
    }
  }
  return true;
}

// Line feeds on the bottom row of a scroll region set to the window's rows (and margins to its
// columns, if so); the new rows take the fill, and the shadow follows. Before the last scroll of
// a frame, the rows it moves are drawn where they stand now, mostly the cursor's row, so text
// and line end go out in the order they were written.
void Megjelenito::Gorget(std::string& ki, const Kepernyo& k, const Gorgetes& g, const Gorgethet& hogyan,
                         const bool* mind) {
  const int felso = g.ablak.y1;
  const int also = g.ablak.y2;
  const int n = std::min(g.sorok, also - felso + 1);
  const int jobb = std::min(hogyan.jobb, k.Szelesseg());
  if (mind != nullptr) {
    for (int y = felso; y <= also - n; ++y) {
      if (*mind || k.Piszkos(y)) Sor(ki, SorPar{k, ModellSor{y}, arnyek_, TermSor{y + n}}, hogyan.bal, jobb);
    }
  }
  kurzor_.Margok(ki, hogyan.bal, hogyan.jobb);
  if (kurzor_.RegioFelso() != felso || kurzor_.RegioAlso() != also) kurzor_.Regio(ki, felso, also);
  // Where an erase takes the current background, the fill is in the colours set; the
  // shadow's blank is the terminal's default ones.
  if (kep_.hatterTorles && hogyan.kitoltes == AlapUres)
    AlapHatter(ki);
  else
    AttrBeallit(ki, kep_.hatterTorles ? hogyan.kitoltes.attr : g.attr);
  kurzor_.Mozgat(ki, hogyan.bal, also);
  for (int i = 0; i < n; ++i) ki += kurzor_.Sor().Gorgetes();

  const int szeles = hogyan.jobb - hogyan.bal + 1;
  for (int y = felso; y <= also; ++y) {
    Latott* hova = &arnyek_(hogyan.bal, TermSor{y});
    if (y <= also - n)
      std::copy_n(&arnyek_(hogyan.bal, TermSor{y + n}), szeles, hova);
    else
      std::fill_n(hova, szeles, Latott{hogyan.kitoltes, true});
  }
}

// Left to right; runs of blanks are erased where that is cheaper than writing them.
void Megjelenito::Sor(std::string& ki, const SorPar& s, int x1, int w) {
  for (int x = x1; x <= w; ++x) {
    const Cella& m = MCella(s.k, x, s.ym);
    if (arnyek_.Latszik(m, x, s.y)) continue;
    if (m.kar == U' ') {
      if (const int vege = Uresek(ki, s, x, w); vege > 0) {
        x = vege;
        continue;
      }
    }
    Hezag(ki, s, x);
    kurzor_.Mozgat(ki, x, s.y.y);
    AttrBeallit(ki, m.attr);
    Rajzol(ki, x, s.y, m);
  }
}

// The run of blanks from x as one erase where its plan finds one; the last column it took, or
// 0 where the blanks are to be written.
int Megjelenito::Uresek(std::string& ki, const SorPar& s, int x, int w) {
  const std::optional<UresFutam> futam = UresFutamot(s, kurzor_, kep_.hatterTorles, x, w);
  if (!futam) return 0;
  const Cella m = MCella(s.k, x, s.ym);
  kurzor_.Mozgat(ki, futam->eleje, s.y.y);
  AttrBeallit(ki, m.attr);
  ki += futam->torles;
  arnyek_.Torolt(futam->eleje, futam->torolIg, s.y, m);
  return futam->utolso;
}

// Rewrites the few unchanged cells between the cursor and x when that costs fewer bytes than a
// move over them.
void Megjelenito::Hezag(std::string& ki, const SorPar& s, int x) {
  if (!kurzor_.Ismert() || kurzor_.Y() != s.y.y || kurzor_.X() >= x || x - kurzor_.X() > Hatotav) return;
  const int honnan = kurzor_.X();
  if (kurzor_.VanMargo() && kurzor_.Margon(honnan) && x > kurzor_.MargoJobb()) return;  // a wrap would wait at the margin
  int bajt = 0;
  for (int i = honnan; i < x; ++i) {
    const Cella& c = MCella(s.k, i, s.ym);
    if (!Szinben(c.attr)) return;
    bajt += RajzBajtok(Rajzolando(c.kar));
  }
  if (bajt > static_cast<int>(kurzor_.Lepes(x, s.y.y).size())) return;
  for (int i = honnan; i < x; ++i) Rajzol(ki, i, s.y, MCella(s.k, i, s.ym));
}

std::string Megjelenito::Varakozas() {
  std::string ki;
  if (teljes_ || !kurzorLatszik_ || !kurzor_.Ismert()) return ki;  // a repaint is due: nothing is known
  const int x = kurzor_.X();
  const TermSor y{kurzor_.Y()};
  const Latott alatta = arnyek_(x, y);
  if (!alatta.torolt || alatta.cella == AlapUres) return ki;
  // Never the last column nor a right margin the cursor is within: the wrap would wait there.
  const int hatar = std::min(
      {x + Elore - 1, szelesseg_ - 1, kurzor_.VanMargo() && kurzor_.Margon(x) ? kurzor_.MargoJobb() - 1 : szelesseg_});
  int vege = x;
  while (vege < hatar && arnyek_(vege + 1, y).torolt && arnyek_(vege + 1, y).cella == alatta.cella) ++vege;
  AttrBeallit(ki, alatta.cella.attr);
  for (int i = x; i <= vege; ++i) Rajzol(ki, i, y, alatta.cella);
  kurzor_.Mozgat(ki, x, y.y);
  return ki;
}

bool Megjelenito::Szinben(Attr a) const { return eloter_ == Eloter(a) && hatter_ == Hatter(a); }

// Sends only the half of the colours that changes.
void Megjelenito::AttrBeallit(std::string& ki, Attr a) {
  const bool eloter = eloter_ != Eloter(a);
  const bool hatter = hatter_ != Hatter(a);
  if (!eloter && !hatter) return;
  ki += kurzor_.Sor().Szin(eloter ? Eloter(a) : -1, hatter ? Hatter(a) : -1);
  eloter_ = Eloter(a);
  hatter_ = Hatter(a);
}

void Megjelenito::AlapSzin(std::string& ki) {
  if (eloter_ < 0 && hatter_ < 0) return;
  ki += kep_.alapSzin;
  eloter_ = hatter_ = -1;
}

// Where an erase fills with the background only, the foreground may stay.
void Megjelenito::AlapHatter(std::string& ki) {
  if (hatter_ < 0) return;
  if (kurzor_.Sor().AlapHatter().empty()) return AlapSzin(ki);
  ki += kurzor_.Sor().AlapHatter();
  hatter_ = -1;
}

// The cell at the cursor, which stands at (x, y) in the cell's attribute.
void Megjelenito::Rajzol(std::string& ki, int x, TermSor y, const Cella& c) {
  Hozzafuz(ki, Rajzolando(c.kar));
  arnyek_(x, y) = {c, false};
  kurzor_.Irt(x);
}

}  // namespace konzol

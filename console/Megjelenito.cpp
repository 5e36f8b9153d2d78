// The renderer: the model against a shadow of the terminal, sent as the cheapest difference.
#include "console/Megjelenito.hpp"

#include <algorithm>

#include "console/Rajzolando.hpp"
#include "console/Utf8.hpp"

namespace konzol {

namespace {

constexpr Cella Ures{U' ', KezdoAttr};  // a cell as the terminal's cleared screen shows it
// Cells written ahead of a cursor that waits on erased ones.
constexpr int Elore = 4;
// Unchanged cells between two changes of a row that are rather written again than moved over.
constexpr int Hatotav = 4;

int Bajtok(char32_t k) { return k < 0x80 ? 1 : k < 0x800 ? 2 : k < 0x10000 ? 3 : 4; }

// PC colour order to ANSI order: blue and red trade places.
int Ansi(int c) { return ((c & 1) << 2) | (c & 2) | ((c >> 2) & 1); }

// ANSI colour numbers 0-15 of the attribute's foreground and background.
int Eloter(Attr a) { return Ansi(a & 0x07) + (a & 0x08 ? 8 : 0); }
int Hatter(Attr a) { return Ansi((a >> 4) & 0x07) + (a & 0x80 ? 8 : 0); }

}  // namespace

Megjelenito::Megjelenito(int szelesseg, int magassag, Kepessegek kepessegek)
    : kep_(std::move(kepessegek)),
      sor_(kep_.mintak),
      szelesseg_(std::max(szelesseg, 1)),
      magassag_(std::max(magassag, 1)),
      arnyek_(static_cast<std::size_t>(szelesseg_) * static_cast<std::size_t>(magassag_), Latott{Ures, true}) {
  if (!kep_.regio) {  // no region: always the whole screen
    regioFelso_ = 1;
    regioAlso_ = magassag_;
  }
}

void Megjelenito::Atmeretez(int szelesseg, int magassag) {
  szelesseg_ = std::max(szelesseg, 1);
  magassag_ = std::max(magassag, 1);
  arnyek_.assign(static_cast<std::size_t>(szelesseg_) * static_cast<std::size_t>(magassag_), Latott{Ures, true});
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
    if (regioAlso_ == 0) KezdoRegio(ki, kepernyo.AktAblak());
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
    if (mind || kepernyo.Piszkos(y)) Sor(ki, kepernyo, y, y, 1, w);
  }
  kurzorLatszik_ = kepernyo.X() <= w && kepernyo.Y() <= h;
  if (kurzorLatszik_) Mozgat(ki, kepernyo.X(), kepernyo.Y());
  kepernyo.Atvesz();
  return ki;
}

// Default colours, no scroll region nor margins, a cleared screen: the state the shadow starts
// from.
void Megjelenito::TeljesTorles(std::string& ki) {
  ki += kep_.alapSzin;
  eloter_ = hatter_ = -1;
  MargokBeallit(ki, 1, szelesseg_);
  if (kep_.regio) {
    RegioBeallit(ki, 1, magassag_);
  } else {
    regioFelso_ = 1;
    regioAlso_ = magassag_;
  }
  ki += sor_.KepTorles();
  std::fill(arnyek_.begin(), arnyek_.end(), Latott{Ures, true});
  kx_ = ky_ = 1;
  kIsmert_ = true;
  teljes_ = false;
}

// Margins of the whole row are none at all: the terminal's own setting is cleared.
void Megjelenito::MargokBeallit(std::string& ki, int bal, int jobb) {
  if (bal == 1 && jobb >= szelesseg_) {
    if (margoBal_ != 0) ki += sor_.MargoTorles();
    margoBal_ = margoJobb_ = 0;
    return;
  }
  if (margoBal_ == bal && margoJobb_ == jobb) return;
  ki += sor_.Margok(bal, jobb);
  margoBal_ = bal;
  margoJobb_ = jobb;
  kIsmert_ = false;  // the margins' setting homes the cursor
}

// The window's rows, which its scrolls will want, where they make a region; else the whole
// screen.
void Megjelenito::KezdoRegio(std::string& ki, const Ablak& ablak) {
  if (ablak.y1 < ablak.y2 && ablak.y2 <= magassag_)
    RegioBeallit(ki, ablak.y1, ablak.y2);
  else
    RegioBeallit(ki, 1, magassag_);
}

void Megjelenito::RegioBeallit(std::string& ki, int felso, int also) {
  ki += sor_.Regio(felso, also);
  regioFelso_ = felso;
  regioAlso_ = also;
  kIsmert_ = false;  // the region's setting homes the cursor
}

// A cleared window in one blank attribute is cheaper as one erase of the whole screen than as
// an erase a row, where the terminal fills an erase with the current background (bce) and the
// model covers the whole terminal: then every row is compared afresh against the blank shadow.
// Done only when the rows it spares erasing outweigh the unchanged cells it makes to redraw.
bool Megjelenito::EgeszTorles(std::string& ki, const Kepernyo& k, bool mind) {
  if (!kep_.hatterTorles || k.Szelesseg() < szelesseg_ || k.Magassag() < magassag_) return false;
  int piszkos = 0;
  for (int y = 1; y <= magassag_; ++y) piszkos += (mind || k.Piszkos(y)) ? 1 : 0;
  if (piszkos < 4) return false;  // a key's echo, a line end: nothing to gain
  const Cella ures{U' ', k.Cel(1, magassag_).attr};
  int nyereseg = 0;  // bytes of the row erases spared
  int koltseg = 8;   // the erase and its colours, and the cells it makes to draw again
  for (int y = 1; y <= magassag_; ++y) {
    bool uresSor = true;
    bool egyezik = true;
    for (int x = 1; x <= szelesseg_; ++x) {
      const Cella& c = k.Cel(x, y);
      uresSor = uresSor && c == ures;
      egyezik = egyezik && Latszik(c, x, y);
      if (c != ures && Latszik(c, x, y)) koltseg += Bajtok(Rajzolando(c.kar));
    }
    if (uresSor && !egyezik) nyereseg += 6;
  }
  if (nyereseg <= koltseg) return false;
  AttrBeallit(ki, ures.attr);
  ki += sor_.KepTorles();
  kx_ = ky_ = 1;
  kIsmert_ = true;
  std::fill(arnyek_.begin(), arnyek_.end(), Latott{ures, true});
  return true;
}

// The terminal scrolls whole rows of its region, or within left and right margins. Whole
// rows do g where the cells of those rows outside the window are all one blank, which the
// terminal's fill of the new rows can give back (any, where an erase takes the current
// background; else its default colours only); then the window's part of the new rows is drawn
// as any changed row. Margins, where the terminal has them, spare that drawing.
std::optional<Megjelenito::Gorgethet> Megjelenito::TerminalGorgeti(const Kepernyo& k, const Gorgetes& g) const {
  if (!kep_.regio || g.ablak.y2 > magassag_ || g.ablak.x1 > szelesseg_) return std::nullopt;
  const Cella sajat = kep_.hatterTorles ? Cella{U' ', g.attr} : Ures;
  const int w = std::min(k.Szelesseg(), szelesseg_);
  if (g.ablak.x1 == 1 && g.ablak.x2 >= w && w == szelesseg_) return Gorgethet{1, szelesseg_, sajat};
  const Cella kint = Arny(g.ablak.x1 == 1 ? szelesseg_ : 1, g.ablak.y1).cella;
  bool egyforma = kint.kar == U' ' && (kep_.hatterTorles || kint == Ures);
  for (int y = g.ablak.y1; egyforma && y <= g.ablak.y2; ++y) {
    for (int x = 1; egyforma && x <= szelesseg_; ++x) {
      egyforma = (x >= g.ablak.x1 && x <= g.ablak.x2) || Latszik(kint, x, y);
    }
  }
  if (egyforma && kint == sajat) return Gorgethet{1, szelesseg_, kint};
  if (sor_.VanMargo()) return Gorgethet{g.ablak.x1, std::min(g.ablak.x2, szelesseg_), sajat};
  if (egyforma) return Gorgethet{1, szelesseg_, kint};
  return std::nullopt;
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
      if (*mind || k.Piszkos(y)) Sor(ki, k, y, y + n, hogyan.bal, jobb);
    }
  }
  MargokBeallit(ki, hogyan.bal, hogyan.jobb);
  if (regioFelso_ != felso || regioAlso_ != also) RegioBeallit(ki, felso, also);
  // Where an erase takes the current background, the fill is in the colours set; the
  // shadow's blank is the terminal's default ones.
  if (kep_.hatterTorles && hogyan.kitoltes == Ures)
    AlapHatter(ki);
  else
    AttrBeallit(ki, kep_.hatterTorles ? hogyan.kitoltes.attr : g.attr);
  Mozgat(ki, hogyan.bal, also);
  for (int i = 0; i < n; ++i) ki += sor_.Gorgetes();

  const int szeles = hogyan.jobb - hogyan.bal + 1;
  for (int y = felso; y <= also; ++y) {
    Latott* cel = &Arny(hogyan.bal, y);
    if (y <= also - n)
      std::copy_n(&Arny(hogyan.bal, y + n), szeles, cel);
    else
      std::fill_n(cel, szeles, Latott{hogyan.kitoltes, true});
  }
}

// Model row ym onto terminal row y, left to right; runs of blanks are erased where that is
// cheaper than writing them.
void Megjelenito::Sor(std::string& ki, const Kepernyo& k, int ym, int y, int x1, int w) {
  for (int x = x1; x <= w; ++x) {
    const Cella& m = k.Cel(x, ym);
    if (Latszik(m, x, y)) continue;
    if (m.kar == U' ') {
      if (const int vege = Uresek(ki, k, x, ym, y, w); vege > 0) {
        x = vege;
        continue;
      }
    }
    Hezag(ki, k, x, ym, y);
    Mozgat(ki, x, y);
    AttrBeallit(ki, m.attr);
    Rajzol(ki, x, y, m);
  }
}

// The run of blanks from (x, y), which differs from the shadow there, as one erase: to the end
// of the row where the run reaches the terminal's last column, else of its cells (ech). Without
// bce an erase gives only the default colours, which the shadow's blank is. Returns the last
// column it took, or 0 where writing the blanks is cheaper.
int Megjelenito::Uresek(std::string& ki, const Kepernyo& k, int x, int ym, int y, int w) {
  const Cella m = k.Cel(x, ym);
  if (!kep_.hatterTorles && m != Ures) return 0;
  // A written cell the cursor will stand on stays written (see Varakozas): an erase of it
  // would cost a write of its own at the wait.
  const bool kurzorSora = ym == y && k.Y() == y && k.X() >= x && !Arny(k.X(), y).torolt;
  if (kurzorSora && k.X() == x) return 0;
  int vege = x;
  while (vege < w && k.Cel(vege + 1, ym) == m && !(kurzorSora && vege + 1 == k.X())) ++vege;
  int utolso = vege;  // the last cell of the run that differs
  while (Latszik(k.Cel(utolso, ym), utolso, y)) --utolso;
  const std::size_t n = static_cast<std::size_t>(utolso - x + 1);
  std::string torles;
  int torolIg = utolso;
  if (vege == szelesseg_ && (utolso == szelesseg_ || n > sor_.SorVegeig().size())) {
    // Writing the last column would also leave the cursor lost in a pending wrap.
    torles = sor_.SorVegeig();
    torolIg = szelesseg_;
  } else {
    // The erase leaves the cursor at the run's start: where the row changes again just after
    // the run, a move over it is to be paid too.
    torles = sor_.Torles(static_cast<int>(n));
    int kovetkezo = utolso + 1;
    while (kovetkezo <= w && kovetkezo - utolso <= Hatotav && Latszik(k.Cel(kovetkezo, ym), kovetkezo, y)) ++kovetkezo;
    const bool folytatodik = kovetkezo <= w && kovetkezo - utolso <= Hatotav;
    // Where the row has no more changes, blanks written would leave the cursor further on:
    // no cheaper, so a tie goes to the erase.
    const std::size_t ara = torles.size() + (folytatodik ? sor_.Jobbra(kovetkezo - x).size() : 0);
    if (torles.empty() || (folytatodik ? n <= ara : n < ara)) return 0;
  }
  const int x0 = UresekEleje(k, x, ym, y, utolso, torles);
  Mozgat(ki, x0, y);
  AttrBeallit(ki, m.attr);
  ki += torles;
  Torolt(x0, torolIg, y, m);
  return utolso;
}

// Where the run of blanks from x erased from further left, over cells that show its blank
// already, costs fewer bytes: from the cursor where it stands on the row, or from the first
// column, or where those cells begin. The erase (torles) is made anew for an ech that then takes more cells.
int Megjelenito::UresekEleje(const Kepernyo& k, int x, int ym, int y, int utolso, std::string& torles) const {
  const Cella m = k.Cel(x, ym);
  const bool ech = torles != sor_.SorVegeig();
  // The cursor's written cell stays so (see Uresek).
  const bool kurzorSora = ym == y && k.Y() == y && k.X() < x && !Arny(k.X(), y).torolt;
  const int hatar = kurzorSora ? k.X() + 1 : 1;
  int eleje = x;
  while (eleje > hatar && k.Cel(eleje - 1, ym) == m && Latszik(m, eleje - 1, y)) --eleje;
  int legjobb = x;
  std::size_t ara = Lepes(x, y).size() + torles.size();
  for (const int jelolt : {kIsmert_ && ky_ == y ? kx_ : x, 1, eleje}) {
    if (jelolt < eleje || jelolt >= x) continue;
    const std::size_t uj = ech ? sor_.Torles(utolso - jelolt + 1).size() : torles.size();
    if (Lepes(jelolt, y).size() + uj < ara) {
      legjobb = jelolt;
      ara = Lepes(jelolt, y).size() + uj;
    }
  }
  if (ech && legjobb != x) torles = sor_.Torles(utolso - legjobb + 1);
  return legjobb;
}

// Rewrites the few unchanged cells between the cursor and (x, y) when that costs fewer bytes
// than a move over them.
void Megjelenito::Hezag(std::string& ki, const Kepernyo& k, int x, int ym, int y) {
  if (!kIsmert_ || ky_ != y || kx_ >= x || x - kx_ > Hatotav) return;
  if (margoBal_ != 0 && Margon(kx_) && x > margoJobb_) return;  // a wrap would wait at the margin
  int bajt = 0;
  for (int i = kx_; i < x; ++i) {
    const Cella& c = k.Cel(i, ym);
    if (!Szinben(c.attr)) return;
    bajt += Bajtok(Rajzolando(c.kar));
  }
  if (bajt > static_cast<int>(Lepes(x, y).size())) return;
  for (int i = kx_; i < x; ++i) Rajzol(ki, i, y, k.Cel(i, ym));
}

std::string Megjelenito::Varakozas() {
  std::string ki;
  if (teljes_ || !kurzorLatszik_ || !kIsmert_) return ki;  // a repaint is due: nothing is known
  const int x = kx_;
  const int y = ky_;
  const Latott alatta = Arny(x, y);
  if (!alatta.torolt || alatta.cella == Ures) return ki;
  // Never the last column nor a right margin the cursor is within: the wrap would wait there.
  const int hatar = std::min({x + Elore - 1, szelesseg_ - 1, margoBal_ != 0 && Margon(x) ? margoJobb_ - 1 : szelesseg_});
  int vege = x;
  while (vege < hatar && Arny(vege + 1, y).torolt && Arny(vege + 1, y).cella == alatta.cella) ++vege;
  AttrBeallit(ki, alatta.cella.attr);
  for (int i = x; i <= vege; ++i) Rajzol(ki, i, y, alatta.cella);
  Mozgat(ki, x, y);
  return ki;
}

// The shortest bytes that take the cursor to (x, y): the absolute move, or a relative one
// from where the cursor is known to be.
std::string Megjelenito::Lepes(int x, int y) const {
  if (kIsmert_ && kx_ == x && ky_ == y) return {};
  std::string ki = sor_.Cim(x, y);
  if (!kIsmert_) return ki;
  for (const std::optional<std::string>& relativ : {Relativ(x, y), ElsoOszlopon(x, y)}) {
    if (relativ && relativ->size() < ki.size()) ki = *relativ;
  }
  return ki;
}

// Up or down first, then along the row; none where the terminal lacks a move it needs or a
// margin would stop it. Down to the first column by carriage return and line feeds.
std::optional<std::string> Megjelenito::Relativ(int x, int y) const {
  std::string ki;
  int oszlop = kx_;
  if (y != ky_) {
    if (MargotAtlep(y)) return std::nullopt;
    if (y < ky_) {
      ki = sor_.Fel(ky_ - y);
    } else {
      if (x == 1 && oszlop != 1) {
        const std::optional<std::string> vissza = Vizszintes(oszlop, 1);
        if (!vissza) return std::nullopt;
        ki = *vissza;
        oszlop = 1;
      }
      const std::string le = sor_.Le(y - ky_, x == 1);
      if (le.empty()) return std::nullopt;
      ki += le;
    }
    if (ki.empty()) return std::nullopt;
  }
  const std::optional<std::string> vizszintes = Vizszintes(oszlop, x);
  if (!vizszintes) return std::nullopt;
  return ki + *vizszintes;
}

// Down by way of the first column: carriage return, line feeds, then along the row.
std::optional<std::string> Megjelenito::ElsoOszlopon(int x, int y) const {
  if (y <= ky_ || x == 1 || MargotAtlep(y) || !Vizszintes(1, x)) return std::nullopt;
  std::string ki = sor_.Le(y - ky_, true);
  const std::string jobbra = sor_.Jobbra(x - 1);
  if (ki.empty() || jobbra.empty()) return std::nullopt;
  return sor_.Kocsivissza() + ki + jobbra;
}

// Within margins, a step stops at them and a carriage return goes to the left one: no move
// across them, none to the first column unless the left one is there.
std::optional<std::string> Megjelenito::Vizszintes(int honnan, int x) const {
  if (x == honnan) return std::string();
  if (margoBal_ != 0 && (margoBal_ != 1 || Margon(honnan) != Margon(x))) return std::nullopt;
  std::string ki = x == 1 ? sor_.Kocsivissza() : x < honnan ? sor_.Balra(honnan - x) : sor_.Jobbra(x - honnan);
  if (ki.empty()) return std::nullopt;
  return ki;
}

// A terminal stops cursor up and down at a margin they would cross, and a line feed on the
// bottom margin scrolls; from either side of the region. An unknown region stops any.
bool Megjelenito::MargotAtlep(int y) const {
  if (regioAlso_ == 0) return true;
  if (y > ky_) return ky_ <= regioAlso_ && y > regioAlso_;
  return ky_ >= regioFelso_ && y < regioFelso_;
}

void Megjelenito::Mozgat(std::string& ki, int x, int y) {
  ki += Lepes(x, y);
  kx_ = x;
  ky_ = y;
  kIsmert_ = true;
}

bool Megjelenito::Szinben(Attr a) const { return eloter_ == Eloter(a) && hatter_ == Hatter(a); }

// Sends only the half of the colours that changes.
void Megjelenito::AttrBeallit(std::string& ki, Attr a) {
  const bool eloter = eloter_ != Eloter(a);
  const bool hatter = hatter_ != Hatter(a);
  if (!eloter && !hatter) return;
  ki += sor_.Szin(eloter ? Eloter(a) : -1, hatter ? Hatter(a) : -1);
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
  if (sor_.AlapHatter().empty()) return AlapSzin(ki);
  ki += sor_.AlapHatter();
  hatter_ = -1;
}

// The cell at the cursor, which stands at (x, y) in the cell's attribute.
void Megjelenito::Rajzol(std::string& ki, int x, int y, const Cella& c) {
  Hozzafuz(ki, Rajzolando(c.kar));
  Arny(x, y) = {c, false};
  // The last column, or the right margin from within the margins: the wrap is pending there.
  if (x < szelesseg_ && !(margoBal_ != 0 && x == margoJobb_ && Margon(x)))
    kx_ = x + 1;
  else
    kIsmert_ = false;
}

void Megjelenito::Torolt(int x1, int x2, int y, const Cella& c) {
  std::fill(&Arny(x1, y), &Arny(x2, y) + 1, Latott{c, true});
}

}  // namespace konzol

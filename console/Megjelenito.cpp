// The renderer: the model against a shadow of the terminal, sent as the cheapest difference.
#include "console/Megjelenito.hpp"

#include <algorithm>

#include "console/Rajzolando.hpp"
#include "console/Utf8.hpp"

namespace konzol {

namespace {

constexpr Cella Ures{U' ', KezdoAttr};  // a cell as the terminal's cleared screen shows it

int Bajtok(char32_t k) { return k < 0x80 ? 1 : k < 0x800 ? 2 : k < 0x10000 ? 3 : 4; }

// PC colour order to ANSI order: blue and red trade places.
int Ansi(int c) { return ((c & 1) << 2) | (c & 2) | ((c >> 2) & 1); }

int Eloter(Attr a) { return (a & 0x08 ? 90 : 30) + Ansi(a & 0x07); }
int Hatter(Attr a) { return (a & 0x80 ? 100 : 40) + Ansi((a >> 4) & 0x07); }

void Szam(std::string& ki, int n) { ki += std::to_string(n); }

}  // namespace

Megjelenito::Megjelenito(int szelesseg, int magassag, Kepessegek kepessegek)
    : kep_(std::move(kepessegek)),
      szelesseg_(std::max(szelesseg, 1)),
      magassag_(std::max(magassag, 1)),
      arnyek_(static_cast<std::size_t>(szelesseg_) * static_cast<std::size_t>(magassag_), Ures) {}

void Megjelenito::Atmeretez(int szelesseg, int magassag) {
  szelesseg_ = std::max(szelesseg, 1);
  magassag_ = std::max(magassag, 1);
  arnyek_.assign(static_cast<std::size_t>(szelesseg_) * static_cast<std::size_t>(magassag_), Ures);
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
    const std::vector<Gorgetes>& gorgetesek = kepernyo.Gorgetesek();
    for (std::size_t i = 0; i < gorgetesek.size(); ++i) {
      if (TerminalGorgeti(gorgetesek[i]))
        Gorget(ki, kepernyo, gorgetesek[i], i + 1 == gorgetesek.size() ? &mind : nullptr);
      else
        mind = true;
    }
  }
  if (EgeszTorles(ki, kepernyo, mind)) mind = true;
  const int w = std::min(kepernyo.Szelesseg(), szelesseg_);
  const int h = std::min(kepernyo.Magassag(), magassag_);
  for (int y = 1; y <= h; ++y) {
    if (mind || kepernyo.Piszkos(y)) Sor(ki, kepernyo, y, y, w);
  }
  if (kepernyo.X() <= szelesseg_ && kepernyo.Y() <= magassag_) Mozgat(ki, kepernyo.X(), kepernyo.Y());
  kepernyo.Atvesz();
  return ki;
}

// Default colours, no scroll region, a cleared screen: the state the shadow starts from.
void Megjelenito::TeljesTorles(std::string& ki) {
  ki += kep_.alapSzin;
  ki += "\x1b[r\x1b[H\x1b[2J";
  arnyek_.assign(static_cast<std::size_t>(szelesseg_) * static_cast<std::size_t>(magassag_), Ures);
  attr_ = -1;
  regioFelso_ = 1;
  regioAlso_ = magassag_;
  kx_ = ky_ = 1;
  kIsmert_ = true;
  teljes_ = false;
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
      egyezik = egyezik && c == Arny(x, y);
      if (c != ures && c == Arny(x, y)) koltseg += Bajtok(Rajzolando(c.kar));
    }
    if (uresSor && !egyezik) nyereseg += 6;
  }
  if (nyereseg <= koltseg) return false;
  AttrBeallit(ki, ures.attr);
  ki += "\x1b[2J";
  std::fill(arnyek_.begin(), arnyek_.end(), ures);
  return true;
}

// Only whole terminal rows can be scrolled by the terminal itself.
bool Megjelenito::TerminalGorgeti(const Gorgetes& g) const {
  return kep_.regio && g.ablak.x1 == 1 && g.ablak.x2 == szelesseg_ && g.ablak.y2 <= magassag_;
}

// Line feeds on the bottom row of a scroll region set to the window; the terminal fills the
// new rows with the current background (bce) or its default colours, and the shadow follows
// it. Before the last scroll of a frame, the rows it moves are drawn where they stand now,
// mostly the cursor's row, so text and line end go out in the order they were written.
void Megjelenito::Gorget(std::string& ki, const Kepernyo& k, const Gorgetes& g, const bool* mind) {
  const int felso = g.ablak.y1;
  const int also = g.ablak.y2;
  const int n = std::min(g.sorok, also - felso + 1);
  if (mind != nullptr) {
    for (int y = felso; y <= also - n; ++y) {
      if (*mind || k.Piszkos(y)) Sor(ki, k, y, y + n, szelesseg_);
    }
  }
  if (regioFelso_ != felso || regioAlso_ != also) {
    ki += "\x1b[";
    if (felso != 1 || also != magassag_) {
      Szam(ki, felso);
      ki += ';';
      Szam(ki, also);
    }
    ki += 'r';
    regioFelso_ = felso;
    regioAlso_ = also;
    kIsmert_ = false;  // the region's setting homes the cursor
  }
  AttrBeallit(ki, g.attr);
  Mozgat(ki, 1, also);
  ki.append(static_cast<std::size_t>(n), '\n');

  const auto sor = [this](int y) { return arnyek_.begin() + (y - 1) * szelesseg_; };
  std::copy(sor(felso + n), sor(also + 1), sor(felso));
  std::fill(sor(also - n + 1), sor(also + 1), kep_.hatterTorles ? Cella{U' ', g.attr} : Ures);
}

// Model row ym onto terminal row y, left to right; a trailing run of blanks in one attribute is
// erased to the end of the line where that is cheaper than writing it.
void Megjelenito::Sor(std::string& ki, const Kepernyo& k, int ym, int y, int w) {
  int uresTol = w + 1;
  const Cella ures{U' ', k.Cel(w, ym).attr};
  // Without bce an erase gives only the default colours, which the shadow's blank is.
  if (w == szelesseg_ && (kep_.hatterTorles || ures == Ures)) {
    while (uresTol > 1 && k.Cel(uresTol - 1, ym) == ures) --uresTol;
  }
  for (int x = 1; x <= w; ++x) {
    const Cella& m = k.Cel(x, ym);
    if (m == Arny(x, y)) continue;
    if (x >= uresTol) {
      int utolso = w;
      while (k.Cel(utolso, ym) == Arny(utolso, y)) --utolso;
      // Writing the last column would also leave the cursor lost in a pending wrap.
      if (utolso == szelesseg_ || utolso - x + 1 > 3) {
        Mozgat(ki, x, y);
        AttrBeallit(ki, m.attr);
        ki += "\x1b[K";
        std::fill(&Arny(x, y), &Arny(w, y) + 1, m);
        return;
      }
    }
    Hezag(ki, k, x, ym, y);
    Mozgat(ki, x, y);
    AttrBeallit(ki, m.attr);
    Rajzol(ki, x, y, m);
  }
}

// Rewrites the few unchanged cells between the cursor and (x, y) when that costs fewer bytes
// than a move over them.
void Megjelenito::Hezag(std::string& ki, const Kepernyo& k, int x, int ym, int y) {
  if (!kIsmert_ || ky_ != y || kx_ >= x || x - kx_ > 4) return;
  int bajt = 0;
  for (int i = kx_; i < x; ++i) {
    const Cella& c = k.Cel(i, ym);
    if (c.attr != attr_) return;
    bajt += Bajtok(Rajzolando(c.kar));
  }
  if (bajt > static_cast<int>(Lepes(x, y).size())) return;
  for (int i = kx_; i < x; ++i) Rajzol(ki, i, y, k.Cel(i, ym));
}

// The shortest bytes that take the cursor to (x, y). Line feed, cursor up and down are used only
// where the scroll region cannot stop or scroll them; line feed only to the first column, so a
// terminal that turns LF into CR LF still lands right.
std::string Megjelenito::Lepes(int x, int y) const {
  std::string ki;
  if (kIsmert_ && kx_ == x && ky_ == y) return ki;
  std::string abszolut = "\x1b[";
  if (y != 1 || x != 1) Szam(abszolut, y);
  if (x != 1) {
    abszolut += ';';
    Szam(abszolut, x);
  }
  abszolut += 'H';
  if (!kIsmert_ || regioAlso_ == 0) return abszolut;

  // A terminal stops cursor up and down at a margin they would cross, and a line feed on the
  // bottom margin scrolls; from either side of the region.
  int oszlop = kx_;
  const int dy = y - ky_;
  if (dy > 0) {
    if (ky_ <= regioAlso_ && y > regioAlso_) return abszolut;
    if (x == 1 && dy <= 3) {
      if (oszlop != 1) ki += '\r';
      ki.append(static_cast<std::size_t>(dy), '\n');
      oszlop = 1;
    } else {
      ki += "\x1b[";
      if (dy > 1) Szam(ki, dy);
      ki += 'B';
    }
  } else if (dy < 0) {
    if (ky_ >= regioFelso_ && y < regioFelso_) return abszolut;
    ki += "\x1b[";
    if (dy < -1) Szam(ki, -dy);
    ki += 'A';
  }

  if (x == 1 && oszlop != 1) {
    ki += '\r';
  } else if (x < oszlop) {
    const int d = oszlop - x;
    if (d <= 3) {
      ki.append(static_cast<std::size_t>(d), '\b');
    } else {
      ki += "\x1b[";
      Szam(ki, d);
      ki += 'D';
    }
  } else if (x > oszlop) {
    ki += "\x1b[";
    if (x - oszlop > 1) Szam(ki, x - oszlop);
    ki += 'C';
  }
  return ki.size() < abszolut.size() ? ki : abszolut;
}

void Megjelenito::Mozgat(std::string& ki, int x, int y) {
  ki += Lepes(x, y);
  kx_ = x;
  ky_ = y;
  kIsmert_ = true;
}

// Sends only the half of the SGR that changes.
void Megjelenito::AttrBeallit(std::string& ki, Attr a) {
  if (attr_ == a) return;
  const bool eloter = attr_ < 0 || Eloter(static_cast<Attr>(attr_)) != Eloter(a);
  const bool hatter = attr_ < 0 || Hatter(static_cast<Attr>(attr_)) != Hatter(a);
  ki += "\x1b[";
  if (eloter) Szam(ki, Eloter(a));
  if (eloter && hatter) ki += ';';
  if (hatter) Szam(ki, Hatter(a));
  ki += 'm';
  attr_ = a;
}

// The cell at the cursor, which stands at (x, y) in the cell's attribute.
void Megjelenito::Rajzol(std::string& ki, int x, int y, const Cella& c) {
  Hozzafuz(ki, Rajzolando(c.kar));
  Arny(x, y) = c;
  if (x < szelesseg_)
    kx_ = x + 1;
  else
    kIsmert_ = false;
}

}  // namespace konzol

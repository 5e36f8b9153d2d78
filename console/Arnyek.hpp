// What the terminal shows, cell by cell, as the renderer's bytes left it; and the two kinds of
// row the renderer deals in. Pure data.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "console/Kepernyo.hpp"

namespace konzol {

// A row of the model and a row of the terminal, which a scroll sets apart: two types, so that
// one is never passed for the other.
struct ModellSor {
  int y;
};
struct TermSor {
  int y;
};

inline const Cella& MCella(const Kepernyo& k, int x, ModellSor ym) { return k.Cel(x, ym.y); }

constexpr Cella AlapUres{U' ', KezdoAttr};  // a cell as the terminal's cleared screen shows it

// The bytes a cell's character takes when drawn.
constexpr int RajzBajtok(char32_t k) { return k < 0x80 ? 1 : k < 0x800 ? 2 : k < 0x10000 ? 3 : 4; }

// A cell as the terminal shows it; torolt: made by an erase, so its text colour is the
// terminal's default whatever the attribute says.
struct Latott {
  Cella cella;
  bool torolt;
};

class Arnyek {
 public:
  Arnyek(int szelesseg, int magassag) { Meret(szelesseg, magassag); }

  // A terminal of this size, blank in its default colours.
  void Meret(int szelesseg, int magassag) {
    szelesseg_ = std::max(szelesseg, 1);
    magassag_ = std::max(magassag, 1);
    cellak_.assign(static_cast<std::size_t>(szelesseg_) * static_cast<std::size_t>(magassag_), Latott{AlapUres, true});
  }
  void Kitolt(const Latott& l) { std::fill(cellak_.begin(), cellak_.end(), l); }

  int Szelesseg() const { return szelesseg_; }
  int Magassag() const { return magassag_; }
  Latott& operator()(int x, TermSor y) { return cellak_[RacsIndex(szelesseg_, x, y.y)]; }
  const Latott& operator()(int x, TermSor y) const { return cellak_[RacsIndex(szelesseg_, x, y.y)]; }
  // The terminal shows m at (x, y).
  bool Latszik(const Cella& m, int x, TermSor y) const { return m == (*this)(x, y).cella; }
  // Columns x1..x2 of row y erased in c.
  void Torolt(int x1, int x2, TermSor y, const Cella& c) {
    std::fill(&(*this)(x1, y), &(*this)(x2, y) + 1, Latott{c, true});
  }

 private:
  int szelesseg_ = 1;
  int magassag_ = 1;
  std::vector<Latott> cellak_;
};

// Model row ym as it is to be drawn onto terminal row y.
struct SorPar {
  const Kepernyo& k;
  ModellSor ym;
  const Arnyek& arnyek;
  TermSor y;
};

}  // namespace konzol

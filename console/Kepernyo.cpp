// The cell model: the console's write rules on a grid of cells, with the changes kept for the
// renderer.
#include "console/Kepernyo.hpp"

#include <algorithm>
#include <numeric>

namespace konzol {

// Sizes below 1 are raised to 1, so 0 by 0 becomes one cell and the window is never empty. The
// later members are sized from szelesseg_ and magassag_, which the class declares first and so are
// already raised.
Kepernyo::Kepernyo(int szelesseg, int magassag)
    : szelesseg_(std::max(szelesseg, 1)),
      magassag_(std::max(magassag, 1)),
      ablak_{1, 1, szelesseg_, magassag_},
      cellak_(static_cast<std::size_t>(szelesseg_) * static_cast<std::size_t>(magassag_)),
      sorok_(static_cast<std::size_t>(magassag_)),
      piszkos_(static_cast<std::size_t>(magassag_), 0) {
  std::iota(sorok_.begin(), sorok_.end(), 0);
}

bool Kepernyo::AblakBeallit(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || x2 < x1 || x2 > szelesseg_ || y1 < 1 || y2 < y1 || y2 > magassag_) return false;
  ablak_ = {x1, y1, x2, y2};
  x_ = x1;
  y_ = y1;
  return true;
}

void Kepernyo::HatterSzin(int c) {
  // 0x8F keeps the foreground and bit 7: with attr_ 0x07, c = 1 gives 0x17.
  attr_ = static_cast<Attr>((attr_ & 0x8F) | ((c & 0x07) << 4));
}

void Kepernyo::SzovegSzin(int c) {
  // Bit 7 comes from c too, so a c below 0x80 clears it: 0x17 with c = 15 gives 0x1F.
  attr_ = static_cast<Attr>((attr_ & 0x70) | (c & 0x8F));
}

void Kepernyo::Torol() {
  for (int y = ablak_.y1; y <= ablak_.y2; ++y) {
    // One fill covers the row, since sorok_ reorders whole rows and cells within a row stay
    // adjacent.
    std::fill_n(&Hely(ablak_.x1, y), ablak_.x2 - ablak_.x1 + 1, Cella{U' ', attr_});
    Jelol(y);
  }
  x_ = ablak_.x1;
  y_ = ablak_.y1;
}

void Kepernyo::Ir(std::u32string_view szoveg) {
  for (char32_t k : szoveg) {
    switch (k) {
      case 7:
        break;
      case 8:
        if (x_ > ablak_.x1) --x_;
        break;
      case 10:
        Sorlepes();
        break;
      case 13:
        x_ = ablak_.x1;
        break;
      default:
        IrGepelt(k);
    }
  }
}

void Kepernyo::IrGepelt(char32_t k) {
  Hely(x_, y_) = {k, attr_};
  Jelol(y_);
  if (x_ < ablak_.x2) {
    ++x_;
  } else {
    x_ = ablak_.x1;
    // The wrap is immediate, so filling the window's bottom-right cell scrolls at once and the
    // cursor never rests outside the window.
    Sorlepes();
  }
}

void Kepernyo::Visszatorol() {
  if (x_ > ablak_.x1) {
    --x_;
  } else if (y_ > ablak_.y1) {
    --y_;
    x_ = ablak_.x2;
  } else {
    return;
  }
  Hely(x_, y_) = {U' ', attr_};
  Jelol(y_);
}

void Kepernyo::Novel(int szelesseg, int magassag) {
  const int w = std::max(szelesseg, szelesseg_);
  const int h = std::max(magassag, magassag_);
  if (w == szelesseg_ && h == magassag_) return;
  std::vector<Cella> uj(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  // Hely must still see the old width and sorok_ here; reading through them lays the rows out in
  // screen order, which lets sorok_ restart from 0 below.
  for (int y = 1; y <= magassag_; ++y) std::copy_n(&Hely(1, y), szelesseg_, &uj[RacsIndex(w, 1, y)]);
  cellak_.swap(uj);
  sorok_.resize(static_cast<std::size_t>(h));
  std::iota(sorok_.begin(), sorok_.end(), 0);
  szelesseg_ = w;
  magassag_ = h;
  piszkos_.assign(static_cast<std::size_t>(h), 1);
}

void Kepernyo::Atvesz() {
  std::fill(piszkos_.begin(), piszkos_.end(), 0);
  gorgetesek_.clear();
}

void Kepernyo::MindPiszkos() { std::fill(piszkos_.begin(), piszkos_.end(), 1); }

void Kepernyo::Sorlepes() {
  if (y_ < ablak_.y2)
    ++y_;
  else
    Gorget();
}

void Kepernyo::Gorget() {
  const int kezd = ablak_.x1;
  const int hossz = ablak_.x2 - ablak_.x1 + 1;
  if (hossz == szelesseg_) {
    // Whole rows: the top one is reused as the new bottom one.
    const auto sor = [this](int y) { return sorok_.begin() + (y - 1); };
    // With three rows and a full window, sorok_ {0, 1, 2} becomes {1, 2, 0}; stored row 0, now at
    // the bottom, still holds the old top text until the fill below.
    std::rotate(sor(ablak_.y1), sor(ablak_.y1 + 1), sor(ablak_.y2 + 1));
  } else {
    // Top to bottom, so each row is read before it is overwritten.
    for (int y = ablak_.y1; y < ablak_.y2; ++y) std::copy_n(&Hely(kezd, y + 1), hossz, &Hely(kezd, y));
  }
  for (int y = ablak_.y1; y < ablak_.y2; ++y) {
    // A row's mark moves up with its cells; the row keeps its own for cells outside a narrow
    // window, which did not move.
    piszkos_[y - 1] = piszkos_[y - 1] || piszkos_[y];
  }
  std::fill_n(&Hely(kezd, ablak_.y2), hossz, Cella{U' ', attr_});
  Jelol(ablak_.y2);

  // Three line feeds at the bottom make one entry with sorok 3; another window or attribute starts
  // a new entry, as its blanks or area differ.
  if (!gorgetesek_.empty() && gorgetesek_.back().ablak == ablak_ && gorgetesek_.back().attr == attr_)
    ++gorgetesek_.back().sorok;
  else
    gorgetesek_.push_back({ablak_, 1, attr_});
}

}  // namespace konzol

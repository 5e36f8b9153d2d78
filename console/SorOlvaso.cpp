// The integer line read: a typed line is kept as the pending rest until a conversion takes its
// word, so a failed word leaves the rest of the line for the next read.
#include "console/SorOlvaso.hpp"

#include <algorithm>

#include "console/Konverzio.hpp"

namespace konzol {

namespace {

constexpr char32_t Bs = 8, Del = 127, Esc = 27;

bool Elvalaszto(char32_t k) { return k <= 32; }

// A typed character joins the line while it has room.
void Gepel(std::u32string& sor, char32_t k, Visszhang& visszhang) {
  if (sor.size() >= SorHatar) return;
  sor.push_back(k);
  visszhang.Visszhangoz(k);
}

// A run of printable keys joins the line at once; the source gives no more than there is room
// for, and the keys after it are left for Gepel to drop one by one.
void Futam(std::u32string& sor, std::string_view futam, Visszhang& visszhang) {
  // Widened in place: an append from char iterators would build a temporary string first.
  const std::size_t eleje = sor.size();
  sor.resize(eleje + futam.size());
  std::copy(futam.begin(), futam.end(), sor.begin() + static_cast<std::ptrdiff_t>(eleje));
  visszhang.VisszhangozTobb(futam);
}

}  // namespace

SorOlvaso::Eredmeny SorOlvaso::EgeszOlvas(BillentyuForras& forras, Visszhang& visszhang) {
  for (;;) {
    while (hol_ < fuggo_.size() && Elvalaszto(fuggo_[hol_])) ++hol_;
    if (hol_ < fuggo_.size()) break;
    // Only blanks and line ends were left: wait for a new line, its end counted as a blank.
    SortSzerkeszt(szerkesztett_, forras, visszhang);  // fuggo_ stays as it was if this throws
    fuggo_.swap(szerkesztett_);
    fuggo_.push_back(U'\n');
    hol_ = 0;
  }
  const std::size_t eleje = hol_;
  while (hol_ < fuggo_.size() && !Elvalaszto(fuggo_[hol_])) ++hol_;
  const auto ertek = SzobolEgesz(std::u32string_view(fuggo_).substr(eleje, hol_ - eleje));
  if (!ertek) return {0, true};
  fuggo_.clear();
  hol_ = 0;
  return {*ertek, false};
}

std::u32string SorOlvaso::SortSzerkeszt(BillentyuForras& forras, Visszhang& visszhang) {
  std::u32string sor;
  SortSzerkeszt(sor, forras, visszhang);
  return sor;
}

void SorOlvaso::SortSzerkeszt(std::u32string& sor, BillentyuForras& forras, Visszhang& visszhang) {
  sor.clear();
  for (;;) {
    const Kulcsok k = forras.Kovetkezok(std::min(FutamHatar, SorHatar - sor.size()));
    if (!k.futam.empty()) {
      Futam(sor, k.futam, visszhang);
      continue;
    }
    const Billentyu b = k.kulcs;
    if (b.kar == 0) continue;  // a key with no character types nothing
    if (b.Masodik()) {         // a code's second half is a typed character, 127 and 27 too
      Gepel(sor, b.kar, visszhang);
      continue;
    }
    switch (b.kar) {
      case U'\r':
      case U'\n':
        visszhang.Sorvege();
        return;
      case Bs:
      case Del:  // what most terminals send for Backspace
        if (!sor.empty()) {
          sor.pop_back();
          visszhang.Visszatorol(1);
        }
        break;
      case Esc:
        if (!sor.empty()) visszhang.Visszatorol(sor.size());
        sor.clear();
        break;
      default:
        Gepel(sor, b.kar, visszhang);
        break;
    }
  }
}

}  // namespace konzol

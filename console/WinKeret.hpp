// Frames for a Windows console, pure: the model's cells as console cells (one UTF-16 unit and the
// attribute word, whose bits are the PC attribute byte's), and per frame only the runs of cells
// that differ from a shadow of what the console shows. No <windows.h>: tested everywhere.
#pragma once
#include <cstdint>
#include <vector>

#include "console/Eszkoz.hpp"
#include "console/Kepernyo.hpp"

namespace konzol {

struct WinCella {
  char16_t kar = u' ';
  std::uint16_t attr = KezdoAttr;
  bool operator==(const WinCella&) const = default;
};

// Cells to write on one row, from column x on; 0-based, as the console counts.
struct WinSzakasz {
  int x;
  int y;
  std::vector<WinCella> cellak;
};

// Whether the console shows k in one cell for sure (asked beyond Latin Extended-A): the narrow
// scripts and symbols of the BMP. Anything else may take two cells, none, or two UTF-16 units.
bool WinEgyCellas(char32_t k);

WinCella WinCellaja(const Cella& c);

class WinKeret {
 public:
  // A console of this size whose cells are not known: the first frame writes them all.
  explicit WinKeret(Meret meret);

  Meret Meretje() const { return meret_; }
  // The console has a new size (or was repainted by others): the next frame writes it whole,
  // with blanks in the default attribute where the model does not reach.
  void Atmeretez(Meret meret);

  // The runs that make the console show the model (the part that fits): on the rows the model
  // marks changed and those of its scrolled windows, only the cells that differ. Takes the
  // model's changes (Kepernyo::Atvesz).
  std::vector<WinSzakasz> Keret(Kepernyo& kepernyo);

 private:
  WinCella& Arny(int x, int y) { return arnyek_[RacsIndex(meret_.szelesseg, x + 1, y + 1)]; }  // 0-based
  // The row's cells from the model (blanks beyond it); the run that differs, if any.
  void Sor(const Kepernyo& k, int y, bool egesz, std::vector<WinSzakasz>& ki);

  Meret meret_;
  std::vector<WinCella> arnyek_;  // what the console shows, cell by cell
  bool teljes_ = true;            // the next frame writes every row whole
};

}  // namespace konzol

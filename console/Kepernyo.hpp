// The cell model of the screen: size, window, cursor, attribute and cells, with the console's
// write rules. Pure data, no I/O; it records what changed for the renderer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace konzol {

// Attribute byte: bits 0-3 foreground, 4-6 background, 7 bright background (PC colour order).
using Attr = std::uint8_t;

inline constexpr Attr KezdoAttr = 0x07;  // light grey on black, as a PC console starts

// Where cell (x, y), 1-based as the screen counts, lies in the row-major store of a grid
// `szelesseg` cells wide: the model, the renderer's shadow and the Windows frame index so.
constexpr std::size_t RacsIndex(int szelesseg, int x, int y) {
  return static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(szelesseg) + static_cast<std::size_t>(x - 1);
}

struct Cella {
  char32_t kar = U' ';
  Attr attr = KezdoAttr;
  bool operator==(const Cella&) const = default;
};

// 1-based, inclusive, in screen coordinates.
struct Ablak {
  int x1, y1, x2, y2;
  bool operator==(const Ablak&) const = default;
};

// One or more one-row scrolls of a window, all leaving blank rows in the same attribute.
struct Gorgetes {
  Ablak ablak;
  int sorok;
  Attr attr;
};

class Kepernyo {
 public:
  // A screen of the given size (each at least 1), the window all of it, the cursor top-left.
  Kepernyo(int szelesseg, int magassag);

  int Szelesseg() const { return szelesseg_; }
  int Magassag() const { return magassag_; }
  const Ablak& AktAblak() const { return ablak_; }
  int X() const { return x_; }  // cursor column, screen coordinates
  int Y() const { return y_; }  // cursor row, screen coordinates
  Attr Attributum() const { return attr_; }
  // 1-based screen coordinates; must lie on the screen.
  const Cella& Cel(int x, int y) const { return cellak_[Index(x, y)]; }

  // Refused (false, nothing changes) unless 1 <= x1 <= x2 <= width and 1 <= y1 <= y2 <= height;
  // otherwise the cursor goes to the window's top-left cell.
  bool AblakBeallit(int x1, int y1, int x2, int y2);
  void HatterSzin(int c);   // bits 4-6 take c's low three bits
  void SzovegSzin(int c);   // bits 0-3 and 7 take those of c
  void Torol();             // window blank in the current attribute, cursor top-left

  // Writes by the console rules: LF down keeping the column, CR to the left edge, BS one left
  // (never past the edge), BEL nothing; any other character is a cell. Past the right edge the
  // cursor goes to the next row's left edge at once; below the bottom the window scrolls.
  void Ir(std::u32string_view szoveg);
  // One character as a cell whatever its code (echo of typed controls), with the same wrap.
  void IrGepelt(char32_t k);
  // Erases the cell before the cursor, stepping back over a wrap to the row above; used by line
  // editing, which never erases more than it echoed.
  void Visszatorol();

  // Change tracking for the renderer: rows written or cleared since the last Atvesz, and the
  // scrolls in the order they happened (rows marked dirty are those after all the scrolls).
  bool Piszkos(int y) const { return piszkos_[static_cast<std::size_t>(y - 1)] != 0; }
  const std::vector<Gorgetes>& Gorgetesek() const { return gorgetesek_; }
  // At least this size from now on, for a terminal that grew: the cells, window, cursor and
  // attribute stay, the new cells are blanks in KezdoAttr, every row is to be compared again.
  // A side never shrinks.
  void Novel(int szelesseg, int magassag);

  void Atvesz();  // the renderer has taken the changes: forget them
  void MindPiszkos();  // every row to be compared again (after a full repaint)

 private:
  std::size_t Index(int x, int y) const {
    return RacsIndex(szelesseg_, x, sorok_[static_cast<std::size_t>(y - 1)] + 1);
  }
  Cella& Hely(int x, int y) { return cellak_[Index(x, y)]; }
  void Sorlepes();  // one row down, scrolling at the window's bottom
  void Gorget();
  void Jelol(int y) { piszkos_[static_cast<std::size_t>(y - 1)] = 1; }

  int szelesseg_;
  int magassag_;
  Ablak ablak_;
  int x_ = 1;
  int y_ = 1;
  Attr attr_ = KezdoAttr;
  std::vector<Cella> cellak_;
  // Screen row y is stored at row sorok_[y - 1] of cellak_: a scroll of whole rows moves these
  // numbers, not the cells.
  std::vector<int> sorok_;
  std::vector<char> piszkos_;  // one flag a row (not vector<bool>: a scroll moves them)
  std::vector<Gorgetes> gorgetesek_;
};

}  // namespace konzol

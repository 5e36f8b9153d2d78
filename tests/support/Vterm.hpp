// A real terminal emulator (libvterm) for tests that judge bytes by what a screen shows.
#pragma once
#ifdef TOMB_VTERM
#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

namespace teszt {

inline constexpr int Alapszin = -1;  // the terminal's default colour, never set by SGR

class Vterm {
 public:
  Vterm(int szelesseg, int magassag);
  ~Vterm();
  Vterm(const Vterm&) = delete;
  Vterm& operator=(const Vterm&) = delete;

  int Szelesseg() const { return szelesseg_; }
  int Magassag() const { return magassag_; }

  void Bemenet(std::string_view bajtok);

  // 1-based. A cell's characters: the base and any combining marks ("" right of a wide one).
  std::u32string Cella(int x, int y) const;
  int CellaSzelesseg(int x, int y) const;
  // The row's cells as UTF-8, one character per cell, trailing blanks kept.
  std::string Sor(int y) const;
  // Colours in PC order: foreground 0-15, background 0-7 and 8-15 for the bright ones;
  // Alapszin for the terminal's default.
  int Eloter(int x, int y) const;
  int Hatter(int x, int y) const;
  int X() const;  // the cursor
  int Y() const;

 private:
  int szelesseg_;
  int magassag_;
  VTerm* vt_;
  VTermScreen* kepernyo_;
};

}  // namespace teszt
#endif

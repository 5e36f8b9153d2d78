// The libvterm wrapper: cells read back with colours mapped to the PC order.
#ifdef TOMB_VTERM
#include "Vterm.hpp"

#include <vterm.h>

#include "console/Utf8.hpp"

namespace teszt {

namespace {

// ANSI order to PC order (and back): blue and red trade places; brightness stays.
int PcSzin(int ansi) { return (ansi & 8) | ((ansi & 1) << 2) | (ansi & 2) | ((ansi >> 2) & 1); }

VTermScreenCell Leker(VTermScreen* s, int x, int y) {
  VTermScreenCell c{};
  vterm_screen_get_cell(s, VTermPos{y - 1, x - 1}, &c);
  return c;
}

// Only indexed colours are PC colours; a renderer that sent 256-colour or RGB SGR gets -2.
int Szin(const VTermColor& szin, bool alap) {
  if (alap) return Alapszin;
  if (VTERM_COLOR_IS_INDEXED(&szin) && szin.indexed.idx < 16) return PcSzin(szin.indexed.idx);
  return -2;
}

}  // namespace

Vterm::Vterm(int szelesseg, int magassag)
    : szelesseg_(szelesseg), magassag_(magassag), vt_(vterm_new(magassag, szelesseg)) {
  vterm_set_utf8(vt_, 1);
  kepernyo_ = vterm_obtain_screen(vt_);
  vterm_screen_reset(kepernyo_, 1);
}

Vterm::~Vterm() { vterm_free(vt_); }

void Vterm::Bemenet(std::string_view bajtok) { vterm_input_write(vt_, bajtok.data(), bajtok.size()); }

std::u32string Vterm::Cella(int x, int y) const {
  const VTermScreenCell c = Leker(kepernyo_, x, y);
  std::u32string ki;
  if (c.chars[0] == 0xFFFFFFFFu) return ki;
  if (c.chars[0] == 0) return U" ";
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i) ki.push_back(c.chars[i]);
  return ki;
}

int Vterm::CellaSzelesseg(int x, int y) const { return Leker(kepernyo_, x, y).width; }

std::string Vterm::Sor(int y) const {
  std::u32string sor;
  for (int x = 1; x <= szelesseg_; ++x) sor += Cella(x, y);
  return konzol::Kodol(sor);
}

int Vterm::Eloter(int x, int y) const {
  const VTermScreenCell c = Leker(kepernyo_, x, y);
  return Szin(c.fg, VTERM_COLOR_IS_DEFAULT_FG(&c.fg));
}

int Vterm::Hatter(int x, int y) const {
  const VTermScreenCell c = Leker(kepernyo_, x, y);
  return Szin(c.bg, VTERM_COLOR_IS_DEFAULT_BG(&c.bg));
}

int Vterm::X() const {
  VTermPos p;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &p);
  return p.col + 1;
}

int Vterm::Y() const {
  VTermPos p;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &p);
  return p.row + 1;
}

}  // namespace teszt
#endif

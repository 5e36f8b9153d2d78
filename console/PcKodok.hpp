// The PC keyboard's extended codes: each key with no character of its own and what it gives plain
// and with Shift, Ctrl and Alt, and the typing keys of the US layout with their Alt codes. One
// table for every device. Pure data, touches nothing.
#pragma once
#include <cstdint>

namespace konzol::pc {

// Modifiers, as xterm adds them up in its parameter (1 + the sum).
inline constexpr unsigned Shift = 1, Alt = 2, Ctrl = 4;

// The keys that give an extended code in some chord, the typing keys aside.
enum class Gomb : std::uint8_t {
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Fel, Le, Balra, Jobbra, Home, End, PgUp, PgDn, Ins, Del,
  Kozep,  // the keypad's 5 with NumLock off
  KpPer, KpSzor, KpMinusz, KpPlusz, KpEnter,
  Esc, Tab, Backspace, Enter, PrtSc,
  Db
};

constexpr Gomb Fgomb(int n) { return static_cast<Gomb>(static_cast<int>(Gomb::F1) + n - 1); }  // F1..F12

// A key's extended code with mod; 0 when it gives none. A chord the PC has no code for takes
// its strongest modifier, Alt over Ctrl over Shift, the order in which the PC's keyboard handler
// looks at them: Ctrl+Shift+F1 is Ctrl+F1, Ctrl+Alt+Up is Alt+Up.
std::uint8_t Kod(Gomb g, unsigned mod);
// The character a key types when it gives no code (Ctrl+Enter LF, Backspace BS); 0 for none.
char32_t Karakter(Gomb g, unsigned mod);

// Alt with the typing key that types c on the US layout, with or without Shift (a, A, 1, !);
// 0 when no typing key types c. A control character counts as its letter (Ctrl+A as A).
std::uint8_t AltKod(char32_t c);
// Alt with the typing key of a scan code; 0 for none.
std::uint8_t AltKodScan(std::uint16_t scan);
// What Shift makes of the character of a typing key (a -> A, 4 -> $); others stay.
char32_t Shifttel(char32_t c);
// What Ctrl makes of the character of a typing key: a letter's control character, Ctrl+[ ESC,
// Ctrl+6 RS...; 0 when the PC gives nothing. Ctrl+2 is NUL, which is the code CtrlKetto.
char32_t Ctrllal(char32_t c);
inline constexpr std::uint8_t CtrlKetto = 3;

// Alt with a key the PC has no Alt code for (Alt+á, Alt with the keypad's centre): a code no PC
// key gives, so that a key wait still ends and nothing is typed.
inline constexpr std::uint8_t AltMas = 167;

}  // namespace konzol::pc

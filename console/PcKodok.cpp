// The PC's own table of extended codes, by key and modifier, and the US layout's typing keys.
#include "console/PcKodok.hpp"

#include <array>
#include <string_view>

namespace konzol::pc {

namespace {

// A key's codes, plain and with Shift, Ctrl or Alt (0: none).
struct Kodok {
  // The initialisers in KodTabla are positional, so this order must stay as it is.
  std::uint8_t sima, shift, ctrl, alt;
};

constexpr std::size_t Hely(Gomb g) { return static_cast<std::size_t>(g); }

// Starts value-initialised, so a key with no row, or a chord written as 0, reads as "no code".
constexpr std::array<Kodok, Hely(Gomb::Db)> KodTabla() {
  std::array<Kodok, Hely(Gomb::Db)> t{};
  for (int i = 0; i < 10; ++i) {
    const auto u = static_cast<std::uint8_t>(i);
    // The four runs are consecutive for F1 to F10 only: F1 gives 59, 84, 94, 104 and F10 gives 68,
    // 93, 103, 113. F11 and F12 lie outside them and get their own rows.
    t[Hely(Fgomb(i + 1))] = {static_cast<std::uint8_t>(59 + u), static_cast<std::uint8_t>(84 + u),
                             static_cast<std::uint8_t>(94 + u), static_cast<std::uint8_t>(104 + u)};
  }
  t[Hely(Gomb::F11)] = {133, 135, 137, 139};
  t[Hely(Gomb::F12)] = {134, 136, 138, 140};
  // Shift with a grey key gives its plain code.
  t[Hely(Gomb::Fel)] = {72, 72, 141, 152};
  t[Hely(Gomb::Le)] = {80, 80, 145, 160};
  t[Hely(Gomb::Balra)] = {75, 75, 115, 155};
  t[Hely(Gomb::Jobbra)] = {77, 77, 116, 157};
  t[Hely(Gomb::Home)] = {71, 71, 119, 151};
  t[Hely(Gomb::End)] = {79, 79, 117, 159};
  t[Hely(Gomb::PgUp)] = {73, 73, 132, 153};
  t[Hely(Gomb::PgDn)] = {81, 81, 118, 161};
  t[Hely(Gomb::Ins)] = {82, 82, 146, 162};
  t[Hely(Gomb::Del)] = {83, 83, 147, 163};
  t[Hely(Gomb::Kozep)] = {76, 76, 143, 0};  // Alt with a keypad digit makes a character code
  // The keypad's operators type their character, but with Ctrl or Alt.
  t[Hely(Gomb::KpPer)] = {0, 0, 149, 164};
  t[Hely(Gomb::KpSzor)] = {0, 0, 150, 55};
  t[Hely(Gomb::KpMinusz)] = {0, 0, 142, 74};
  t[Hely(Gomb::KpPlusz)] = {0, 0, 144, 78};
  t[Hely(Gomb::KpEnter)] = {0, 0, 0, 166};
  t[Hely(Gomb::Esc)] = {0, 0, 0, 1};
  // Plain Tab stays 0 because it types a character, which Karakter supplies; Shift+Tab has none,
  // so its code stands here.
  t[Hely(Gomb::Tab)] = {0, 15, 148, 165};
  t[Hely(Gomb::Backspace)] = {0, 0, 0, 14};
  t[Hely(Gomb::Enter)] = {0, 0, 0, 28};
  t[Hely(Gomb::PrtSc)] = {0, 0, 114, 0};
  return t;
}
constexpr std::array<Kodok, Hely(Gomb::Db)> Tabla = KodTabla();

// The typing keys of the US layout by scan code: the character plain and with Shift.
struct Irogomb {
  std::uint8_t scan;
  char32_t sima, shifttel;
};

// No character occurs twice, so a search by character has at most one match. Space has no row, so
// AltKod gives 0 for it.
constexpr Irogomb Irogombok[] = {
    {2, U'1', U'!'},  {3, U'2', U'@'},  {4, U'3', U'#'},  {5, U'4', U'$'},   {6, U'5', U'%'},
    {7, U'6', U'^'},  {8, U'7', U'&'},  {9, U'8', U'*'},  {10, U'9', U'('},  {11, U'0', U')'},
    {12, U'-', U'_'}, {13, U'=', U'+'}, {16, U'q', U'Q'}, {17, U'w', U'W'},  {18, U'e', U'E'},
    {19, U'r', U'R'}, {20, U't', U'T'}, {21, U'y', U'Y'}, {22, U'u', U'U'},  {23, U'i', U'I'},
    {24, U'o', U'O'}, {25, U'p', U'P'}, {26, U'[', U'{'}, {27, U']', U'}'},  {30, U'a', U'A'},
    {31, U's', U'S'}, {32, U'd', U'D'}, {33, U'f', U'F'}, {34, U'g', U'G'},  {35, U'h', U'H'},
    {36, U'j', U'J'}, {37, U'k', U'K'}, {38, U'l', U'L'}, {39, U';', U':'},  {40, U'\'', U'"'},
    {41, U'`', U'~'}, {43, U'\\', U'|'}, {44, U'z', U'Z'}, {45, U'x', U'X'}, {46, U'c', U'C'},
    {47, U'v', U'V'}, {48, U'b', U'B'}, {49, U'n', U'N'}, {50, U'm', U'M'},  {51, U',', U'<'},
    {52, U'.', U'>'}, {53, U'/', U'?'},
};

// Matches either column, so a and A find the same row; null when no row has c.
const Irogomb* Keres(char32_t c) {
  for (const Irogomb& g : Irogombok) {
    if (g.sima == c || g.shifttel == c) return &g;
  }
  return nullptr;
}

}  // namespace

std::uint8_t Kod(Gomb g, unsigned mod) {
  // Db is the table's size, so it and anything above would index past the end.
  if (g >= Gomb::Db) return 0;
  const Kodok& k = Tabla[Hely(g)];
  // The first modifier found decides, even when its code is 0: Ctrl+Alt with Kozep gives 0, not
  // the 143 of Ctrl.
  if (mod & Alt) return k.alt;
  if (mod & Ctrl) return k.ctrl;
  if (mod & Shift) return k.shift;
  return k.sima;
}

// Doesn't check for a code: Ctrl with KpPer still gives '/' here though Kod gives 149, so Kod has
// to be asked first.
char32_t Karakter(Gomb g, unsigned mod) {
  const bool ctrl = (mod & Ctrl) != 0;
  switch (g) {
    case Gomb::KpPer: return U'/';
    case Gomb::KpSzor: return U'*';
    case Gomb::KpMinusz: return U'-';
    case Gomb::KpPlusz: return U'+';
    case Gomb::KpEnter: case Gomb::Enter: return ctrl ? U'\n' : U'\r';
    case Gomb::Esc: return 27;
    case Gomb::Tab: return U'\t';
    case Gomb::Backspace: return ctrl ? 0x7F : U'\b';
    default: return 0;
  }
}

std::uint8_t AltKodScan(std::uint16_t scan) {
  for (const Irogomb& g : Irogombok) {
    // Scan codes 2 to 13 become 120 to 131; the letter and punctuation rows from 16 up are their
    // own code, so A gives 30.
    if (g.scan == scan) return static_cast<std::uint8_t>(scan <= 13 ? scan + 118 : scan);  // 1..= from 120
  }
  return 0;
}

std::uint8_t AltKod(char32_t c) {
  // 1 becomes 'A', found in the shifted column, scan code 30.
  if (c < 0x20) c += 0x40;  // Alt outranks Ctrl: Alt with Ctrl+A is Alt+A
  const Irogomb* g = Keres(c);
  return g != nullptr ? AltKodScan(g->scan) : 0;
}

char32_t Shifttel(char32_t c) {
  for (const Irogomb& g : Irogombok) {
    // Only the plain column is compared, so a character already shifted, such as 'A' or '!', comes
    // back unchanged.
    if (g.sima == c) return g.shifttel;
  }
  return c;
}

char32_t Ctrllal(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - U'a' + 1;
  if (c >= U'A' && c <= U'Z') return c - U'A' + 1;
  // Both characters of a key are listed, so Shift makes no difference. '2' and '@' fall to 0 like
  // keys that give nothing; a caller must tell them apart itself.
  switch (c) {
    case U'[': case U'{': return 27;
    case U'\\': case U'|': return 28;
    case U']': case U'}': return 29;
    case U'6': case U'^': return 30;
    case U'-': case U'_': return 31;
    case U' ': return U' ';
    default: return 0;
  }
}

}  // namespace konzol::pc

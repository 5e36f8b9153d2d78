// Key sequences: where one ends, its parameters, and the key that each form names.
#include "console/Sorozatok.hpp"

#include <algorithm>

#include "console/BajtOsztaly.hpp"

namespace konzol::sorozat {

namespace {

using pc::Gomb;
constexpr unsigned Shift = pc::Shift, Alt = pc::Alt, Ctrl = pc::Ctrl;

constexpr long ErtekHatar = 10'000'000;  // a parameter stops growing here: no key number is longer

using bajt::Bajt;
using bajt::Nyomtathato;
using bajt::Szamjegy;
using bajt::Torzs;
using bajt::Zaro;

Olvasat Kesz(std::size_t n, std::optional<Leutes> j) { return {Allapot::Kesz, n, j}; }
Olvasat Rossz(std::size_t n) { return {Allapot::Rossz, n, std::nullopt}; }
Olvasat Varakozik() { return {Allapot::Varakozik, 0, std::nullopt}; }

// The VT220 "~" keys by their number (rxvt ends the same numbers in "$", "^" or "@").
std::optional<Leutes> TildeLeutes(long n) {
  switch (n) {
    case 1: case 7: return GombLeutes(Gomb::Home);
    case 4: case 8: return GombLeutes(Gomb::End);
    case 2: return GombLeutes(Gomb::Ins);
    case 3: return GombLeutes(Gomb::Del);
    case 5: return GombLeutes(Gomb::PgUp);
    case 6: return GombLeutes(Gomb::PgDn);
    case 23: return GombLeutes(Gomb::F11);
    case 24: return GombLeutes(Gomb::F12);
    default: break;
  }
  const auto f = [](long k) { return pc::Fgomb(static_cast<int>(k)); };
  if (n >= 11 && n <= 15) return GombLeutes(f(n - 10));
  if (n >= 17 && n <= 21) return GombLeutes(f(n - 11));  // 16 is a gap in the numbering
  // F13-F20 (gaps at 27 and 30): the ten-key layouts of the VT220, the Linux console and rxvt
  // send them for Shift+F3..F10, having given F11 and F12 to Shift+F1 and F2.
  if (n == 25 || n == 26) return GombLeutes(f(n - 22), Shift);
  if (n == 28 || n == 29) return GombLeutes(f(n - 23), Shift);
  if (n >= 31 && n <= 34) return GombLeutes(f(n - 24), Shift);
  return std::nullopt;
}

// Final letters that CSI and SS3 share. rxvt's lower case arrows are Shift ones after CSI and
// Ctrl ones after SS3.
std::optional<Leutes> BetuLeutes(unsigned char c, bool csi) {
  switch (c) {
    case 'A': return GombLeutes(Gomb::Fel);
    case 'B': return GombLeutes(Gomb::Le);
    case 'C': return GombLeutes(Gomb::Jobbra);
    case 'D': return GombLeutes(Gomb::Balra);
    case 'a': return GombLeutes(Gomb::Fel, csi ? Shift : Ctrl);
    case 'b': return GombLeutes(Gomb::Le, csi ? Shift : Ctrl);
    case 'c': return GombLeutes(Gomb::Jobbra, csi ? Shift : Ctrl);
    case 'd': return GombLeutes(Gomb::Balra, csi ? Shift : Ctrl);
    case 'H': return GombLeutes(Gomb::Home);
    case 'F': return GombLeutes(Gomb::End);
    case 'E': case 'G': return GombLeutes(Gomb::Kozep);
    case 'P': case 'Q': case 'R': case 'S': return GombLeutes(pc::Fgomb(c - 'P' + 1));
    default: return std::nullopt;
  }
}

// A keypad digit (or its full stop) with modifiers. NumLock gives the character; Shift or Ctrl
// the key it stands for without NumLock, as a PC does; Alt the digit, as Alt with the digit row
// (a PC would make a character code of the digits).
Leutes KeypadSzam(char32_t kar, unsigned mod) {
  static constexpr Gomb helyett[] = {Gomb::Ins, Gomb::End,    Gomb::Le,   Gomb::PgDn, Gomb::Balra,
                                     Gomb::Kozep, Gomb::Jobbra, Gomb::Home, Gomb::Fel, Gomb::PgUp};
  if ((mod & Alt) != 0 || (mod & (Shift | Ctrl)) == 0) return KarLeutes(kar, mod);
  const Gomb g = kar == U'.' ? Gomb::Del : helyett[kar - U'0'];
  return GombLeutes(g, mod & Ctrl);
}

// The numeric keypad in application mode (SS3 and a letter), with its modifier if any.
std::optional<Leutes> KeypadLeutes(unsigned char c, unsigned mod) {
  if (c >= 'p' && c <= 'y') return KeypadSzam(U'0' + (c - 'p'), mod);
  switch (c) {
    case 'j': return GombLeutes(Gomb::KpSzor, mod);
    case 'k': return GombLeutes(Gomb::KpPlusz, mod);
    case 'l': return KarLeutes(U',', mod);
    case 'm': return GombLeutes(Gomb::KpMinusz, mod);
    case 'n': return KeypadSzam(U'.', mod);
    case 'o': return GombLeutes(Gomb::KpPer, mod);
    case 'X': return KarLeutes(U'=', mod);
    case 'M': return GombLeutes(Gomb::KpEnter, mod);
    default: return std::nullopt;
  }
}

// kitty's numbers of the keys with no character (57344 and on, Unicode's private use area).
std::optional<Leutes> KittyLeutes(long n, unsigned mod) {
  if (n >= 57399 && n <= 57408) return KeypadSzam(static_cast<char32_t>(U'0' + (n - 57399)), mod);
  static constexpr Gomb keypad[] = {Gomb::Balra, Gomb::Jobbra, Gomb::Fel,  Gomb::Le,  Gomb::PgUp,
                                    Gomb::PgDn,  Gomb::Home,   Gomb::End,  Gomb::Ins, Gomb::Del,
                                    Gomb::Kozep};
  if (n >= 57417 && n <= 57427) return GombLeutes(keypad[n - 57417], mod);
  // F13-F24: Shift with F1-F12, as X and terminfo number them (kf13 is Shift+F1).
  if (n >= 57376 && n <= 57387) return GombLeutes(pc::Fgomb(static_cast<int>(n - 57375)), mod | Shift);
  switch (n) {
    case 57409: return KeypadSzam(U'.', mod);
    case 57410: return GombLeutes(Gomb::KpPer, mod);
    case 57411: return GombLeutes(Gomb::KpSzor, mod);
    case 57412: return GombLeutes(Gomb::KpMinusz, mod);
    case 57413: return GombLeutes(Gomb::KpPlusz, mod);
    case 57414: return GombLeutes(Gomb::KpEnter, mod);
    case 57415: return KarLeutes(U'=', mod);
    case 57416: return KarLeutes(U',', mod);
    case 57361: return GombLeutes(Gomb::PrtSc, mod);
    default: return std::nullopt;  // lock keys, Pause, Menu, media keys, the modifiers alone
  }
}

// A number that is a printable character: no control, no surrogate, inside Unicode.
bool Karakter(long n) {
  return n >= 0x20 && n <= 0x10FFFF && !(n >= 0x7F && n < 0xA0) && !(n >= 0xD800 && n <= 0xDFFF);
}

// A key by its number in CSI u and in xterm's CSI 27 ; m ; n ~: a character, or one of the
// numbers of the keys that have one in the legacy encoding. shifttel: the key's character with
// Shift, when the terminal tells it.
std::optional<Leutes> SzamLeutes(long n, unsigned mod, long shifttel) {
  switch (n) {
    case 27: return GombLeutes(Gomb::Esc, mod);
    case 13: return GombLeutes(Gomb::Enter, mod);
    case 9: return GombLeutes(Gomb::Tab, mod);
    case 127: case 8: return GombLeutes(Gomb::Backspace, mod);
    default: break;
  }
  if (n >= 57344 && n <= 63743) return KittyLeutes(n, mod);
  if (!Karakter(n)) return std::nullopt;
  Leutes j = KarLeutes(static_cast<char32_t>(n), mod);
  if ((mod & Shift) != 0 && Karakter(shifttel)) j.kar = static_cast<char32_t>(shifttel);
  return j;
}

// The protocol's own forms: what they name came as one sequence, whatever it types.
std::optional<Leutes> Protokollbol(std::optional<Leutes> j) {
  if (j) j->protokoll = true;
  return j;
}

bool Elengedes(const Sorozat& s, std::size_t modHely) { return s.Ertek(modHely, 1) == 3; }

// A letter's modifier: its second parameter (CSI 1;5C), or its only one (SS3 5C); none for a
// key released.
std::optional<unsigned> BetuMod(const Sorozat& s) {
  const std::size_t modHely = s.db >= 2 ? 1 : 0;
  if (Elengedes(s, modHely)) return std::nullopt;
  return Modok(s.Ertek(modHely));
}

// The forms, each by its final byte.

// An Alt chord names a place on the keyboard, as the PC's scan code does: where the terminal
// reports the key's place on the PC's own layout (kitty's base layout key), that key's
// character stands for it (Alt+z on a German or Hungarian layout is the US layout's y).
std::optional<Leutes> Helyerol(std::optional<Leutes> j, long alap) {
  if (j && !j->gombos && (j->mod & Alt) != 0 && Karakter(alap)) j->kar = static_cast<char32_t>(alap);
  return j;
}

// CSI u: the keyboard protocol's key number, its modifier, its Shift character and its key on
// the base layout.
std::optional<Leutes> CsiU(const Sorozat& s) {
  if (s.db == 0 || Elengedes(s, 1)) return std::nullopt;
  const unsigned mod = Modok(s.Ertek(1));
  return Protokollbol(Helyerol(SzamLeutes(s.Ertek(0), mod, s.Ertek(0, 1)), s.Ertek(0, 2)));
}

// xterm's CSI n;m ~, and its modifyOtherKeys CSI 27;m;n ~.
std::optional<Leutes> Tilde(const Sorozat& s) {
  if (s.db >= 3 && s.Ertek(0) == 27) return Protokollbol(SzamLeutes(s.Ertek(2), Modok(s.Ertek(1)), 0));
  if (Elengedes(s, 1)) return std::nullopt;
  auto j = TildeLeutes(s.Ertek(0));
  if (j) j->mod |= Modok(s.Ertek(1));
  return j;
}

// rxvt's ends of the same numbers: "$" Shift, "^" Ctrl, "@" Ctrl+Shift.
template <unsigned Mod>
std::optional<Leutes> Rxvt(const Sorozat& s) {
  auto j = TildeLeutes(s.Ertek(0));
  if (j) j->mod |= Mod;
  return j;
}

std::optional<Leutes> ShiftTab(const Sorozat& s) {
  const auto mod = BetuMod(s);
  if (!mod) return std::nullopt;
  return GombLeutes(Gomb::Tab, Shift | *mod);
}

template <bool Csi>
std::optional<Leutes> Betu(const Sorozat& s) {
  const auto mod = BetuMod(s);
  if (!mod) return std::nullopt;
  auto j = BetuLeutes(s.zaro, Csi);
  if (j) j->mod |= *mod;
  return j;
}

std::optional<Leutes> Keypad(const Sorozat& s) {
  const auto mod = BetuMod(s);
  if (!mod) return std::nullopt;
  return KeypadLeutes(s.zaro, *mod);
}

// What each final byte names after CSI and after SS3; none where it names no key.
using Ertelmezo = std::optional<Leutes> (*)(const Sorozat&);
struct Forma {
  Ertelmezo csi = nullptr;
  Ertelmezo ss3 = Keypad;  // the keypad in application mode, whatever it does not know
};

constexpr std::array<Forma, 128> Formak() {
  std::array<Forma, 128> t{};
  for (const unsigned char c : std::string_view("ABCDabcdHFEGPQRS")) t[c] = {Betu<true>, Betu<false>};
  t['u'].csi = CsiU;
  t['~'].csi = Tilde;
  t['$'].csi = Rxvt<Shift>;
  t['^'].csi = Rxvt<Ctrl>;
  t['@'].csi = Rxvt<Ctrl | Shift>;
  t['Z'].csi = ShiftTab;
  return t;
}
constexpr std::array<Forma, 128> FormaTabla = Formak();

}  // namespace

unsigned Modok(long m) {
  if (m < 2) return 0;
  const auto bitek = static_cast<unsigned long>(m - 1);
  unsigned ki = static_cast<unsigned>(bitek & (Shift | Alt | Ctrl));
  if ((bitek & (8 | 32)) != 0) ki |= Alt;  // xterm's Meta, kitty's Super and Meta
  return ki;
}

Sorozat Elemez(std::string_view torzs, unsigned char zaro, bool csi) {
  Sorozat s;
  s.csi = csi;
  s.zaro = zaro;
  if (torzs.empty()) return s;
  s.db = 1;
  std::size_t resz = 0;
  for (const char ch : torzs) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ';') {
      ++s.db;
      resz = 0;
    } else if (c == ':') {
      ++resz;
    } else if (!Szamjegy(c)) {
      s.jelzett = true;
    } else if (s.db <= s.p.size() && resz < s.p[0].resz.size()) {
      long& v = s.p[s.db - 1].resz[resz];
      if (v < ErtekHatar) v = v * 10 + (c - '0');
    }
  }
  s.db = std::min(s.db, s.p.size());
  return s;
}

std::optional<Leutes> Jelentes(const Sorozat& s) {
  if (s.jelzett || s.zaro >= FormaTabla.size()) return std::nullopt;
  const Forma& f = FormaTabla[s.zaro];
  const Ertelmezo e = s.csi ? f.csi : f.ss3;
  return e != nullptr ? e(s) : std::nullopt;
}

Olvasat Olvas(std::string_view b) {
  const bool csi = b[1] == '[';
  std::size_t i = 2;
  if (csi && i < b.size() && b[i] == '[') {  // Linux console F1-F5: ESC [ [ A..E
    if (b.size() < 4) return Varakozik();
    const unsigned char c = Bajt(b, 3);
    if (!Nyomtathato(c)) return Rossz(3);
    if (c >= 'A' && c <= 'E') return Kesz(4, GombLeutes(pc::Fgomb(c - 'A' + 1)));
    return Kesz(4, std::nullopt);
  }
  bool csakSzam = true;  // a body of digits only ends in rxvt's "$" as in a final byte
  for (; i < b.size(); ++i) {
    const unsigned char c = Bajt(b, i);
    if (Zaro(c) || (csi && c == '$' && csakSzam && i > 2)) {
      return Kesz(i + 1, Jelentes(Elemez(b.substr(2, i - 2), c, csi)));
    }
    if (!Torzs(c)) return Rossz(i);  // cannot continue: drop what came, decode c afresh
    if (i + 1 >= Hatar) return {Allapot::Tulhosszu, i + 1, std::nullopt};
    csakSzam = csakSzam && Szamjegy(c);
  }
  return Varakozik();
}

}  // namespace konzol::sorozat

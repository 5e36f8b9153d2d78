// The PC chords of the 144 codes, and the terminals' encodings of them: xterm's ctlseqs (the
// PC-style function keys, modifyOtherKeys, the 8-bit Alt of eightBitInput), kitty's keyboard
// protocol page, tmux's and GNU screen's key tables; checked against Debian's xterm 379 and
// kitty under Xvfb (xdotool), and tmux 3.3 and GNU screen 4.9 (tmux send-keys).
#include "support/PcAkkordok.hpp"

namespace teszt {

namespace {

using F = KulcsFajta;

Kulcs Betu(char c, std::uint16_t scan) {
  const auto nagy = static_cast<char16_t>(c - 'a' + 'A');
  return {"letter", F::Iro, nagy, scan, false, static_cast<char16_t>(c), nagy,
          static_cast<char16_t>(c - 'a' + 1), c, 'u', 0};
}
Kulcs Jel(char c, char shifttel, std::uint16_t scan) {
  return {"typing key", F::Iro, 0, scan, false, static_cast<char16_t>(c), static_cast<char16_t>(shifttel), 0, c, 'u', 0};
}
Kulcs Fk(int n) {
  const auto scan = static_cast<std::uint16_t>(n <= 10 ? 58 + n : 76 + n);
  return {"F key", F::Fkulcs, static_cast<std::uint16_t>(0x6F + n), scan, false, 0, 0, 0, n, 0, 0};
}
Kulcs Kurzor(const char* nev, std::uint16_t vk, std::uint16_t scan, long szam, char zaro) {
  return {nev, F::Kurzor, vk, scan, true, 0, 0, 0, szam, zaro, 0};
}
Kulcs KpJel(const char* nev, std::uint16_t vk, std::uint16_t scan, bool bov, char kar, long kitty, char ss3) {
  return {nev, F::KpJel, vk, scan, bov, static_cast<char16_t>(kar), static_cast<char16_t>(kar), 0, kitty, 'u', ss3};
}

const Kulcs Esc{"Esc", F::Esc, 0x1B, 1, false, 27, 27, 27, 27, 'u', 0};
const Kulcs Tab{"Tab", F::Tab, 0x09, 15, false, '\t', '\t', '\t', 9, 'u', 0};
const Kulcs Backspace{"Backspace", F::Backspace, 0x08, 14, false, '\b', '\b', 0x7F, 127, 'u', 0};
const Kulcs Enter{"Enter", F::Enter, 0x0D, 28, false, '\r', '\r', '\n', 13, 'u', 0};
const Kulcs KpEnter{"keypad Enter", F::KpEnter, 0x0D, 28, true, '\r', '\r', '\n', 57414, 'u', 'M'};
const Kulcs KpPer = KpJel("keypad /", 0x6F, 53, true, '/', 57410, 'o');
const Kulcs KpSzor = KpJel("keypad *", 0x6A, 55, false, '*', 57411, 'j');
const Kulcs KpMinusz = KpJel("keypad -", 0x6D, 74, false, '-', 57412, 'm');
const Kulcs KpPlusz = KpJel("keypad +", 0x6B, 78, false, '+', 57413, 'k');
const Kulcs Kozep{"keypad 5, NumLock off", F::Kozep, 0x0C, 76, false, 0, 0, 0, 57427, 'u', 'E'};
const Kulcs PrtSc{"PrtSc", F::PrtSc, 0x2C, 55, true, 0, 0, 0, 57361, 'u', 0};
const Kulcs Ketto{"2", F::Ketto, '2', 3, false, '2', '@', 0, '2', 'u', 0};
const Kulcs Home = Kurzor("Home", 0x24, 71, 1, 'H');
const Kulcs Fel = Kurzor("Up", 0x26, 72, 1, 'A');
const Kulcs PgUp = Kurzor("PgUp", 0x21, 73, 5, '~');
const Kulcs Balra = Kurzor("Left", 0x25, 75, 1, 'D');
const Kulcs Jobbra = Kurzor("Right", 0x27, 77, 1, 'C');
const Kulcs End = Kurzor("End", 0x23, 79, 1, 'F');
const Kulcs Le = Kurzor("Down", 0x28, 80, 1, 'B');
const Kulcs PgDn = Kurzor("PgDn", 0x22, 81, 6, '~');
const Kulcs Ins = Kurzor("Ins", 0x2D, 82, 2, '~');
const Kulcs Del = Kurzor("Del", 0x2E, 83, 3, '~');

std::vector<Akkord> Osszeallit() {
  std::vector<Akkord> t = {
      {1, Esc, A}, {3, Ketto, C}, {14, Backspace, A}, {15, Tab, S}, {26, Jel('[', '{', 26), A},
      {27, Jel(']', '}', 27), A}, {28, Enter, A}, {39, Jel(';', ':', 39), A}, {40, Jel('\'', '"', 40), A},
      {41, Jel('`', '~', 41), A}, {43, Jel('\\', '|', 43), A}, {51, Jel(',', '<', 51), A},
      {52, Jel('.', '>', 52), A}, {53, Jel('/', '?', 53), A}, {55, KpSzor, A},
      {71, Home, 0}, {72, Fel, 0}, {73, PgUp, 0}, {74, KpMinusz, A}, {75, Balra, 0}, {76, Kozep, 0},
      {77, Jobbra, 0}, {78, KpPlusz, A}, {79, End, 0}, {80, Le, 0}, {81, PgDn, 0}, {82, Ins, 0},
      {83, Del, 0}, {114, PrtSc, C}, {115, Balra, C}, {116, Jobbra, C}, {117, End, C}, {118, PgDn, C},
      {119, Home, C}, {130, Jel('-', '_', 12), A}, {131, Jel('=', '+', 13), A}, {132, PgUp, C},
      {133, Fk(11), 0}, {134, Fk(12), 0}, {135, Fk(11), S}, {136, Fk(12), S},
      {137, Fk(11), C}, {138, Fk(12), C}, {139, Fk(11), A}, {140, Fk(12), A},
      {141, Fel, C}, {142, KpMinusz, C}, {143, Kozep, C}, {144, KpPlusz, C}, {145, Le, C},
      {146, Ins, C}, {147, Del, C}, {148, Tab, C}, {149, KpPer, C}, {150, KpSzor, C},
      {151, Home, A}, {152, Fel, A}, {153, PgUp, A}, {155, Balra, A}, {157, Jobbra, A},
      {159, End, A}, {160, Le, A}, {161, PgDn, A}, {162, Ins, A}, {163, Del, A}, {164, KpPer, A},
      {165, Tab, A}, {166, KpEnter, A},
  };
  const auto betuk = [&t](const char* sor, int scan) {
    for (const char* c = sor; *c != 0; ++c, ++scan) t.push_back({scan, Betu(*c, static_cast<std::uint16_t>(scan)), A});
  };
  betuk("qwertyuiop", 16);
  betuk("asdfghjkl", 30);
  betuk("zxcvbnm", 44);
  const char* szamok = "1234567890";
  const char* shifttel = "!@#$%^&*()";
  for (int i = 0; i < 10; ++i) t.push_back({120 + i, Jel(szamok[i], shifttel[i], static_cast<std::uint16_t>(2 + i)), A});
  for (int n = 1; n <= 10; ++n) {
    t.push_back({58 + n, Fk(n), 0});
    t.push_back({83 + n, Fk(n), S});
    t.push_back({93 + n, Fk(n), C});
    t.push_back({103 + n, Fk(n), A});
  }
  return t;
}

// ---- The encodings the terminals share ----

std::string Param(unsigned mod) { return std::to_string(1 + mod); }

// UTF-8 of one code point.
std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// The character a chord types on a US layout: Ctrl's control, Shift's capital, the key's own.
char32_t Gepelt(const Akkord& a) {
  const Kulcs& k = a.kulcs;
  if (a.mod & C) {
    if (k.fajta == F::Ketto) return 0;
    return k.ctrlKar;
  }
  return (a.mod & S) ? k.shiftKar : k.kar;
}

// xterm's PC-style function keys and cursor keys; alkalmazas: the cursor keys in application mode.
std::string XtermGomb(const Akkord& a, bool alkalmazas) {
  const Kulcs& k = a.kulcs;
  if (k.fajta == F::Fkulcs) {
    static constexpr int szam[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    if (k.szam <= 4) {
      const char betu = static_cast<char>('P' + k.szam - 1);
      return a.mod == 0 ? std::string("\033O") + betu : "\033[1;" + Param(a.mod) + betu;
    }
    const std::string n = std::to_string(szam[k.szam - 1]);
    return a.mod == 0 ? "\033[" + n + "~" : "\033[" + n + ";" + Param(a.mod) + "~";
  }
  if (k.zaro == '~') {
    const std::string n = std::to_string(k.szam);
    return a.mod == 0 ? "\033[" + n + "~" : "\033[" + n + ";" + Param(a.mod) + "~";
  }
  if (a.mod != 0) return "\033[1;" + Param(a.mod) + k.zaro;
  return std::string(alkalmazas ? "\033O" : "\033[") + k.zaro;
}

// Alt as eightBitInput sends it: the character with its eighth bit set, in UTF-8.
std::string NyolcBites(char32_t c) { return Utf8(c | 0x80); }

// ---- The terminals ----

std::optional<std::string> XtermAlap(const Akkord& a) {
  const Kulcs& k = a.kulcs;
  switch (k.fajta) {
    case F::Fkulcs: case F::Kurzor: return XtermGomb(a, false);
    case F::Kozep: return a.mod == 0 ? std::string("\033[E") : "\033[1;" + Param(a.mod) + "E";
    case F::PrtSc: return std::nullopt;  // xterm sends nothing for Print
    case F::KpJel: case F::KpEnter: return Utf8(k.kar);  // the numeric keypad loses Ctrl and Alt
    case F::Enter:
      if (a.mod & A) return std::nullopt;  // xterm keeps Alt+Enter for itself
      break;
    case F::Tab:
      if (a.mod & S) return std::string("\033[Z");
      break;
    default: break;
  }
  const char32_t c = Gepelt(a);
  if (a.mod & A) return NyolcBites(c);
  return Utf8(c);
}

std::optional<std::string> XtermBeallitva(const Akkord& a) {
  const Kulcs& k = a.kulcs;
  switch (k.fajta) {
    case F::Fkulcs: case F::Kurzor: return XtermGomb(a, true);
    case F::Kozep: return a.mod == 0 ? std::string("\033OE") : "\033[1;" + Param(a.mod) + "E";
    case F::PrtSc: return std::nullopt;
    case F::KpJel: case F::KpEnter:  // the keypad in application mode
      return a.mod == 0 ? std::string("\033O") + k.ss3 : "\033O" + Param(a.mod) + k.ss3;
    case F::Tab:
      if (a.mod == S) return std::string("\033[Z");
      break;
    case F::Enter:
      if (a.mod & A) return std::nullopt;  // xterm keeps Alt+Enter for itself
      break;
    default: break;
  }
  // modifyOtherKeys 2: every other key with a modifier as CSI 27 ; m ; code ~.
  if (a.mod == 0) return Utf8(k.kar);
  return "\033[27;" + Param(a.mod) + ";" + std::to_string(k.kar) + "~";
}

// kitty with its shortcuts cleared: by default it keeps Ctrl+Tab for its own tabs.
std::optional<std::string> Kitty(const Akkord& a) {
  const Kulcs& k = a.kulcs;
  if (k.fajta == F::Kozep) return a.mod == 0 ? std::string("\033[E") : "\033[1;" + Param(a.mod) + "E";
  if (k.fajta == F::Fkulcs || k.fajta == F::Kurzor) {
    if (k.fajta == F::Fkulcs && k.szam == 3) return a.mod == 0 ? std::string("\033[13~") : "\033[13;" + Param(a.mod) + "~";
    return XtermGomb(a, false);
  }
  const std::string n = std::to_string(k.szam);
  return a.mod == 0 ? "\033[" + n + "u" : "\033[" + n + ";" + Param(a.mod) + "u";
}

// tmux 3.3 and GNU screen 4.9 alike, as they hand keys to the program (tmux send-keys into a
// pane, and into GNU screen inside one): Alt as ESC before the key, the keypad in application
// mode, xterm's parameters on the cursor and function keys; nothing for Ctrl with the keypad,
// for Ctrl+Tab, PrtSc and the keypad's centre; Alt+Tab as ESC Tab, which the Linux console
// sends for Shift+Tab.
std::optional<std::string> Multiplexer(const Akkord& a) {
  const Kulcs& k = a.kulcs;
  const std::string alt = (a.mod & A) ? "\033" : "";
  switch (k.fajta) {
    case F::Fkulcs: case F::Kurzor:
      if (k.fajta == F::Kurzor && a.mod == 0 && (k.zaro == 'H' || k.zaro == 'F')) {
        return std::string(k.zaro == 'H' ? "\033[1~" : "\033[4~");  // its entry's khome and kend
      }
      return XtermGomb(a, true);
    case F::KpJel: case F::KpEnter:
      if (a.mod & C) return std::nullopt;
      return alt + "\033O" + k.ss3;
    case F::Kozep: case F::PrtSc: return std::nullopt;
    case F::Tab:
      if (a.mod & S) return std::string("\033[Z");
      if (a.mod & C) return std::nullopt;
      break;
    default: break;
  }
  return alt + Utf8(Gepelt(a));
}

}  // namespace

std::string Akkord::Nev() const {
  std::string n = std::string(mod & C ? "Ctrl+" : "") + (mod & A ? "Alt+" : "") + (mod & S ? "Shift+" : "");
  if (kulcs.fajta == F::Fkulcs) return n + "F" + std::to_string(kulcs.szam);
  if (kulcs.fajta == F::Iro) return n + static_cast<char>(kulcs.kar);
  return n + kulcs.nev;
}

const std::vector<Akkord>& PcAkkordok() {
  static const std::vector<Akkord> t = Osszeallit();
  return t;
}

const std::vector<Terminal>& Terminalok() {
  static const std::vector<Terminal> t = {
      {"xterm", XtermAlap},
      {"xterm, modifyOtherKeys 2, metaSendsEscape, smkx", XtermBeallitva},
      {"kitty, protocol flag 1, shortcuts cleared", Kitty},
      {"tmux 3.3, GNU screen 4.9", Multiplexer},
  };
  return t;
}

}  // namespace teszt

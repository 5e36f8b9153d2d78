// The PC chords of the 144 codes, and the terminals' encodings of them: xterm's ctlseqs (the
// PC-style function keys, modifyOtherKeys, the 8-bit Alt of eightBitInput), kitty's keyboard
// protocol page, tmux's and GNU screen's key tables; checked against Debian's xterm 379 and
// kitty under Xvfb (xdotool), and tmux 3.3 and GNU screen 4.9 (tmux send-keys).
#include "support/PcAkkordok.hpp"

namespace teszt {

namespace {

using F = KulcsFajta;

// A letter's virtual key is its ASCII capital and its control character its place in the alphabet:
// 'q' gives 0x51 and 17. It must be passed in lower case, since all three are computed from its
// distance to 'a'; kitty's number, too, is the lower-case code.
Kulcs Betu(char c, std::uint16_t scan) {
  const auto nagy = static_cast<char16_t>(c - 'a' + 'A');
  return {"letter", F::Iro, nagy, scan, false, static_cast<char16_t>(c), nagy,
          static_cast<char16_t>(c - 'a' + 1), c, 'u', 0};
}
// The virtual key and the Ctrl character stay 0 here. The table pairs these keys with Alt alone;
// with Ctrl, Gepelt would answer NUL for them.
Kulcs Jel(char c, char shifttel, std::uint16_t scan) {
  return {"typing key", F::Iro, 0, scan, false, static_cast<char16_t>(c), static_cast<char16_t>(shifttel), 0, c, 'u', 0};
}
// Scan codes run 59 to 68 for F1 to F10 and then jump to 87 and 88, hence the two sums: F10 is 58
// + 10, F11 is 76 + 11. The szam field holds the key's own number, which XtermGomb turns into the
// number on the wire.
Kulcs Fk(int n) {
  const auto scan = static_cast<std::uint16_t>(n <= 10 ? 58 + n : 76 + n);
  return {"F key", F::Fkulcs, static_cast<std::uint16_t>(0x6F + n), scan, false, 0, 0, 0, n, 0, 0};
}
// Keys ending in '~' are told apart by szam (PgUp is 5, Ins is 2); those ending in a letter are
// told apart by the letter and carry 1. The enhanced flag is set on all of them, as these are the
// grey keys and not the keypad's.
Kulcs Kurzor(const char* nev, std::uint16_t vk, std::uint16_t scan, long szam, char zaro) {
  return {nev, F::Kurzor, vk, scan, true, 0, 0, 0, szam, zaro, 0};
}
// Shift leaves the character as it is, so kar fills both places. The ss3 letter is what follows
// ESC O once the keypad is in application mode.
Kulcs KpJel(const char* nev, std::uint16_t vk, std::uint16_t scan, bool bov, char kar, long kitty, char ss3) {
  return {nev, F::KpJel, vk, scan, bov, static_cast<char16_t>(kar), static_cast<char16_t>(kar), 0, kitty, 'u', ss3};
}

const Kulcs Esc{"Esc", F::Esc, 0x1B, 1, false, 27, 27, 27, 27, 'u', 0};
const Kulcs Tab{"Tab", F::Tab, 0x09, 15, false, '\t', '\t', '\t', 9, 'u', 0};
// The three values differ on purpose: the key types 8, with Ctrl it types 0x7F, and kitty numbers
// it 127.
const Kulcs Backspace{"Backspace", F::Backspace, 0x08, 14, false, '\b', '\b', 0x7F, 127, 'u', 0};
const Kulcs Enter{"Enter", F::Enter, 0x0D, 28, false, '\r', '\r', '\n', 13, 'u', 0};
// It shares virtual key and scan code with the main Enter; of the Windows fields only the enhanced
// flag separates them.
const Kulcs KpEnter{"keypad Enter", F::KpEnter, 0x0D, 28, true, '\r', '\r', '\n', 57414, 'u', 'M'};
const Kulcs KpPer = KpJel("keypad /", 0x6F, 53, true, '/', 57410, 'o');
// Scan code 55 is also PrtSc's, which has the enhanced flag set, just as keypad / shares 53 with
// the main slash key. Comparing scan codes without the flag would mix these pairs up.
const Kulcs KpSzor = KpJel("keypad *", 0x6A, 55, false, '*', 57411, 'j');
const Kulcs KpMinusz = KpJel("keypad -", 0x6D, 74, false, '-', 57412, 'm');
const Kulcs KpPlusz = KpJel("keypad +", 0x6B, 78, false, '+', 57413, 'k');
// With NumLock off the key types nothing, so its characters are 0, and each encoder has to treat
// it before falling through to Gepelt or kar.
const Kulcs Kozep{"keypad 5, NumLock off", F::Kozep, 0x0C, 76, false, 0, 0, 0, 57427, 'u', 'E'};
const Kulcs PrtSc{"PrtSc", F::PrtSc, 0x2C, 55, true, 0, 0, 0, 57361, 'u', 0};
// It has a kind of its own because Ctrl+2 types NUL; the 2 of Alt+2 is built by Jel in the digit
// loop as an ordinary typing key.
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

// Chords without a regular pattern are listed by hand; letters, digits and F1 to F10 are added by
// the loops, whose codes follow from a sum. The result is not sorted by code (16 comes after 166),
// and nothing here removes duplicates, so a code must come either from the list or from a loop.
std::vector<Akkord> Osszeallit() {
  // Each row is the code, the key and the modifier bits, 0 meaning the key alone. F11 and F12
  // stand here because their codes, 133 to 140, lie outside the runs the last loop makes.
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
  // For Alt with a letter the extended code equals the key's scan code, so one counter serves for
  // both. The string has to follow the keyboard row from left to right: "qwertyuiop" from 16 gives
  // q 16, w 17 and p 25.
  const auto betuk = [&t](const char* sor, int scan) {
    for (const char* c = sor; *c != 0; ++c, ++scan) t.push_back({scan, Betu(*c, static_cast<std::uint16_t>(scan)), A});
  };
  betuk("qwertyuiop", 16);
  betuk("asdfghjkl", 30);
  betuk("zxcvbnm", 44);
  const char* szamok = "1234567890";
  const char* shifttel = "!@#$%^&*()";
  // Here code and scan code differ: Alt+1 is 120 with scan code 2. The 0 stands last, as on the
  // keyboard, so it gets 129 and scan code 11; the two strings must stay in step.
  for (int i = 0; i < 10; ++i) t.push_back({120 + i, Jel(szamok[i], shifttel[i], static_cast<std::uint16_t>(2 + i)), A});
  // Four runs of ten codes, one for each modifier state: F1 is 59 alone, 84 with Shift, 94 with
  // Ctrl and 104 with Alt, and F10 ends them at 68, 93, 103 and 113.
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
  // NUL takes this branch too and gives a string of one zero byte, not an empty one, which is how
  // Ctrl+2 stays different from a chord that sends nothing.
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    // Codes from 0x80 up take two bytes: 0xE1, which is 'a' with its eighth bit set, becomes C3
    // A1.
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Three bytes are the longest form needed, as the characters come from char16_t fields and so
    // stay below 0x10000.
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// The character a chord types on a US layout: Ctrl's control, Shift's capital, the key's own.
char32_t Gepelt(const Akkord& a) {
  // Alt is not looked at: each terminal marks it differently, so the callers add it to the
  // character returned here. Ctrl is tested before Shift and wins when both are held.
  const Kulcs& k = a.kulcs;
  if (a.mod & C) {
    // The 0 is a character to send, the NUL byte, and matches the "3:00" recorded for alacritty
    // and st.
    if (k.fajta == F::Ketto) return 0;
    return k.ctrlKar;
  }
  return (a.mod & S) ? k.shiftKar : k.kar;
}

// xterm's PC-style function keys and cursor keys; alkalmazas: the cursor keys in application mode.
std::string XtermGomb(const Akkord& a, bool alkalmazas) {
  const Kulcs& k = a.kulcs;
  if (k.fajta == F::Fkulcs) {
    // The numbers skip 16 and 22, so they are looked up and not computed: F5 reads entry 4, which
    // is 15. The first four entries keep the index at n - 1; F1 to F4 return before the lookup.
    static constexpr int szam[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
    if (k.szam <= 4) {
      // F1 to F4 end in P, Q, R and S. Alone they go as ESC O P; with a modifier they change to
      // the CSI form, as Shift+F1 gives ESC [ 1 ; 2 P.
      const char betu = static_cast<char>('P' + k.szam - 1);
      return a.mod == 0 ? std::string("\033O") + betu : "\033[1;" + Param(a.mod) + betu;
    }
    const std::string n = std::to_string(szam[k.szam - 1]);
    return a.mod == 0 ? "\033[" + n + "~" : "\033[" + n + ";" + Param(a.mod) + "~";
  }
  // This has to come before the letter forms below, because here szam is what names the key:
  // Ctrl+PgUp is ESC [ 5 ; 5 ~, the first 5 being the key and the second 1 + C.
  if (k.zaro == '~') {
    const std::string n = std::to_string(k.szam);
    return a.mod == 0 ? "\033[" + n + "~" : "\033[" + n + ";" + Param(a.mod) + "~";
  }
  // A modified cursor key has the CSI form in both modes, Ctrl+Left being ESC [ 1 ; 5 D.
  // Application mode changes just the unmodified key, from ESC [ D to ESC O D.
  if (a.mod != 0) return "\033[1;" + Param(a.mod) + k.zaro;
  return std::string(alkalmazas ? "\033O" : "\033[") + k.zaro;
}

// Alt as eightBitInput sends it: the character with its eighth bit set, in UTF-8.
std::string NyolcBites(char32_t c) { return Utf8(c | 0x80); }

// ---- The terminals ----

std::optional<std::string> XtermAlap(const Akkord& a) {
  const Kulcs& k = a.kulcs;
  // Keys with a sequence of their own, or with none, leave in the switch. What breaks out of it
  // types a character, and the lines after the switch encode that.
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
  // Alt+Esc, for example, is 0x1B with the eighth bit, 0x9B, sent as C2 9B. No ESC comes before
  // it, unlike in the multiplexers' form.
  if (a.mod & A) return NyolcBites(c);
  return Utf8(c);
}

// It differs from XtermAlap in the keypad, which keeps its modifiers here, in the cursor keys'
// application form, and in the modified typing keys, which become numbered sequences.
std::optional<std::string> XtermBeallitva(const Akkord& a) {
  const Kulcs& k = a.kulcs;
  switch (k.fajta) {
    case F::Fkulcs: case F::Kurzor: return XtermGomb(a, true);
    case F::Kozep: return a.mod == 0 ? std::string("\033OE") : "\033[1;" + Param(a.mod) + "E";
    case F::PrtSc: return std::nullopt;
    case F::KpJel: case F::KpEnter:  // the keypad in application mode
      // The modifier number goes between the O and the letter: Alt with keypad / is ESC O 3 o, and
      // without a modifier it is ESC O o.
      return a.mod == 0 ? std::string("\033O") + k.ss3 : "\033O" + Param(a.mod) + k.ss3;
    case F::Tab:
      // The test is for Shift alone, so Ctrl+Tab and Alt+Tab go on to the numbered form: Ctrl+Tab
      // is ESC [ 27 ; 5 ; 9 ~.
      if (a.mod == S) return std::string("\033[Z");
      break;
    case F::Enter:
      if (a.mod & A) return std::nullopt;  // xterm keeps Alt+Enter for itself
      break;
    default: break;
  }
  // modifyOtherKeys 2: every other key with a modifier as CSI 27 ; m ; code ~.
  if (a.mod == 0) return Utf8(k.kar);
  // The code is the key's unmodified character in decimal, since the modifiers already stand in
  // the parameter: Ctrl+2 gives 50 and not NUL, and Alt+q is ESC [ 27 ; 3 ; 113 ~.
  return "\033[27;" + Param(a.mod) + ";" + std::to_string(k.kar) + "~";
}

// kitty with its shortcuts cleared: by default it keeps Ctrl+Tab for its own tabs.
std::optional<std::string> Kitty(const Akkord& a) {
  // Every chord gets an answer from this encoder, PrtSc and Alt+Enter included; it has no path
  // that returns nothing.
  const Kulcs& k = a.kulcs;
  if (k.fajta == F::Kozep) return a.mod == 0 ? std::string("\033[E") : "\033[1;" + Param(a.mod) + "E";
  if (k.fajta == F::Fkulcs || k.fajta == F::Kurzor) {
    // F3 is taken out before XtermGomb, which would end it in R. A CSI sequence ending in R is
    // also the form of a cursor position report, so the key has the number 13 and a '~' instead.
    if (k.fajta == F::Fkulcs && k.szam == 3) return a.mod == 0 ? std::string("\033[13~") : "\033[13;" + Param(a.mod) + "~";
    return XtermGomb(a, false);
  }
  // The remaining keys go by their szam with a final u: Alt+Enter is ESC [ 13 ; 3 u, and Alt+q is
  // ESC [ 113 ; 3 u.
  const std::string n = std::to_string(k.szam);
  return a.mod == 0 ? "\033[" + n + "u" : "\033[" + n + ";" + Param(a.mod) + "u";
}

// tmux 3.3 and GNU screen 4.9 alike, as they hand keys to the program (tmux send-keys into a
// pane, and into GNU screen inside one): Alt as ESC before the key, the keypad in application
// mode, xterm's parameters on the cursor and function keys; nothing for Ctrl with the keypad,
// for Ctrl+Tab (but in tmux's extended keys, which the program asks of tmux), PrtSc and the
// keypad's centre; Alt+Tab as ESC Tab.
template <bool Kiterjesztett>
std::optional<std::string> Multiplexer(const Akkord& a) {
  const Kulcs& k = a.kulcs;
  // The prefix is added just where the key has no modifier parameter. Function and cursor keys
  // leave through XtermGomb, which already puts Alt into the parameter, so adding ESC there would
  // report it twice.
  const std::string alt = (a.mod & A) ? "\033" : "";
  switch (k.fajta) {
    case F::Fkulcs: case F::Kurzor:
      // Only the unmodified Home and End are special; Ctrl+Home still goes through XtermGomb as
      // ESC [ 1 ; 5 H.
      if (k.fajta == F::Kurzor && a.mod == 0 && (k.zaro == 'H' || k.zaro == 'F')) {
        return std::string(k.zaro == 'H' ? "\033[1~" : "\033[4~");  // its entry's khome and kend
      }
      return XtermGomb(a, true);
    case F::KpJel: case F::KpEnter:
      // Ctrl is ruled out first, so what reaches the next line is the key alone or with Alt: Alt
      // with keypad - is ESC ESC O m.
      if (a.mod & C) return std::nullopt;
      return alt + "\033O" + k.ss3;
    case F::Kozep: case F::PrtSc: return std::nullopt;
    case F::Tab:
      if (a.mod & S) return std::string("\033[Z");
      // The one place where the template argument matters. In the sequence 9 is Tab's code and 5
      // is 1 + C; without extended keys the chord sends nothing.
      if (a.mod & C) return Kiterjesztett ? std::optional<std::string>("\033[9;5u") : std::nullopt;
      break;
    default: break;
  }
  // Alt+q becomes ESC q. Ctrl+2 also ends here, as a single NUL without a prefix.
  return alt + Utf8(Gepelt(a));
}

// ---- Terminals as recorded ----
// What each sent for the chord (xdotool under Xvfb, its own shortcuts cleared), in the modes the
// program sets for it: "code:hex" for each code, the code alone where it sent nothing.

// alacritty 0.11, smkx
constexpr const char* AlacrittyFelvett =
    "1:1b1b 3:00 14:1b7f 15:1b5b5a 16:1b71 17:1b77 18:1b65 19:1b72 20:1b74 21:1b79 22:1b75 "
    "23:1b69 24:1b6f 25:1b70 26:1b5b 27:1b5d 28:1b0d 30:1b61 31:1b73 32:1b64 33:1b66 34:1b67 "
    "35:1b68 36:1b6a 37:1b6b 38:1b6c 39:1b3b 40:1b27 41:1b60 43:1b5c 44:1b7a 45:1b78 46:1b63 "
    "47:1b76 48:1b62 49:1b6e 50:1b6d 51:1b2c 52:1b2e 53:1b2f 55:1b2a 59:1b4f50 60:1b4f51 "
    "61:1b4f52 62:1b4f53 63:1b5b31357e 64:1b5b31377e 65:1b5b31387e 66:1b5b31397e "
    "67:1b5b32307e 68:1b5b32317e 71:1b4f48 72:1b4f41 73:1b5b357e 74:1b2d 75:1b4f44 76 "
    "77:1b4f43 78:1b2b 79:1b4f46 80:1b4f42 81:1b5b367e 82:1b5b327e 83:1b5b337e "
    "84:1b5b313b3250 85:1b5b313b3251 86:1b5b313b3252 87:1b5b313b3253 88:1b5b31353b327e "
    "89:1b5b31373b327e 90:1b5b31383b327e 91:1b5b31393b327e 92:1b5b32303b327e "
    "93:1b5b32313b327e 94:1b5b313b3550 95:1b5b313b3551 96:1b5b313b3552 97:1b5b313b3553 "
    "98:1b5b31353b357e 99:1b5b31373b357e 100:1b5b31383b357e 101:1b5b31393b357e "
    "102:1b5b32303b357e 103:1b5b32313b357e 104:1b5b313b3350 105:1b5b313b3351 "
    "106:1b5b313b3352 107:1b5b313b3353 108:1b5b31353b337e 109:1b5b31373b337e "
    "110:1b5b31383b337e 111:1b5b31393b337e 112:1b5b32303b337e 113:1b5b32313b337e 114 "
    "115:1b5b313b3544 116:1b5b313b3543 117:1b5b313b3546 118:1b5b363b357e 119:1b5b313b3548 "
    "120:1b31 121:1b32 122:1b33 123:1b34 124:1b35 125:1b36 126:1b37 127:1b38 128:1b39 "
    "129:1b30 130:1b2d 131:1b3d 132:1b5b353b357e 133:1b5b32337e 134:1b5b32347e "
    "135:1b5b32333b327e 136:1b5b32343b327e 137:1b5b32333b357e 138:1b5b32343b357e "
    "139:1b5b32333b337e 140:1b5b32343b337e 141:1b5b313b3541 142 143 144 145:1b5b313b3542 "
    "146:1b5b323b357e 147:1b5b333b357e 148:09 149:2f 150:2a 151:1b5b313b3348 "
    "152:1b5b313b3341 153:1b5b353b337e 155:1b5b313b3344 157:1b5b313b3343 159:1b5b313b3346 "
    "160:1b5b313b3342 161:1b5b363b337e 162:1b5b323b337e 163:1b5b333b337e 164:1b2f 165:1b09 "
    "166:1b0d ";

// st 0.9, smkx
constexpr const char* StFelvett =
    "1:1b1b 3:00 14:1b7f 15:1b5b5a 16:1b71 17:1b77 18:1b65 19:1b72 20:1b74 21:1b79 22:1b75 "
    "23:1b69 24:1b6f 25:1b70 26:1b5b 27:1b5d 28:1b0d 30:1b61 31:1b73 32:1b64 33:1b66 34:1b67 "
    "35:1b68 36:1b6a 37:1b6b 38:1b6c 39:1b3b 40:1b27 41:1b60 43:1b5c 44:1b7a 45:1b78 46:1b63 "
    "47:1b76 48:1b62 49:1b6e 50:1b6d 51:1b2c 52:1b2e 53:1b2f 55:1b2a 59:1b4f50 60:1b4f51 "
    "61:1b4f52 62:1b4f53 63:1b5b31357e 64:1b5b31377e 65:1b5b31387e 66:1b5b31397e "
    "67:1b5b32307e 68:1b5b32317e 71:1b5b317e 72:1b4f41 73:1b5b357e 74:1b2d 75:1b4f44 "
    "76:1b5b45 77:1b4f43 78:1b2b 79:1b5b347e 80:1b4f42 81:1b5b367e 82:1b5b327e 83:1b5b337e "
    "84:1b5b313b3250 85:1b5b313b3251 86:1b5b313b3252 87:1b5b313b3253 88:1b5b31353b327e "
    "89:1b5b31373b327e 90:1b5b31383b327e 91:1b5b31393b327e 92:1b5b32303b327e "
    "93:1b5b32313b327e 94:1b5b313b3550 95:1b5b313b3551 96:1b5b313b3552 97:1b5b313b3553 "
    "98:1b5b31353b357e 99:1b5b31373b357e 100:1b5b31383b357e 101:1b5b31393b357e "
    "102:1b5b32303b357e 103:1b5b32313b357e 104:1b5b313b3350 105:1b5b313b3351 "
    "106:1b5b313b3352 107:1b5b313b3353 108:1b5b31353b337e 109:1b5b31373b337e "
    "110:1b5b31383b337e 111:1b5b31393b337e 112:1b5b32303b337e 113:1b5b32313b337e 114 "
    "115:1b5b313b3544 116:1b5b313b3543 117:1b5b313b3546 118:1b5b363b357e 119:1b5b317e "
    "120:1b31 121:1b32 122:1b33 123:1b34 124:1b35 125:1b36 126:1b37 127:1b38 128:1b39 "
    "129:1b30 130:1b2d 131:1b3d 132:1b5b353b357e 133:1b5b32337e 134:1b5b32347e "
    "135:1b5b32333b327e 136:1b5b32343b327e 137:1b5b32333b357e 138:1b5b32343b357e "
    "139:1b5b32333b337e 140:1b5b32343b337e 141:1b5b313b3541 142:2d 143:1b5b45 144:2b "
    "145:1b5b313b3542 146:1b5b323b357e 147:1b5b333b357e 148:09 149:2f 150:2a 151:1b5b317e "
    "152:1b5b313b3341 153:1b5b357e 155:1b5b313b3344 157:1b5b313b3343 159:1b5b347e "
    "160:1b5b313b3342 161:1b5b367e 162:1b5b327e 163:1b5b337e 164:1b2f 165:1b09 166:1b0d ";

// mlterm 3.9, modifyOtherKeys 2, metaSendsEscape
constexpr const char* MltermFelvett =
    "1:1b5b32373b3375 3:1b5b35303b3575 14:1b5b383b3375 15:1b5b5a 16:1b5b3131333b3375 "
    "17:1b5b3131393b3375 18:1b5b3130313b3375 19:1b5b3131343b3375 20:1b5b3131363b3375 "
    "21:1b5b3132313b3375 22:1b5b3131373b3375 23:1b5b3130353b3375 24:1b5b3131313b3375 "
    "25:1b5b3131323b3375 26:1b5b39313b3375 27:1b5b39333b3375 28:1b5b31333b3375 "
    "30:1b5b39373b3375 31:1b5b3131353b3375 32:1b5b3130303b3375 33:1b5b3130323b3375 "
    "34:1b5b3130333b3375 35:1b5b3130343b3375 36:1b5b3130363b3375 37:1b5b3130373b3375 "
    "38:1b5b3130383b3375 39:1b5b35393b3375 40:1b5b33393b3375 41:1b5b39363b3375 "
    "43:1b5b39323b3375 44:1b5b3132323b3375 45:1b5b3132303b3375 46:1b5b39393b3375 "
    "47:1b5b3131383b3375 48:1b5b39383b3375 49:1b5b3131303b3375 50:1b5b3130393b3375 "
    "51:1b5b34343b3375 52:1b5b34363b3375 53:1b5b34373b3375 55:1b2a 59:1b4f50 60:1b4f51 "
    "61:1b4f52 62:1b4f53 63:1b5b31357e 64:1b5b31377e 65:1b5b31387e 66:1b5b31397e "
    "67:1b5b32307e 68:1b5b32317e 71:1b5b48 72:1b5b41 73:1b5b357e 74:1b2d 75:1b5b44 76:1b5b45 "
    "77:1b5b43 78:1b2b 79:1b5b46 80:1b5b42 81:1b5b367e 82:1b5b327e 83:1b5b337e "
    "84:1b5b313b3250 85:1b5b313b3251 86:1b5b313b3252 87:1b5b313b3253 88:1b5b31353b327e "
    "89:1b5b31373b327e 90:1b5b31383b327e 91:1b5b31393b327e 92:1b5b32303b327e "
    "93:1b5b32313b327e 94:1b5b313b3550 95:1b5b313b3551 96:1b5b313b3552 97:1b5b313b3553 "
    "98:1b5b31353b357e 99:1b5b31373b357e 100:1b5b31383b357e 101:1b5b31393b357e "
    "102:1b5b32303b357e 103:1b5b32313b357e 104:1b1b5b313b3350 105:1b1b5b313b3351 "
    "106:1b1b5b313b3352 107:1b1b5b313b3353 108:1b1b5b31353b337e 109:1b1b5b31373b337e "
    "110:1b1b5b31383b337e 111:1b1b5b31393b337e 112:1b1b5b32303b337e 113:1b1b5b32313b337e 114 "
    "115:1b5b313b3544 116:1b5b313b3543 117:1b5b313b3546 118:1b5b363b357e 119:1b5b313b3548 "
    "120:1b5b34393b3375 121:1b5b35303b3375 122:1b5b35313b3375 123:1b5b35323b3375 "
    "124:1b5b35333b3375 125:1b5b35343b3375 126:1b5b35353b3375 127:1b5b35363b3375 "
    "128:1b5b35373b3375 129:1b5b34383b3375 130:1b5b34353b3375 131:1b5b36313b3375 "
    "132:1b5b353b357e 133:1b5b32337e 134:1b5b32347e 135:1b5b32333b327e 136:1b5b32343b327e "
    "137:1b5b32333b357e 138:1b5b32343b357e 139:1b1b5b32333b337e 140:1b1b5b32343b337e "
    "141:1b5b313b3541 142:2d 143:1b5b313b3545 144:2b 145:1b5b313b3542 146:1b5b323b357e "
    "147:1b5b333b357e 148:1b5b393b3575 149:2f 150:2a 151:1b1b5b313b3348 152:1b1b5b313b3341 "
    "153:1b1b5b353b337e 155:1b1b5b313b3344 157:1b1b5b313b3343 159:1b1b5b313b3346 "
    "160:1b1b5b313b3342 161:1b1b5b363b337e 162:1b1b5b323b337e 163:1b1b5b333b337e 164:1b2f "
    "165:1b5b393b3375 166:1b5b31333b3375 ";

// The bytes recorded for a chord's code in one of the tables above.
std::optional<std::string> Felvett(const char* tabla, int kod) {
  // The code is compared as text with the whole number before the colon, so a search for 14 does
  // not stop at 114 or 140.
  const std::string keres = std::to_string(kod);
  // p stands at the start of an element on each pass, and the loop ends at the string's
  // terminator. An entry must hold no space inside, since a space is what ends it.
  for (const char* p = tabla; *p != 0;) {
    const char* vege = p;
    while (*vege != 0 && *vege != ' ') ++vege;
    const std::string elem(p, vege);
    const std::size_t kettos = elem.find(':');
    // For an entry without a colon, find gives npos and substr returns the whole element, so a
    // bare "114" matches as well and is told apart on the next line.
    if (elem.substr(0, kettos) == keres) {
      if (kettos == std::string::npos) return std::nullopt;
      std::string bajtok;
      // Two hex digits make a byte: "1b71" gives ESC and q. The bound asks for both digits, so a
      // single digit left at the end is not read.
      for (std::size_t i = kettos + 1; i + 1 < elem.size(); i += 2) {
        bajtok += static_cast<char>(std::stoi(elem.substr(i, 2), nullptr, 16));
      }
      return bajtok;
    }
    // Steps over one space, but stays on the terminator if the element ended there, so p does not
    // run past the string.
    p = *vege == 0 ? vege : vege + 1;
  }
  // A code that is absent from the table gives the same answer as one recorded without bytes. When
  // a chord is added to Osszeallit, each recorded table needs its entry, or the terminal counts as
  // sending nothing for it.
  return std::nullopt;
}

// The recorded terminals are looked up by kod alone, without regard to the key or the modifiers,
// so the tables hold for the chords Osszeallit assigns to those codes.
std::optional<std::string> Alacritty(const Akkord& a) { return Felvett(AlacrittyFelvett, a.kod); }
std::optional<std::string> St(const Akkord& a) { return Felvett(StFelvett, a.kod); }
std::optional<std::string> Mlterm(const Akkord& a) { return Felvett(MltermFelvett, a.kod); }

}  // namespace

// The modifiers are named in a fixed order, Ctrl, Alt, Shift, whatever the order of their bits.
std::string Akkord::Nev() const {
  std::string n = std::string(mod & C ? "Ctrl+" : "") + (mod & A ? "Alt+" : "") + (mod & S ? "Shift+" : "");
  // Function keys and typing keys share general names ("F key", "letter"), so the number or the
  // character is used instead: "Shift+F5", "Alt+q". The cast to char is enough because typing keys
  // are ASCII.
  if (kulcs.fajta == F::Fkulcs) return n + "F" + std::to_string(kulcs.szam);
  if (kulcs.fajta == F::Iro) return n + static_cast<char>(kulcs.kar);
  return n + kulcs.nev;
}

// The table is built on the first call and kept until the program ends, so callers can hold on to
// the reference and to pointers into it.
const std::vector<Akkord>& PcAkkordok() {
  static const std::vector<Akkord> t = Osszeallit();
  return t;
}

// A row pairs a display name with a plain function pointer, so an encoder can have no state of its
// own; that is why the multiplexers' difference is a template argument and each recorded table has
// its small wrapper.
const std::vector<Terminal>& Terminalok() {
  static const std::vector<Terminal> t = {
      {"xterm", XtermAlap},
      {"xterm, modifyOtherKeys 2, metaSendsEscape, smkx", XtermBeallitva},
      {"kitty, protocol flag 1, shortcuts cleared", Kitty},
      {"tmux 3.3, extended keys", Multiplexer<true>},
      {"GNU screen 4.9", Multiplexer<false>},
      {"alacritty 0.11, smkx", Alacritty},
      {"st 0.9, smkx", St},
      {"mlterm 3.9, modifyOtherKeys 2, metaSendsEscape", Mlterm},
  };
  return t;
}

}  // namespace teszt

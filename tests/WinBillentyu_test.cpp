// Win32 key events -> keys: one table of event runs, each with the keys it must give. The events
// are as a Windows console (and Wine's) delivers them: virtual key, scan code, UTF-16 unit, state.
#include "console/WinBillentyu.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "support/BillentyuKiiras.hpp"

namespace {

using konzol::Billentyu;
using konzol::WinKulcsEsemeny;
namespace win = konzol::win;

// Events carry left and right Alt and Ctrl as separate bits. AltGr is right Alt and left Ctrl
// together, and the row with V and '@' must give the character. Right Alt with no Ctrl must still
// act as Alt, as in the right Alt-X row, and left Ctrl with left Alt is not AltGr either, so
// Ctrl-Alt-F1 gives 104 like Alt-F1.
constexpr std::uint32_t Alt = win::BalAlt, JAlt = win::JobbAlt, Ctrl = win::BalCtrl,
                        JCtrl = win::JobbCtrl, Shift = win::Shift, AltGr = win::JobbAlt | win::BalCtrl,
                        Enh = win::Kiterjesztett;

// Key down / key up: virtual key, scan code, character, state.
WinKulcsEsemeny Le(std::uint16_t vk, std::uint16_t scan, char16_t kar = 0, std::uint32_t allapot = 0) {
  // The first field tells down from up. The defaults of 0 stand for a key with no character and no
  // modifier, so a cursor key needs only its two codes.
  return {true, vk, scan, kar, allapot};
}
WinKulcsEsemeny Fel(std::uint16_t vk, std::uint16_t scan, char16_t kar = 0, std::uint32_t allapot = 0) {
  // A release takes a character too, because the row that types 2 3 3 on the keypad gets its 'é'
  // on the release of Alt, while the other releases in the table must give nothing.
  return {false, vk, scan, kar, allapot};
}

// The two kinds of key a row can expect: K holds a code point.
Billentyu K(char32_t k) { return Billentyu::Karakter(k); }
// X holds the code of a key that has no character. The cast narrows to one byte, so a code above
// 255 would wrap without a word; the highest in the table is 166.
Billentyu X(int k) { return Billentyu::Kiterjesztett(static_cast<std::uint8_t>(k)); }

// Virtual keys and scan codes of the keys used below (US positions).
enum Vk : std::uint16_t {
  // The enum is unscoped over a 16-bit type, so its names pass straight into Le and allow
  // arithmetic such as VkNum0 + 5 for keypad 5. Letters and digits of the main block have no names
  // here, because their virtual key is the ASCII code of the capital letter or the digit, and the
  // rows write 'A' or '7'.
  VkBack = 0x08, VkTab = 0x09, VkEnter = 0x0D, VkShift = 0x10, VkCtrl = 0x11, VkAlt = 0x12,
  VkCaps = 0x14, VkEsc = 0x1B, VkSpace = 0x20, VkPgUp = 0x21, VkPgDn = 0x22, VkEnd = 0x23,
  VkHome = 0x24, VkLeft = 0x25, VkUp = 0x26, VkRight = 0x27, VkDown = 0x28, VkClear = 0x0C,
  VkIns = 0x2D, VkDel = 0x2E, VkWin = 0x5B, VkNum0 = 0x60, VkNum1 = 0x61, VkNum2 = 0x62,
  VkNum3 = 0x63, VkNum7 = 0x67, VkSub = 0x6D, VkAdd = 0x6B, VkF1 = 0x70, VkNumLock = 0x90,
  VkScroll = 0x91, VkMinus = 0xBD, VkEq = 0xBB, VkOem4 = 0xDB, VkOem6 = 0xDD, VkOem1 = 0xBA,
  VkOem7 = 0xDE, VkOem3 = 0xC0, VkOem5 = 0xDC, VkComma = 0xBC, VkPeriod = 0xBE, VkOem2 = 0xBF,
  VkPacket = 0xE7, VkDiv = 0x6F, VkMul = 0x6A, VkSnapshot = 0x2C,
};
// Takes a lower-case ASCII letter only, since the virtual key comes from the distance to 'a': 'q'
// gives 'Q', 0x51, while the character stays 'q'. Rows whose character is a capital or a control
// code call Le directly.
WinKulcsEsemeny Betu(char c, std::uint16_t scan, std::uint32_t allapot = 0) {
  return Le(static_cast<std::uint16_t>(c - 'a' + 'A'), scan, static_cast<char16_t>(c), allapot);
}
WinKulcsEsemeny Fk(int n, std::uint32_t allapot = 0) {
  // Scan codes run on from 59 for F1 to 68 for F10, then jump: F11 is 76 + 11 = 87 and F12 is 88.
  // One formula for all twelve would give F11 the code 69, which the NumLock row uses.
  const int scan = n <= 10 ? 58 + n : 76 + n;
  // The virtual keys have no such gap: F12 is 0x70 + 11 = 0x7B. A function key has no character,
  // so that field is 0.
  return Le(static_cast<std::uint16_t>(VkF1 + n - 1), static_cast<std::uint16_t>(scan), 0, allapot);
}

// One row: the events go in order through one converter, and the keys are all that may come out.
// An empty key list means that the run must give nothing, not that the result is left unchecked.
struct Eset {
  const char* nev;
  std::vector<WinKulcsEsemeny> esemenyek;
  std::vector<Billentyu> kulcsok;
};

// GoogleTest finds this overload by the argument's type and prints the row's name when a case
// fails; without it the report would show the raw bytes of the struct.
void PrintTo(const Eset& e, std::ostream* os) { *os << e.nev; }

const std::vector<Eset>& Tablazat() {
  // Many expected codes follow from the scan code, which helps when adding a row. Alt with a
  // main-block letter gives the scan code itself, so Alt-Q is 16. Alt with the digit row adds 118:
  // '1' has scan 2 and gives 120, '=' has 13 and gives 131. Alt with the cursor block adds 80:
  // Home is 71 and gives 151. F1 to F10 add 25 for Shift, 35 for Ctrl and 45 for Alt, so F1 goes
  // from 59 to 84, 94 and 104. F11 and F12 stand outside that rule, in pairs from 133 up.
  static const std::vector<Eset> t = {
      // Characters, whatever the modifiers that made them.
      {"letter", {Betu('a', 0x1E)}, {K('a')}},
      {"shifted letter", {Le('A', 0x1E, 'A', Shift)}, {K('A')}},
      {"caps lock letter", {Le('A', 0x1E, 'A', win::CapsLock)}, {K('A')}},
      {"Hungarian letter, virtual key 0 (Wine)", {Le(0, 0, u'ő')}, {K(U'ő')}},
      {"Hungarian letter, its own virtual key", {Le(VkOem4, 0x1A, u'ő')}, {K(U'ő')}},
      {"digit", {Le('7', 8, '7')}, {K('7')}},
      {"Enter", {Le(VkEnter, 28, '\r')}, {K('\r')}},
      {"Tab", {Le(VkTab, 15, '\t')}, {K('\t')}},
      {"Backspace", {Le(VkBack, 14, '\b')}, {K('\b')}},
      {"Esc", {Le(VkEsc, 1, 27)}, {K(27)}},
      {"Esc with no character (Wine)", {Le(VkEsc, 1)}, {K(27)}},
      {"Space", {Le(VkSpace, 57, ' ')}, {K(' ')}},
      {"Ctrl-C is a key", {Le('C', 46, 3, Ctrl)}, {K(3)}},
      {"Ctrl-A", {Le('A', 30, 1, JCtrl)}, {K(1)}},
      {"Ctrl-Enter", {Le(VkEnter, 28, '\n', Ctrl)}, {K('\n')}},
      {"AltGr-V on a Hungarian layout is @, not Alt-V", {Le('V', 47, '@', AltGr)}, {K('@')}},
      {"Alt-Space", {Le(VkSpace, 57, ' ', Alt)}, {K(' ')}},
      {"Ctrl-2 is NUL: 0, 3", {Le('2', 3, 0, Ctrl)}, {X(3)}},
      {"packet character", {Le(VkPacket, 0, u'é')}, {K(U'é')}},

      // Function keys, plain and in the Shift, Ctrl and Alt blocks.
      {"F1", {Fk(1)}, {X(59)}},
      {"F10", {Fk(10)}, {X(68)}},
      {"F11", {Fk(11)}, {X(133)}},
      {"F12", {Fk(12)}, {X(134)}},
      {"Shift-F1", {Fk(1, Shift)}, {X(84)}},
      {"Shift-F10", {Fk(10, Shift)}, {X(93)}},
      {"Shift-F11", {Fk(11, Shift)}, {X(135)}},
      {"Shift-F12", {Fk(12, Shift)}, {X(136)}},
      {"Ctrl-F1", {Fk(1, Ctrl)}, {X(94)}},
      {"Ctrl-F10", {Fk(10, JCtrl)}, {X(103)}},
      {"Ctrl-F11", {Fk(11, Ctrl)}, {X(137)}},
      {"Ctrl-F12", {Fk(12, Ctrl)}, {X(138)}},
      {"Alt-F1", {Fk(1, Alt)}, {X(104)}},
      {"Alt-F10", {Fk(10, JAlt)}, {X(113)}},
      {"Alt-F11", {Fk(11, Alt)}, {X(139)}},
      {"Alt-F12", {Fk(12, Alt)}, {X(140)}},
      {"F5 with num lock on", {Fk(5, win::NumLock)}, {X(63)}},

      // The cursor block, plain, with Shift, Ctrl and Alt.
      {"Home", {Le(VkHome, 71)}, {X(71)}},
      {"Up", {Le(VkUp, 72)}, {X(72)}},
      {"PgUp", {Le(VkPgUp, 73)}, {X(73)}},
      {"Left", {Le(VkLeft, 75)}, {X(75)}},
      {"Right", {Le(VkRight, 77)}, {X(77)}},
      {"End", {Le(VkEnd, 79)}, {X(79)}},
      {"Down", {Le(VkDown, 80)}, {X(80)}},
      {"PgDn", {Le(VkPgDn, 81)}, {X(81)}},
      {"Ins", {Le(VkIns, 82)}, {X(82)}},
      {"Del", {Le(VkDel, 83)}, {X(83)}},
      {"grey Del, enhanced (Windows)", {Le(VkDel, 83, 0, Enh)}, {X(83)}},
      {"Shift-Up", {Le(VkUp, 72, 0, Shift)}, {X(72)}},
      {"Shift-End", {Le(VkEnd, 79, 0, Shift)}, {X(79)}},
      {"Ctrl-Left", {Le(VkLeft, 75, 0, Ctrl)}, {X(115)}},
      {"Ctrl-Right, enhanced", {Le(VkRight, 77, 0, Ctrl | Enh)}, {X(116)}},
      {"Ctrl-End", {Le(VkEnd, 79, 0, Ctrl)}, {X(117)}},
      {"Ctrl-PgDn", {Le(VkPgDn, 81, 0, Ctrl)}, {X(118)}},
      {"Ctrl-Home", {Le(VkHome, 71, 0, Ctrl)}, {X(119)}},
      {"Ctrl-PgUp", {Le(VkPgUp, 73, 0, JCtrl)}, {X(132)}},
      {"Ctrl-Up", {Le(VkUp, 72, 0, Ctrl)}, {X(141)}},
      {"Ctrl-Down", {Le(VkDown, 80, 0, Ctrl)}, {X(145)}},
      {"Ctrl-Ins", {Le(VkIns, 82, 0, Ctrl)}, {X(146)}},
      {"Ctrl-Del", {Le(VkDel, 83, 0, Ctrl)}, {X(147)}},
      {"Alt-Home", {Le(VkHome, 71, 0, Alt)}, {X(151)}},
      {"Alt-Up", {Le(VkUp, 72, 0, Alt)}, {X(152)}},
      {"Alt-PgUp", {Le(VkPgUp, 73, 0, Alt)}, {X(153)}},
      {"Alt-Left", {Le(VkLeft, 75, 0, JAlt)}, {X(155)}},
      {"Alt-Right", {Le(VkRight, 77, 0, Alt)}, {X(157)}},
      {"Alt-End", {Le(VkEnd, 79, 0, Alt)}, {X(159)}},
      {"Alt-Down", {Le(VkDown, 80, 0, Alt)}, {X(160)}},
      {"Alt-PgDn", {Le(VkPgDn, 81, 0, Alt)}, {X(161)}},
      {"Alt-Ins", {Le(VkIns, 82, 0, Alt)}, {X(162)}},
      {"Alt-Del", {Le(VkDel, 83, 0, Alt)}, {X(163)}},
      {"Ctrl before Shift: Ctrl-Shift-Up", {Le(VkUp, 72, 0, Ctrl | Shift)}, {X(141)}},
      {"Alt before Ctrl: Ctrl-Alt-F1", {Fk(1, Ctrl | Alt)}, {X(104)}},

      // The keypad: digits with num lock, cursor keys without, - 5 + with Ctrl or Alt.
      {"keypad 7, num lock on", {Le(VkNum7, 71, '7', win::NumLock)}, {K('7')}},
      {"keypad Home, num lock off", {Le(VkHome, 71)}, {X(71)}},
      {"keypad 5, num lock off", {Le(VkClear, 76)}, {X(76)}},
      {"keypad 5, num lock on", {Le(VkNum0 + 5, 76, '5', win::NumLock)}, {K('5')}},
      {"Alt keypad 5, num lock off: nothing", {Le(VkClear, 76, 0, Alt)}, {}},
      {"keypad -", {Le(VkSub, 74, '-')}, {K('-')}},
      {"Ctrl keypad -", {Le(VkSub, 74, '-', Ctrl)}, {X(142)}},
      {"Ctrl keypad 5", {Le(VkClear, 76, 0, Ctrl)}, {X(143)}},
      {"Ctrl keypad +", {Le(VkAdd, 78, '+', Ctrl)}, {X(144)}},
      {"Alt keypad -", {Le(VkSub, 74, '-', Alt)}, {X(74)}},
      {"Alt keypad +", {Le(VkAdd, 78, '+', Alt)}, {X(78)}},
      {"keypad /", {Le(VkDiv, 53, '/', Enh)}, {K('/')}},
      {"Ctrl keypad /", {Le(VkDiv, 53, '/', Ctrl | Enh)}, {X(149)}},
      {"Alt keypad /, not Alt-/", {Le(VkDiv, 53, '/', Alt | Enh)}, {X(164)}},
      {"keypad *", {Le(VkMul, 55, '*')}, {K('*')}},
      {"Ctrl keypad *", {Le(VkMul, 55, '*', Ctrl)}, {X(150)}},
      {"Alt keypad *", {Le(VkMul, 55, '*', Alt)}, {X(55)}},
      {"keypad Enter", {Le(VkEnter, 28, '\r', Enh)}, {K('\r')}},
      {"Ctrl keypad Enter", {Le(VkEnter, 28, '\n', Ctrl | Enh)}, {K('\n')}},
      {"Alt keypad Enter, not Alt-Enter", {Le(VkEnter, 28, '\r', Alt | Enh)}, {X(166)}},
      {"Ctrl PrtSc", {Le(VkSnapshot, 55, 0, Ctrl | Enh)}, {X(114)}},
      {"PrtSc alone", {Le(VkSnapshot, 55, 0, Enh)}, {}},
      {"Alt+keypad 2 3 3 makes the character on Alt's release",
       {Le(VkAlt, 56, 0, Alt), Le(VkNum2, 80, 0, Alt | win::NumLock), Fel(VkNum2, 80, 0, Alt),
        Le(VkNum3, 81, 0, Alt), Fel(VkNum3, 81, 0, Alt), Le(VkNum3, 81, 0, Alt),
        Fel(VkNum3, 81, 0, Alt), Fel(VkAlt, 56, u'é')},
       {K(U'é')}},

      // Shift-Tab and Alt with the main block.
      {"Shift-Tab", {Le(VkTab, 15, '\t', Shift)}, {X(15)}},
      {"Ctrl-Tab", {Le(VkTab, 15, '\t', Ctrl)}, {X(148)}},
      {"Alt-Tab", {Le(VkTab, 15, '\t', Alt)}, {X(165)}},
      {"Alt-Esc", {Le(VkEsc, 1, 27, Alt)}, {X(1)}},
      {"Alt-Esc with no character (Wine)", {Le(VkEsc, 1, 0, Alt)}, {X(1)}},
      {"Alt-Q", {Betu('q', 16, Alt)}, {X(16)}},
      {"Alt-P", {Betu('p', 25, Alt)}, {X(25)}},
      {"Alt-A", {Betu('a', 30, Alt)}, {X(30)}},
      {"Alt-L", {Betu('l', 38, Alt)}, {X(38)}},
      {"Alt-Z", {Betu('z', 44, Alt)}, {X(44)}},
      {"Alt-M", {Betu('m', 50, Alt)}, {X(50)}},
      {"right Alt-X (no Ctrl: Alt, not AltGr)", {Betu('x', 45, JAlt)}, {X(45)}},
      {"Alt-Shift-A", {Le('A', 30, 'A', Alt | Shift)}, {X(30)}},
      {"Ctrl-Alt-A with no character", {Le('A', 30, 0, Ctrl | Alt)}, {X(30)}},
      {"Alt-1", {Le('1', 2, '1', Alt)}, {X(120)}},
      {"Alt-0", {Le('0', 11, '0', Alt)}, {X(129)}},
      {"Alt--", {Le(VkMinus, 12, '-', Alt)}, {X(130)}},
      {"Alt-=", {Le(VkEq, 13, '=', Alt)}, {X(131)}},
      {"Alt-Backspace", {Le(VkBack, 14, '\b', Alt)}, {X(14)}},
      {"Alt-Enter", {Le(VkEnter, 28, '\r', Alt)}, {X(28)}},
      {"Alt-[", {Le(VkOem4, 26, '[', Alt)}, {X(26)}},
      {"Alt-]", {Le(VkOem6, 27, ']', Alt)}, {X(27)}},
      {"Alt-;", {Le(VkOem1, 39, ';', Alt)}, {X(39)}},
      {"Alt-'", {Le(VkOem7, 40, '\'', Alt)}, {X(40)}},
      {"Alt-`", {Le(VkOem3, 41, '`', Alt)}, {X(41)}},
      {"Alt-\\", {Le(VkOem5, 43, '\\', Alt)}, {X(43)}},
      {"Alt-,", {Le(VkComma, 51, ',', Alt)}, {X(51)}},
      {"Alt-.", {Le(VkPeriod, 52, '.', Alt)}, {X(52)}},
      {"Alt-/", {Le(VkOem2, 53, '/', Alt)}, {X(53)}},

      // Nothing: releases, lone modifiers and lock keys.
      {"key up", {Fel('A', 0x1E, 'a'), Fel(VkUp, 72)}, {}},
      {"Shift alone", {Le(VkShift, 42, 0, Shift), Le(VkShift, 54, 0, Shift)}, {}},
      {"Ctrl alone", {Le(VkCtrl, 29, 0, Ctrl), Le(VkCtrl, 29, 0, JCtrl | Enh)}, {}},
      {"Alt alone, held", {Le(VkAlt, 56, 0, Alt), Le(VkAlt, 56, 0, Alt), Fel(VkAlt, 56)}, {}},
      {"Alt-Shift, Alt-Ctrl, Alt-Caps", {Le(VkShift, 42, 0, Alt | Shift), Le(VkCtrl, 29, 0, Alt | Ctrl),
                                         Le(VkCaps, 58, 0, Alt)}, {}},
      {"lock keys", {Le(VkCaps, 58), Le(VkNumLock, 69), Le(VkScroll, 70)}, {}},
      {"Windows key", {Le(VkWin, 91, 0, Enh)}, {}},

      // Characters outside the BMP come in two halves.
      {"surrogate pair, each half down and up",
       {Le(VkPacket, 0, 0xD83D), Fel(VkPacket, 0, 0xD83D), Le(VkPacket, 0, 0xDE00), Fel(VkPacket, 0, 0xDE00)},
       {K(U'\U0001F600')}},
      {"low half alone: a stand-in", {Le(VkPacket, 0, 0xDE00)}, {K(U'\uFFFD')}},
      {"high half then a letter: the letter", {Le(VkPacket, 0, 0xD83D), Betu('a', 0x1E)}, {K('a')}},
      {"high half, a key, then a low half alone",
       {Le(VkPacket, 0, 0xD83D), Le(VkUp, 72), Le(VkPacket, 0, 0xDE00)},
       {X(72), K(U'\uFFFD')}},
  };
  // The table is a local static, built on the first call, so it is ready whenever the suite is
  // instantiated and the reference stays valid afterwards.
  return t;
}

// Adds nothing to the base class; TEST_P needs a fixture type that carries the parameter type.
class WinBillentyuTeszt : public ::testing::TestWithParam<Eset> {};

TEST_P(WinBillentyuTeszt, EsemenyekbolKulcsok) {
  // A new converter for each row, because it keeps state between events: a high surrogate waits
  // for its low half. One shared by the rows would let a row that ends on a half character change
  // the next one.
  konzol::WinBillentyuAtalakito atalakito;
  std::vector<Billentyu> kapott;
  for (const WinKulcsEsemeny& e : GetParam().esemenyek) {
    // An event gives one key or none, so the results are gathered until the run is over. For the
    // pair 0xD83D, 0xDE00 the first half and both releases give nothing, and the second half gives
    // the one key U+1F600.
    if (auto b = atalakito.Atalakit(e)) kapott.push_back(*b);
  }
  EXPECT_EQ(kapott, GetParam().kulcsok);
}

// Makes a test name from the row's description. GoogleTest accepts only ASCII letters, digits and
// underscores there, and the names must differ within the suite.
std::string Nev(const ::testing::TestParamInfo<Eset>& info) {
  std::string n;
  for (const char* p = info.param.nev; *p != 0; ++p) {
    // std::isalnum is undefined for negative values other than EOF, and plain char may be signed,
    // so the byte is made unsigned first.
    const auto c = static_cast<unsigned char>(*p);
    n += std::isalnum(c) != 0 ? static_cast<char>(c) : '_';
  }
  // The index keeps names apart that become equal once the signs are replaced: "Alt--" and "Alt-="
  // both turn into "Alt__". A row put into the middle therefore renames the tests after it.
  return n + "_" + std::to_string(info.index);
}

// Each row becomes a test of its own, so one failing row does not hide the others and can be run
// alone by its name.
INSTANTIATE_TEST_SUITE_P(Tablazat, WinBillentyuTeszt, ::testing::ValuesIn(Tablazat()), Nev);

}  // namespace

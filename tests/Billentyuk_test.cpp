// The key decoder: one table of bytes -> keys, for a terminal and for a pipe, each row fed whole,
// in pieces, among other keys and all rows in one burst.
#include "console/Billentyuk.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/BillentyuKiiras.hpp"

namespace {

using konzol::Billentyu;

Billentyu K(char32_t k) { return Billentyu::Karakter(k); }
Billentyu X(std::uint8_t k) { return Billentyu::Kiterjesztett(k); }
const Billentyu Esc = K(27);
const Billentyu Fd = K(U'\uFFFD');  // the stand-in for a bad byte

using Kulcsok = std::vector<Billentyu>;

// Where the bytes come from: a terminal (ESC before a key is Alt) or a pipe (ESC is Esc).
enum class Hol { Mindketto, Terminal, Cso };

struct Eset {
  std::string nev;
  std::string bajtok;
  Kulcsok azonnal;        // keys the bytes give without waiting
  Kulcsok lejartra = {};  // keys that only the Esc timeout gives
  bool fugg = false;      // bytes still wait for more when the input pauses
  Hol hol = Hol::Mindketto;
};

std::string Nul() { return std::string(1, '\0'); }
std::string Tobb(char c, std::size_t n) { return std::string(n, c); }

// Alt with each key of a row, ESC before its character: the codes run on from the first.
std::vector<Eset> AltSor(std::string_view betuk, int elso) {
  std::vector<Eset> ki;
  for (const char c : betuk) {
    ki.push_back({std::string("alt ") + c, std::string("\033") + c,
                  {X(static_cast<std::uint8_t>(elso++))}, {}, false, Hol::Terminal});
  }
  return ki;
}

const std::vector<Eset>& Tablazat() {
  static const std::vector<Eset> t = [] {
    std::vector<Eset> v = {
      // Plain arrows, grey keys and function keys: CSI, SS3, VT220 numbers, Linux console.
      {"CSI A", "\033[A", {X(72)}},
      {"CSI B", "\033[B", {X(80)}},
      {"CSI C", "\033[C", {X(77)}},
      {"CSI D", "\033[D", {X(75)}},
      {"SS3 A", "\033OA", {X(72)}},
      {"SS3 B", "\033OB", {X(80)}},
      {"SS3 C", "\033OC", {X(77)}},
      {"SS3 D", "\033OD", {X(75)}},
      {"CSI H", "\033[H", {X(71)}},
      {"SS3 H", "\033OH", {X(71)}},
      {"CSI 1~", "\033[1~", {X(71)}},
      {"CSI 7~", "\033[7~", {X(71)}},
      {"CSI F", "\033[F", {X(79)}},
      {"SS3 F", "\033OF", {X(79)}},
      {"CSI 4~", "\033[4~", {X(79)}},
      {"CSI 8~", "\033[8~", {X(79)}},
      {"CSI 5~", "\033[5~", {X(73)}},
      {"CSI 6~", "\033[6~", {X(81)}},
      {"CSI 2~", "\033[2~", {X(82)}},
      {"CSI 3~", "\033[3~", {X(83)}},
      {"SS3 P", "\033OP", {X(59)}},
      {"SS3 Q", "\033OQ", {X(60)}},
      {"SS3 R", "\033OR", {X(61)}},
      {"SS3 S", "\033OS", {X(62)}},
      {"CSI 11~", "\033[11~", {X(59)}},
      {"CSI 12~", "\033[12~", {X(60)}},
      {"CSI 13~", "\033[13~", {X(61)}},
      {"CSI 14~", "\033[14~", {X(62)}},
      {"CSI 15~", "\033[15~", {X(63)}},
      {"CSI 17~", "\033[17~", {X(64)}},
      {"CSI 18~", "\033[18~", {X(65)}},
      {"CSI 19~", "\033[19~", {X(66)}},
      {"CSI 20~", "\033[20~", {X(67)}},
      {"CSI 21~", "\033[21~", {X(68)}},
      {"CSI 23~", "\033[23~", {X(133)}},
      {"CSI 24~", "\033[24~", {X(134)}},
      {"Linux F1", "\033[[A", {X(59)}},
      {"Linux F2", "\033[[B", {X(60)}},
      {"Linux F3", "\033[[C", {X(61)}},
      {"Linux F4", "\033[[D", {X(62)}},
      {"Linux F5", "\033[[E", {X(63)}},
      {"keypad centre CSI", "\033[E", {X(76)}},
      {"keypad centre SS3", "\033OE", {X(76)}},
      {"keypad centre CSI G", "\033[G", {X(76)}},
      {"NUL is ctrl space", Nul(), {X(3)}},

      // Shift+F1-F10: xterm CSI and SS3 (new and old), F5-F10 by number, VT220 F13-F20.
      {"shift F1 CSI", "\033[1;2P", {X(84)}},
      {"shift F2 CSI", "\033[1;2Q", {X(85)}},
      {"shift F3 CSI", "\033[1;2R", {X(86)}},
      {"shift F4 CSI", "\033[1;2S", {X(87)}},
      {"shift F1 SS3", "\033O1;2P", {X(84)}},
      {"shift F2 old SS3", "\033O2Q", {X(85)}},
      {"shift F5", "\033[15;2~", {X(88)}},
      {"shift F6", "\033[17;2~", {X(89)}},
      {"shift F7", "\033[18;2~", {X(90)}},
      {"shift F8", "\033[19;2~", {X(91)}},
      {"shift F9", "\033[20;2~", {X(92)}},
      {"shift F10", "\033[21;2~", {X(93)}},
      {"F13 is shift F3", "\033[25~", {X(86)}},
      {"F14 is shift F4", "\033[26~", {X(87)}},
      {"F15 is shift F5", "\033[28~", {X(88)}},
      {"F16 is shift F6", "\033[29~", {X(89)}},
      {"F17 is shift F7", "\033[31~", {X(90)}},
      {"F18 is shift F8", "\033[32~", {X(91)}},
      {"F19 is shift F9", "\033[33~", {X(92)}},
      {"F20 is shift F10", "\033[34~", {X(93)}},
      {"rxvt shift F5", "\033[15$", {X(88)}},
      // Ctrl+F1-F10: xterm, SS3, rxvt "^".
      {"ctrl F1 CSI", "\033[1;5P", {X(94)}},
      {"ctrl F2 CSI", "\033[1;5Q", {X(95)}},
      {"ctrl F3 CSI", "\033[1;5R", {X(96)}},
      {"ctrl F4 CSI", "\033[1;5S", {X(97)}},
      {"ctrl F1 SS3", "\033O1;5P", {X(94)}},
      {"ctrl F2 old SS3", "\033O5Q", {X(95)}},
      {"ctrl F5", "\033[15;5~", {X(98)}},
      {"ctrl F6", "\033[17;5~", {X(99)}},
      {"ctrl F7", "\033[18;5~", {X(100)}},
      {"ctrl F8", "\033[19;5~", {X(101)}},
      {"ctrl F9", "\033[20;5~", {X(102)}},
      {"ctrl F10", "\033[21;5~", {X(103)}},
      {"rxvt ctrl F1", "\033[11^", {X(94)}},
      {"rxvt ctrl F2", "\033[12^", {X(95)}},
      {"rxvt ctrl F3", "\033[13^", {X(96)}},
      {"rxvt ctrl F4", "\033[14^", {X(97)}},
      {"rxvt ctrl F5", "\033[15^", {X(98)}},
      {"rxvt ctrl F6", "\033[17^", {X(99)}},
      {"rxvt ctrl F7", "\033[18^", {X(100)}},
      {"rxvt ctrl F8", "\033[19^", {X(101)}},
      {"rxvt ctrl F9", "\033[20^", {X(102)}},
      {"rxvt ctrl F10", "\033[21^", {X(103)}},
      // Alt+F1-F10: xterm, SS3, and ESC before the plain key (rxvt, and any terminal's Meta).
      {"alt F1 CSI", "\033[1;3P", {X(104)}},
      {"alt F2 CSI", "\033[1;3Q", {X(105)}},
      {"alt F3 CSI", "\033[1;3R", {X(106)}},
      {"alt F4 CSI", "\033[1;3S", {X(107)}},
      {"alt F1 SS3", "\033O1;3P", {X(104)}},
      {"alt F2 old SS3", "\033O3Q", {X(105)}},
      {"alt F5", "\033[15;3~", {X(108)}},
      {"alt F6", "\033[17;3~", {X(109)}},
      {"alt F7", "\033[18;3~", {X(110)}},
      {"alt F8", "\033[19;3~", {X(111)}},
      {"alt F9", "\033[20;3~", {X(112)}},
      {"alt F10", "\033[21;3~", {X(113)}},
      {"rxvt alt F1", "\033\033[11~", {X(104)}, {}, false, Hol::Terminal},
      {"rxvt alt F10", "\033\033[21~", {X(113)}, {}, false, Hol::Terminal},
      {"ESC before SS3 F1", "\033\033OP", {X(104)}, {}, false, Hol::Terminal},
      {"ESC before Linux F5", "\033\033[[E", {X(108)}, {}, false, Hol::Terminal},
      // F11 and F12 with each modifier.
      {"shift F11", "\033[23;2~", {X(135)}},
      {"shift F12", "\033[24;2~", {X(136)}},
      {"rxvt shift F11", "\033[23$", {X(135)}},
      {"rxvt shift F12", "\033[24$", {X(136)}},
      {"ctrl F11", "\033[23;5~", {X(137)}},
      {"ctrl F12", "\033[24;5~", {X(138)}},
      {"rxvt ctrl F11", "\033[23^", {X(137)}},
      {"rxvt ctrl F12", "\033[24^", {X(138)}},
      {"alt F11", "\033[23;3~", {X(139)}},
      {"alt F12", "\033[24;3~", {X(140)}},
      {"rxvt alt F11", "\033\033[23~", {X(139)}, {}, false, Hol::Terminal},
      {"rxvt alt F12", "\033\033[24~", {X(140)}, {}, false, Hol::Terminal},

      // Ctrl with the grey keys: xterm, old SS3, rxvt.
      {"ctrl left", "\033[1;5D", {X(115)}},
      {"ctrl left SS3", "\033O5D", {X(115)}},
      {"rxvt ctrl left", "\033Od", {X(115)}},
      {"ctrl right", "\033[1;5C", {X(116)}},
      {"ctrl right SS3", "\033O5C", {X(116)}},
      {"rxvt ctrl right", "\033Oc", {X(116)}},
      {"ctrl end", "\033[1;5F", {X(117)}},
      {"ctrl end VT220", "\033[4;5~", {X(117)}},
      {"rxvt ctrl end", "\033[8^", {X(117)}},
      {"ctrl pgdn", "\033[6;5~", {X(118)}},
      {"rxvt ctrl pgdn", "\033[6^", {X(118)}},
      {"ctrl home", "\033[1;5H", {X(119)}},
      {"ctrl home VT220", "\033[1;5~", {X(119)}},
      {"rxvt ctrl home", "\033[7^", {X(119)}},
      {"ctrl pgup", "\033[5;5~", {X(132)}},
      {"rxvt ctrl pgup", "\033[5^", {X(132)}},
      {"ctrl up", "\033[1;5A", {X(141)}},
      {"ctrl up SS3", "\033O5A", {X(141)}},
      {"rxvt ctrl up", "\033Oa", {X(141)}},
      {"ctrl down", "\033[1;5B", {X(145)}},
      {"rxvt ctrl down", "\033Ob", {X(145)}},
      {"ctrl ins", "\033[2;5~", {X(146)}},
      {"rxvt ctrl ins", "\033[2^", {X(146)}},
      {"ctrl del", "\033[3;5~", {X(147)}},
      {"rxvt ctrl del", "\033[3^", {X(147)}},
      {"ctrl keypad centre", "\033[1;5E", {X(143)}},
      // Alt with the grey keys: xterm, and ESC before the plain key.
      {"alt home", "\033[1;3H", {X(151)}},
      {"alt home VT220", "\033[1;3~", {X(151)}},
      {"rxvt alt home", "\033\033[7~", {X(151)}, {}, false, Hol::Terminal},
      {"alt up", "\033[1;3A", {X(152)}},
      {"rxvt alt up", "\033\033[A", {X(152)}, {}, false, Hol::Terminal},
      {"ESC before SS3 up", "\033\033OA", {X(152)}, {}, false, Hol::Terminal},
      {"alt pgup", "\033[5;3~", {X(153)}},
      {"rxvt alt pgup", "\033\033[5~", {X(153)}, {}, false, Hol::Terminal},
      {"alt left", "\033[1;3D", {X(155)}},
      {"rxvt alt left", "\033\033[D", {X(155)}, {}, false, Hol::Terminal},
      {"alt right", "\033[1;3C", {X(157)}},
      {"rxvt alt right", "\033\033[C", {X(157)}, {}, false, Hol::Terminal},
      {"alt end", "\033[1;3F", {X(159)}},
      {"rxvt alt end", "\033\033[8~", {X(159)}, {}, false, Hol::Terminal},
      {"alt down", "\033[1;3B", {X(160)}},
      {"rxvt alt down", "\033\033[B", {X(160)}, {}, false, Hol::Terminal},
      {"alt pgdn", "\033[6;3~", {X(161)}},
      {"rxvt alt pgdn", "\033\033[6~", {X(161)}, {}, false, Hol::Terminal},
      {"alt ins", "\033[2;3~", {X(162)}},
      {"rxvt alt ins", "\033\033[2~", {X(162)}, {}, false, Hol::Terminal},
      {"alt del", "\033[3;3~", {X(163)}},
      {"rxvt alt del", "\033\033[3~", {X(163)}, {}, false, Hol::Terminal},
      // Shift with a grey key gives its plain code; Shift+Tab is 15.
      {"shift up", "\033[1;2A", {X(72)}},
      {"rxvt shift up", "\033[a", {X(72)}},
      {"shift down", "\033[1;2B", {X(80)}},
      {"rxvt shift down", "\033[b", {X(80)}},
      {"shift right", "\033[1;2C", {X(77)}},
      {"rxvt shift right", "\033[c", {X(77)}},
      {"shift left", "\033[1;2D", {X(75)}},
      {"rxvt shift left", "\033[d", {X(75)}},
      {"shift home", "\033[1;2H", {X(71)}},
      {"rxvt shift home", "\033[7$", {X(71)}},
      {"shift end", "\033[1;2F", {X(79)}},
      {"rxvt shift end", "\033[8$", {X(79)}},
      {"shift pgup", "\033[5;2~", {X(73)}},
      {"rxvt shift pgup", "\033[5$", {X(73)}},
      {"shift pgdn", "\033[6;2~", {X(81)}},
      {"rxvt shift pgdn", "\033[6$", {X(81)}},
      {"shift ins", "\033[2;2~", {X(82)}},
      {"rxvt shift ins", "\033[2$", {X(82)}},
      {"shift del", "\033[3;2~", {X(83)}},
      {"rxvt shift del", "\033[3$", {X(83)}},
      {"shift keypad centre", "\033[1;2E", {X(76)}},
      {"shift tab", "\033[Z", {X(15)}},
      {"alt tab as ESC before Tab", "\033\t", {X(165)}, {}, false, Hol::Terminal},

      // Chords a PC has no code for: the strongest modifier wins, Alt over Ctrl over Shift;
      // Meta is Alt; Alt with a key that has no Alt code is AltMas.
      {"ctrl shift F1", "\033[1;6P", {X(94)}},
      {"alt shift F1", "\033[1;4P", {X(104)}},
      {"ctrl shift up", "\033[1;6A", {X(141)}},
      {"ctrl alt up", "\033[1;7A", {X(152)}},
      {"ctrl alt shift right", "\033[1;8C", {X(157)}},
      {"meta up", "\033[1;9A", {X(152)}},
      {"meta ctrl home", "\033[1;13H", {X(151)}},
      {"ctrl with a lock key's flag", "\033[1;69C", {X(116)}},
      {"rxvt ctrl shift F3", "\033[25^", {X(96)}},
      {"rxvt ctrl shift F11", "\033[23@", {X(137)}},
      {"rxvt ctrl shift home", "\033[7@", {X(119)}},
      {"rxvt ctrl shift pgup", "\033[5@", {X(132)}},
      {"alt keypad centre", "\033[1;3E", {X(167)}},
      {"alt shift tab", "\033\033[Z", {X(165)}, {}, false, Hol::Terminal},
      {"alt á", "\033\xC3\xA1", {X(167)}, {}, false, Hol::Terminal},
      {"alt with a bad byte", "\033\xFF", {X(167)}, {}, false, Hol::Terminal},
      {"alt ctrl A", "\033\x01", {X(30)}, {}, false, Hol::Terminal},
      {"alt NUL", "\033" + Nul(), {X(121)}, {}, false, Hol::Terminal},
      {"alt keypad 1", "\033\033Oq", {X(120)}, {}, false, Hol::Terminal},

      // Alt with the other keys; [ and O start sequences, so only the timeout tells.
      {"alt -", "\033-", {X(130)}, {}, false, Hol::Terminal},
      {"alt =", "\033=", {X(131)}, {}, false, Hol::Terminal},
      {"alt backspace DEL", "\033\x7f", {X(14)}, {}, false, Hol::Terminal},
      {"alt backspace BS", "\033\b", {X(14)}, {}, false, Hol::Terminal},
      {"alt enter", "\033\r", {X(28)}, {}, false, Hol::Terminal},
      {"alt [", "\033[", {}, {X(26)}, true, Hol::Terminal},
      {"alt ]", "\033]", {X(27)}, {}, false, Hol::Terminal},
      {"alt ;", "\033;", {X(39)}, {}, false, Hol::Terminal},
      {"alt '", "\033'", {X(40)}, {}, false, Hol::Terminal},
      {"alt backquote", "\033`", {X(41)}, {}, false, Hol::Terminal},
      {"alt backslash", "\033\\", {X(43)}, {}, false, Hol::Terminal},
      {"alt comma", "\033,", {X(51)}, {}, false, Hol::Terminal},
      {"alt full stop", "\033.", {X(52)}, {}, false, Hol::Terminal},
      {"alt /", "\033/", {X(53)}, {}, false, Hol::Terminal},
      {"alt space types a blank, as on a PC", "\033 ", {K(U' ')}, {}, false, Hol::Terminal},
      {"alt capital O", "\033O", {}, {X(24)}, true, Hol::Terminal},
      {"alt capital X", "\033X", {X(45)}, {}, false, Hol::Terminal},
      {"alt shift 1", "\033!", {X(120)}, {}, false, Hol::Terminal},
      {"alt shift [", "\033{", {X(26)}, {}, false, Hol::Terminal},
      {"alt x then y", "\033xy", {X(45), K(U'y')}, {}, false, Hol::Terminal},
      {"alt [ then a control", "\033[\x01", {X(26), K(1)}, {}, false, Hol::Terminal},
      {"alt O then a control", "\033O\x01", {X(24), K(1)}, {}, false, Hol::Terminal},
      {"alt [ then a letter of two bytes", "\033[\xC3\xA1", {X(26), K(U'á')}, {}, false,
       Hol::Terminal},
      {"alt with a cut-off letter", "\033\xC3", {}, {X(167)}, true, Hol::Terminal},
      // From a pipe ESC is the Esc key at once, and what follows is typed as it stands.
      {"pipe: 12 Esc 5 Enter", "12\0335\r", {K(U'1'), K(U'2'), Esc, K(U'5'), K(13)}, {}, false,
       Hol::Cso},
      {"pipe: ESC x", "\033x", {Esc, K(U'x')}, {}, false, Hol::Cso},
      {"pipe: ESC CR", "\033\r", {Esc, K(13)}, {}, false, Hol::Cso},
      {"pipe: ESC DEL", "\033\x7f", {Esc, K(0x7F)}, {}, false, Hol::Cso},
      {"pipe: ESC NUL", "\033" + Nul(), {Esc, X(3)}, {}, false, Hol::Cso},
      {"pipe: ESC TAB", "\033\t", {Esc, K(9)}, {}, false, Hol::Cso},
      {"pipe: ESC then a letter of two bytes", "\033\xC3\xA1", {Esc, K(U'á')}, {}, false, Hol::Cso},
      {"pipe: ESC then a cut-off letter", "\033\xC3", {Esc}, {Fd}, true, Hol::Cso},
      {"pipe: ESC then a sequence", "\033\033[A", {Esc, X(72)}, {}, false, Hol::Cso},
      {"pipe: ESC [ then a control", "\033[\x01", {Esc, K(U'['), K(1)}, {}, false, Hol::Cso},
      {"pipe: ESC O then a control", "\033O\x01", {Esc, K(U'O'), K(1)}, {}, false, Hol::Cso},
      {"pipe: ESC [ alone", "\033[", {}, {Esc, K(U'[')}, true, Hol::Cso},
      {"pipe: ESC O alone", "\033O", {}, {Esc, K(U'O')}, true, Hol::Cso},

      // kitty's keyboard protocol, CSI code ; mods u: Esc at once, Ctrl+letter its control,
      // Alt its PC code, Shift (or the shifted key it reports) the character it types.
      {"CSI u Esc at once", "\033[27u", {Esc}},
      {"CSI u alt Esc", "\033[27;3u", {X(1)}},
      {"CSI u ctrl Esc", "\033[27;5u", {Esc}},
      {"CSI u a", "\033[97u", {K(U'a')}},
      {"CSI u ctrl a", "\033[97;5u", {K(1)}},
      {"CSI u ctrl c", "\033[99;5u", {K(3)}},
      {"CSI u ctrl shift a", "\033[97;6u", {K(1)}},
      {"CSI u ctrl [", "\033[91;5u", {Esc}},
      {"CSI u ctrl 6", "\033[54;5u", {K(0x1E)}},
      {"CSI u ctrl 2 is NUL", "\033[50;5u", {X(3)}},
      // The chords of the controls above Ctrl+Z, by both protocols' forms.
      {"CSI u ctrl \\ is 28", "\033[92;5u", {K(28)}},
      {"CSI u ctrl ] is 29", "\033[93;5u", {K(29)}},
      {"CSI u ctrl - is 31", "\033[45;5u", {K(31)}},
      {"CSI u ctrl _ is 31", "\033[95;5u", {K(31)}},
      {"CSI u ctrl space is a blank", "\033[32;5u", {K(U' ')}},
      {"CSI 27 ~ ctrl \\ is 28", "\033[27;5;92~", {K(28)}},
      {"CSI 27 ~ ctrl ] is 29", "\033[27;5;93~", {K(29)}},
      {"CSI 27 ~ ctrl - is 31", "\033[27;5;45~", {K(31)}},
      {"CSI 27 ~ ctrl _ is 31", "\033[27;5;95~", {K(31)}},
      {"CSI 27 ~ ctrl space is a blank", "\033[27;5;32~", {K(U' ')}},
      {"CSI u ctrl 1: no PC key", "\033[49;5ux", {K(U'x')}},
      {"CSI u ctrl á: no PC key", "\033[225;5u", {}},
      {"CSI u alt a", "\033[97;3u", {X(30)}},
      {"CSI u alt shift a", "\033[97;4u", {X(30)}},
      {"CSI u ctrl alt a", "\033[97;7u", {X(30)}},
      {"CSI u alt 8", "\033[56;3u", {X(127)}},
      {"CSI u alt =", "\033[61;3u", {X(131)}},
      {"CSI u alt /", "\033[47;3u", {X(53)}},
      {"CSI u alt space", "\033[32;3u", {K(U' ')}},
      {"CSI u alt á", "\033[225;3u", {X(167)}},
      {"CSI u shift a", "\033[97;2u", {K(U'A')}},
      {"CSI u shift 4 is $", "\033[52;2u", {K(U'$')}},
      {"CSI u shift with the shifted key", "\033[97:65;2u", {K(U'A')}},
      {"CSI u shift with a shifted key of the layout", "\033[52:8364;2u", {K(U'€')}},
      {"CSI u shifted and base keys", "\033[97:65:97;6u", {K(1)}},
      // With the base layout key (kitty's alternate keys) an Alt chord is the key's place on a
      // PC, as its scan code; Hungarian layout: z on the US y, ö on 0, é on ;.
      {"CSI u alt z on the key of y", "\033[122::121;3u", {X(21)}},
      {"CSI u alt y on the key of z", "\033[121::122;3u", {X(44)}},
      {"CSI u alt ö on the key of 0", "\033[246::48;3u", {X(129)}},
      {"CSI u alt é on the key of ;", "\033[233::59;3u", {X(39)}},
      {"CSI u alt shift Z on the key of y", "\033[122:90:121;4u", {X(21)}},
      {"CSI u ctrl alt z on the key of y", "\033[122::121;7u", {X(21)}},
      {"CSI u alt ö with no base key", "\033[246;3u", {X(167)}},
      {"CSI u alt z with no base key", "\033[122;3u", {X(44)}},
      {"CSI u ctrl z on the key of y types its character", "\033[122::121;5u", {K(26)}},
      {"CSI u shift z on the key of y", "\033[122:90:121;2u", {K(U'Z')}},
      {"CSI u alt with a base key that is no character", "\033[122::5;3u", {X(44)}},
      {"CSI u é", "\033[233u", {K(U'é')}},
      {"CSI u Enter", "\033[13u", {K(13)}},
      {"CSI u shift Enter", "\033[13;2u", {K(13)}},
      {"CSI u ctrl Enter", "\033[13;5u", {K(10)}},
      {"CSI u alt Enter", "\033[13;3u", {X(28)}},
      {"CSI u Tab", "\033[9u", {K(9)}},
      {"CSI u shift Tab", "\033[9;2u", {X(15)}},
      {"CSI u ctrl Tab", "\033[9;5u", {X(148)}},
      {"CSI u alt Tab", "\033[9;3u", {X(165)}},
      {"CSI u Backspace", "\033[127u", {K(8)}},
      {"CSI u ctrl Backspace", "\033[127;5u", {K(0x7F)}},
      {"CSI u alt Backspace", "\033[127;3u", {X(14)}},
      // Its event types: a press and a repeat count, a release is nothing, in every form.
      {"CSI u press", "\033[97;5:1u", {K(1)}},
      {"CSI u repeat", "\033[97;5:2u", {K(1)}},
      {"CSI u release", "\033[97;5:3u", {}},
      {"CSI u release of Esc", "\033[27;1:3u", {}},
      {"arrow repeat", "\033[1;1:2A", {X(72)}},
      {"arrow release", "\033[1;5:3A", {}},
      {"tilde key release", "\033[3;1:3~", {}},
      {"F1 release", "\033[1;1:3P", {}},
      // The lock keys' flags are ignored; Super and Meta count as Alt.
      {"CSI u ctrl a with caps lock", "\033[97;69u", {K(1)}},
      {"CSI u a with num lock", "\033[97;129u", {K(U'a')}},
      {"CSI u super a", "\033[97;9u", {X(30)}},
      {"CSI u meta a", "\033[97;33u", {X(30)}},
      {"ctrl up with num lock", "\033[1;133A", {X(141)}},
      // Its numbers for the keypad, PrtSc, F13 on; the modifiers and lock keys alone are nothing.
      {"kitty keypad 0", "\033[57399u", {K(U'0')}},
      {"kitty keypad 9", "\033[57408u", {K(U'9')}},
      {"kitty keypad decimal", "\033[57409u", {K(U'.')}},
      {"kitty keypad /", "\033[57410u", {K(U'/')}},
      {"kitty keypad -", "\033[57412u", {K(U'-')}},
      {"kitty keypad Enter", "\033[57414u", {K(13)}},
      {"kitty keypad =", "\033[57415u", {K(U'=')}},
      {"kitty ctrl keypad /", "\033[57410;5u", {X(149)}},
      {"kitty ctrl keypad *", "\033[57411;5u", {X(150)}},
      {"kitty ctrl keypad -", "\033[57412;5u", {X(142)}},
      {"kitty ctrl keypad +", "\033[57413;5u", {X(144)}},
      {"kitty ctrl keypad Enter", "\033[57414;5u", {K(10)}},
      {"kitty alt keypad /", "\033[57410;3u", {X(164)}},
      {"kitty alt keypad *", "\033[57411;3u", {X(55)}},
      {"kitty alt keypad -", "\033[57412;3u", {X(74)}},
      {"kitty alt keypad +", "\033[57413;3u", {X(78)}},
      {"kitty alt keypad Enter", "\033[57414;3u", {X(166)}},
      {"kitty ctrl keypad 4 is ctrl left", "\033[57403;5u", {X(115)}},
      {"kitty shift keypad 7 is Home", "\033[57406;2u", {X(71)}},
      {"kitty alt keypad 1 is alt 1", "\033[57400;3u", {X(120)}},
      {"kitty ctrl keypad decimal is ctrl Del", "\033[57409;5u", {X(147)}},
      {"kitty keypad Home", "\033[57423u", {X(71)}},
      {"kitty keypad left", "\033[57417u", {X(75)}},
      {"kitty keypad Del", "\033[57426;5u", {X(147)}},
      {"kitty keypad begin", "\033[57427u", {X(76)}},
      {"kitty ctrl keypad begin", "\033[57427;5u", {X(143)}},
      {"kitty alt keypad begin", "\033[57427;3u", {X(167)}},
      {"kitty ctrl PrtSc", "\033[57361;5u", {X(114)}},
      {"kitty PrtSc alone", "\033[57361u", {}},
      {"kitty F13 is shift F1", "\033[57376u", {X(84)}},
      {"kitty F24 is shift F12", "\033[57387u", {X(136)}},
      {"kitty F25", "\033[57388u", {}},
      {"kitty left shift alone", "\033[57441;2u", {}},
      {"kitty right ctrl alone", "\033[57448;5u", {}},
      {"kitty caps lock", "\033[57358u", {}},
      {"kitty media key", "\033[57428u", {}},
      {"kitty F3", "\033[13;5~", {X(96)}},
      {"kitty F1 with no parameter", "\033[P", {X(59)}},
      {"kitty F4 released", "\033[1;1:3S", {}},
      // What no key sends, consumed whole and typing nothing.
      {"CSI u with no number", "\033[ux", {K(U'x')}},
      {"CSI u control number", "\033[5u", {}},
      {"CSI u C1 number", "\033[133u", {}},
      {"CSI u surrogate", "\033[55296u", {}},
      {"CSI u past Unicode", "\033[1114112u", {}},
      {"CSI u huge number", "\033[99999999999999u", {}},
      {"keyboard flags report", "\033[?1u", {}},
      {"CSI u with a private marker", "\033[>1u", {}},
      // xterm's modifyOtherKeys, CSI 27 ; mods ; code ~: the code is the character typed.
      {"CSI 27 ctrl c", "\033[27;5;99~", {K(3)}},
      {"CSI 27 ctrl shift A", "\033[27;6;65~", {K(1)}},
      {"CSI 27 ctrl 2", "\033[27;5;50~", {X(3)}},
      {"CSI 27 alt a", "\033[27;3;97~", {X(30)}},
      {"CSI 27 ctrl alt a", "\033[27;7;97~", {X(30)}},
      {"CSI 27 alt 8", "\033[27;3;56~", {X(127)}},
      {"CSI 27 shift A", "\033[27;2;65~", {K(U'A')}},
      {"CSI 27 shift $", "\033[27;2;36~", {K(U'$')}},
      {"CSI 27 alt Esc", "\033[27;3;27~", {X(1)}},
      {"CSI 27 ctrl Tab", "\033[27;5;9~", {X(148)}},
      {"CSI 27 ctrl shift Tab", "\033[27;6;9~", {X(148)}},
      {"CSI 27 alt Tab", "\033[27;3;9~", {X(165)}},
      {"CSI 27 ctrl Enter", "\033[27;5;13~", {K(10)}},
      {"CSI 27 alt Enter", "\033[27;3;13~", {X(28)}},
      {"CSI 27 alt Backspace", "\033[27;3;127~", {X(14)}},
      {"CSI 27 alt é", "\033[27;3;233~", {X(167)}},
      {"CSI 27 with a control", "\033[27;5;3~", {}},
      // The keypad's SS3 forms with a modifier (tmux, GNU screen): its PC code.
      {"SS3 ctrl keypad -", "\033O5m", {X(142)}},
      {"SS3 alt keypad -", "\033O3m", {X(74)}},
      {"SS3 ctrl keypad +", "\033O5k", {X(144)}},
      {"SS3 alt keypad +", "\033O3k", {X(78)}},
      {"SS3 ctrl keypad /", "\033O5o", {X(149)}},
      {"SS3 alt keypad /", "\033O3o", {X(164)}},
      {"SS3 ctrl keypad *", "\033O5j", {X(150)}},
      {"SS3 alt keypad *", "\033O3j", {X(55)}},
      {"SS3 alt keypad Enter", "\033O3M", {X(166)}},
      {"SS3 ctrl keypad Enter", "\033O5M", {K(10)}},
      {"SS3 shift keypad Enter", "\033O2M", {K(13)}},
      {"SS3 shift keypad *", "\033O2j", {K(U'*')}},
      {"SS3 ctrl keypad 5", "\033O5u", {X(143)}},
      {"SS3 ctrl keypad 1", "\033O5q", {X(117)}},
      {"SS3 alt keypad 1", "\033O3q", {X(120)}},
      {"SS3 keypad with xterm's parameters", "\033O1;5m", {X(142)}},
      {"SS3 ctrl keypad comma: no PC key", "\033O5l", {}},
      {"ESC before a CSI u", "\033\033[97u", {X(30)}, {}, false, Hol::Terminal},
      {"ESC before CSI 27 u", "\033\033[27u", {X(1)}, {}, false, Hol::Terminal},

      // The keypad in application mode keeps its characters.
      {"keypad 0", "\033Op", {K(U'0')}},
      {"keypad 9", "\033Oy", {K(U'9')}},
      {"keypad minus", "\033Om", {K(U'-')}},
      {"keypad enter", "\033OM", {K(U'\r')}},

      // Plain bytes, controls included: the line editor gives them their meaning.
      {"letters digits", "aZ0 ~", {K(U'a'), K(U'Z'), K(U'0'), K(U' '), K(U'~')}},
      {"CR LF tab", "\r\n\t", {K(13), K(10), K(9)}},
      {"DEL and BS", "\x7f\b", {K(0x7F), K(8)}},
      {"other controls", "\x01\x1f", {K(1), K(0x1F)}},
      {"[ and O alone", "[O", {K(U'['), K(U'O')}},
      // UTF-8.
      {"Hungarian small", "áéíóöőúüű",
       {K(U'á'), K(U'é'), K(U'í'), K(U'ó'), K(U'ö'), K(U'ő'), K(U'ú'), K(U'ü'), K(U'ű')}},
      {"Hungarian capital", "ÁÉÍÓÖŐÚÜŰ",
       {K(U'Á'), K(U'É'), K(U'Í'), K(U'Ó'), K(U'Ö'), K(U'Ő'), K(U'Ú'), K(U'Ü'), K(U'Ű')}},
      {"each length at its bounds",
       "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
       {K(0x80), K(0x7FF), K(0x800), K(0xFFFF), K(0x10000), K(0x10FFFF)}},
      {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", {K(0xD7FF), K(0xE000)}},
      {"euro and emoji", "€😀", {K(0x20AC), K(0x1F600)}},
      // Invalid UTF-8: one stand-in per bad byte, the good byte after it kept.
      {"overlong 2", "\xC0\x80", {Fd, Fd}},
      {"overlong 2 C1", "\xC1\xBF", {Fd, Fd}},
      {"overlong 3", "\xE0\x9F\xBF", {Fd, Fd, Fd}},
      {"overlong 4", "\xF0\x8F\xBF\xBF", {Fd, Fd, Fd, Fd}},
      {"surrogate low end", "\xED\xA0\x80", {Fd, Fd, Fd}},
      {"surrogate high end", "\xED\xBF\xBF", {Fd, Fd, Fd}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {Fd, Fd, Fd, Fd}},
      {"lead F5", "\xF5\x80\x80\x80", {Fd, Fd, Fd, Fd}},
      {"FE FF", "\xFE\xFF", {Fd, Fd}},
      {"stray continuation", "\x80\xBF", {Fd, Fd}},
      {"lead cut by ASCII", "\xC3" "A", {Fd, K(U'A')}},
      {"lead cut by DEL", "\xC3\x7F", {Fd, K(0x7F)}},
      {"lead cut by a byte past the continuations", "\xC3\xC0", {Fd, Fd}},
      {"two of three cut", "\xE2\x82" "A", {Fd, Fd, K(U'A')}},
      {"lead cut by lead", "\xE2\xE2\x82\xAC", {Fd, K(0x20AC)}},
      {"lead cut by same lead", "\xC3\xC3\xA1", {Fd, K(U'á')}},
      {"three of four cut by ESC", "\xF0\x9F\x98\033[A", {Fd, Fd, Fd, X(72)}},
      {"cut off at the end 2", "\xC3", {}, {Fd}, true},
      {"cut off at the end 3", "\xE2\x82", {}, {Fd, Fd}, true},
      {"cut off at the end 4", "\xF0\x9F\x98", {}, {Fd, Fd, Fd}, true},

      // Esc: alone it waits for the timeout; ESC before it is Alt+Esc, from a pipe Esc twice.
      {"lone ESC", "\033", {}, {Esc}, true},
      {"ESC ESC is alt Esc", "\033\033", {}, {X(1)}, true, Hol::Terminal},
      {"pipe: ESC ESC", "\033\033", {Esc}, {Esc}, true, Hol::Cso},
      {"ESC ESC then a key", "\033\033x", {X(1), K(U'x')}, {}, false, Hol::Terminal},
      {"ESC ESC ESC then a sequence", "\033\033\033[A", {X(1), X(72)}, {}, false, Hol::Terminal},
      {"ESC ESC ESC ESC: alt Esc twice", "\033\033\033\033", {X(1)}, {X(1)}, true, Hol::Terminal},
      // Cut-off sequences wait, and the timeout drops them.
      {"CSI with parameters", "\033[1;", {}, {}, true},
      {"SS3 with parameters", "\033O1;", {}, {}, true},
      {"Linux prefix", "\033[[", {}, {}, true},
      {"ESC before a cut-off CSI", "\033\033[1;", {}, {}, true, Hol::Terminal},
      {"cut off, then ESC at the end", "\033[1;5\033", {}, {Esc}, true},
      // A byte that cannot continue a sequence drops it and counts afresh.
      {"CSI cut by CSI", "\033[1;5\033[B", {X(80)}},
      {"CSI cut by CR", "\033[1\r", {K(13)}},
      {"CSI cut by a letter of two bytes", "\033[2\xC3\xA1", {K(U'á')}},
      {"CSI cut by DEL", "\033[2\x7f", {K(0x7F)}},
      {"CSI cut by NUL", "\033[1" + Nul(), {X(3)}},
      {"Linux prefix cut by a control", "\033[[\x01", {K(1)}},
      {"ESC before a CSI cut by CR", "\033\033[1\r", {K(13)}, {}, false, Hol::Terminal},
      // Unknown but well formed: consumed whole, nothing typed.
      {"unknown ~ number", "\033[99~x", {K(U'x')}},
      {"the gap at 16", "\033[16~", {}},
      {"the gap at 27", "\033[27~", {}},
      {"device attributes report", "\033[?1;2c", {}},
      {"secondary attributes report", "\033[>41;354;0c", {}},
      {"SGR mouse", "\033[<0;10;5M", {}},
      {"focus in", "\033[I", {}},
      {"bracketed paste", "\033[200~12\033[201~", {K(U'1'), K(U'2')}},
      {"intermediate byte", "\033[2 q", {}},
      {"private parameter with an arrow's final", "\033[?1A", {}},
      {"$ after a parameter list", "\033[2;1$y", {}},
      {"Linux unknown", "\033[[Z", {}},
      {"SS3 unknown", "\033Oz", {}},
      {"ESC before an unknown sequence", "\033\033[?1;2c", {}, {}, false, Hol::Terminal},
      // Longer than any key: dropped whole, however long, and what follows survives.
      {"overlong CSI", "\033[" + Tobb('1', 100) + "~x", {K(U'x')}},
      {"overlong CSI cut by CR", "\033[" + Tobb(';', 100) + "\r", {K(13)}},
      {"overlong SS3", "\033O" + Tobb('2', 100) + "Px", {K(U'x')}},
      {"overlong after ESC", "\033\033[" + Tobb('1', 100) + "~x", {K(U'x')}, {}, false,
       Hol::Terminal},
      {"overlong at the end", "\033[" + Tobb('1', 100), {}, {}, true},
    };
    // Alt with the letters and digits: the PC's scan codes, and 120-129 for 1-9, 0.
    for (auto sor : {AltSor("qwertyuiop", 16), AltSor("asdfghjkl", 30), AltSor("zxcvbnm", 44),
                     AltSor("1234567890", 120)}) {
      v.insert(v.end(), sor.begin(), sor.end());
    }
    return v;
  }();
  return t;
}

// The rows that hold for bytes from a terminal (terminal) or from a pipe.
std::vector<Eset> Sorai(bool terminal) {
  std::vector<Eset> ki;
  for (const auto& e : Tablazat()) {
    if (e.hol == Hol::Mindketto || (e.hol == Hol::Terminal) == terminal) ki.push_back(e);
  }
  return ki;
}

struct Kimenet {
  Kulcsok azonnal;
  Kulcsok lejartra;
  bool fugg = false;
  bool maradt = false;  // still held after the timeout
  bool operator==(const Kimenet&) const = default;
};

void PrintTo(const Kimenet& k, std::ostream* os) {
  *os << "azonnal " << testing::PrintToString(k.azonnal) << ", lejartra "
      << testing::PrintToString(k.lejartra) << (k.fugg ? ", fugg" : "")
      << (k.maradt ? ", maradt" : "");
}

Kimenet Vart(const Eset& e) { return {e.azonnal, e.lejartra, e.fugg, false}; }

void Gyujt(konzol::Dekoder& d, Kulcsok& ki, bool lejart = false) {
  while (auto k = d.Kovetkezo(lejart)) ki.push_back(*k);
}

// Feeds the pieces in turn, taking every key after each; then the input pauses.
Kimenet Futtat(bool terminal, const std::vector<std::string>& darabok) {
  konzol::Dekoder d(terminal);
  Kimenet ki;
  for (const auto& s : darabok) {
    d.Etet(s);
    Gyujt(d, ki.azonnal);
  }
  ki.fugg = d.Fuggoben();
  Gyujt(d, ki.lejartra, true);
  ki.maradt = d.Fuggoben();
  return ki;
}

std::vector<std::string> Darabolva(const std::string& s, std::size_t meret) {
  std::vector<std::string> ki;
  for (std::size_t p = 0; p < s.size(); p += meret) ki.push_back(s.substr(p, meret));
  return ki;
}

class Dekoder : public testing::TestWithParam<bool> {};  // true: from a terminal

TEST_P(Dekoder, EgybenEtetve) {
  for (const auto& e : Sorai(GetParam())) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(Futtat(GetParam(), {e.bajtok}), Vart(e));
  }
}

TEST_P(Dekoder, BajtonkentEsMindenVagasnal) {
  for (const auto& e : Sorai(GetParam())) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(Futtat(GetParam(), Darabolva(e.bajtok, 1)), Vart(e)) << "byte by byte";
    for (std::size_t p = 1; p < e.bajtok.size(); ++p) {
      EXPECT_EQ(Futtat(GetParam(), {e.bajtok.substr(0, p), e.bajtok.substr(p)}), Vart(e))
          << "cut at " << p;
    }
  }
}

TEST_P(Dekoder, MasBillentyukKozott) {
  // A key before, the row in bursts of 3 across both; a pause; then more keys.
  const std::string elotte = "q\033[D";
  const std::string utana = "\x01\xC3\xA9\033[C";
  for (const auto& e : Sorai(GetParam())) {
    SCOPED_TRACE(e.nev);
    konzol::Dekoder d(GetParam());
    Kulcsok kapott;
    for (const auto& s : Darabolva(elotte + e.bajtok, 3)) {
      d.Etet(s);
      Gyujt(d, kapott);
    }
    Gyujt(d, kapott, true);
    d.Etet(utana);
    Gyujt(d, kapott);
    Kulcsok vart = {K(U'q'), X(75)};
    vart.insert(vart.end(), e.azonnal.begin(), e.azonnal.end());
    vart.insert(vart.end(), e.lejartra.begin(), e.lejartra.end());
    vart.insert(vart.end(), {K(1), K(U'é'), X(77)});
    EXPECT_EQ(kapott, vart);
    EXPECT_FALSE(d.Fuggoben());
  }
}

TEST_P(Dekoder, MindenSorEgyLoketben) {
  // The rows that wait for nothing, one after the other in a single burst.
  std::string mind;
  Kimenet vart;
  for (const auto& e : Sorai(GetParam())) {
    if (e.fugg) continue;
    mind += e.bajtok;
    vart.azonnal.insert(vart.azonnal.end(), e.azonnal.begin(), e.azonnal.end());
  }
  EXPECT_EQ(Futtat(GetParam(), {mind}), vart);
}

// Printable keys taken as runs wherever they lead (at most 3 at a time, so that runs end inside
// a row too), every other key one by one; the immediate keys alone.
Kulcsok FutamokkalGyujt(bool terminal, const std::vector<std::string>& darabok) {
  konzol::Dekoder d(terminal);
  Kulcsok ki;
  for (const auto& s : darabok) {
    d.Etet(s);
    char futam[3];
    while (const auto k = d.Kovetkezok(futam)) {
      for (const char c : k->futam) ki.push_back(K(static_cast<unsigned char>(c)));
      if (k->futam.empty()) ki.push_back(k->kulcs);
      else EXPECT_FALSE(d.Protokollbol());  // no run is a signal key from a protocol's sequence
    }
  }
  return ki;
}

TEST_P(Dekoder, NyomtathatoFutamokEgyszerre) {
  // The same keys as one by one: whole, byte by byte and in threes, behind a run of its own.
  for (const auto& e : Sorai(GetParam())) {
    SCOPED_TRACE(e.nev);
    const std::string bajtok = "xy" + e.bajtok;
    Kulcsok vart = {K(U'x'), K(U'y')};
    vart.insert(vart.end(), e.azonnal.begin(), e.azonnal.end());
    for (const std::size_t meret : {bajtok.size(), std::size_t{1}, std::size_t{3}}) {
      EXPECT_EQ(FutamokkalGyujt(GetParam(), Darabolva(bajtok, meret)), vart) << "pieces of " << meret;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bemenet, Dekoder, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& i) {
                           return i.param ? "Terminalrol" : "Csobol";
                         });

TEST(DekoderBeallitas, AzEscJelenteseAKovetkezoBajttolValt) {
  // The device may learn only later that its input is not a terminal.
  konzol::Dekoder d;
  d.Etet("\033x");
  EXPECT_EQ(d.Kovetkezo(), X(45));
  d.EscAlt(false);
  d.Etet("\033x");
  EXPECT_EQ(d.Kovetkezo(), Esc);
  EXPECT_EQ(d.Kovetkezo(), K(U'x'));
}

TEST(DekoderNagy, NagyBeillesztesSorrendben) {
  // Enough to make the decoder reclaim its decoded bytes, also with a piece cut mid-key.
  const std::string sor = "12 áb\033[A\xE2\x82\xAC\033x\r\n";
  const Kulcsok sorKulcsai = {K(U'1'), K(U'2'), K(U' '), K(U'á'), K(U'b'), X(72),
                              K(0x20AC), X(45), K(13), K(10)};
  std::string mind;
  Kulcsok vart;
  for (int i = 0; i < 3000; ++i) {
    mind += sor;
    vart.insert(vart.end(), sorKulcsai.begin(), sorKulcsai.end());
  }
  EXPECT_EQ(Futtat(true, {mind}).azonnal, vart);
  EXPECT_EQ(Futtat(true, Darabolva(mind, 4999)).azonnal, vart);
}

TEST(DekoderIdo, IdotullepesUtanFrissBajtok) {
  // What the timeout settled does not join the bytes that come later.
  konzol::Dekoder d;
  d.Etet("\033");
  EXPECT_EQ(d.Kovetkezo(true), Esc);
  d.Etet("[A");
  EXPECT_EQ(d.Kovetkezo(), K(U'['));
  EXPECT_EQ(d.Kovetkezo(), K(U'A'));

  d.Etet("\xC3");
  EXPECT_EQ(d.Kovetkezo(true), Fd);
  d.Etet("\xA1");
  EXPECT_EQ(d.Kovetkezo(), Fd);
  EXPECT_FALSE(d.Fuggoben());
}

TEST(DekoderIdo, KorabbiIdotullepesNemDontUjBajtrol) {
  // A timeout reported before an Esc arrived must not settle that Esc.
  konzol::Dekoder d;
  EXPECT_EQ(d.Kovetkezo(true), std::nullopt);
  d.Etet("\033");
  EXPECT_EQ(d.Kovetkezo(), std::nullopt);
  EXPECT_TRUE(d.Fuggoben());
  d.Etet("[A");
  EXPECT_EQ(d.Kovetkezo(), X(72));
}

TEST(DekoderIdo, IdotullepesVegetVetTulhosszuSorozatnak) {
  // The dropped rest of an overlong sequence ends at the timeout; later bytes are typed.
  konzol::Dekoder d;
  d.Etet("\033[" + Tobb('1', 40));
  EXPECT_EQ(d.Kovetkezo(), std::nullopt);
  EXPECT_TRUE(d.Fuggoben());
  EXPECT_EQ(d.Kovetkezo(true), std::nullopt);
  EXPECT_FALSE(d.Fuggoben());
  d.Etet("5~");
  EXPECT_EQ(d.Kovetkezo(), K(U'5'));
  EXPECT_EQ(d.Kovetkezo(), K(U'~'));
}

TEST(DekoderIdo, IdotullepesMindenTartottBajtraVonatkozik) {
  // The pause came after the last byte, so the Esc behind a key is settled too.
  konzol::Dekoder d;
  d.Etet("a\033");
  EXPECT_EQ(d.Kovetkezo(true), K(U'a'));
  EXPECT_EQ(d.Kovetkezo(), Esc);
  EXPECT_FALSE(d.Fuggoben());
}

}  // namespace

namespace {

// Key strings learned from the terminal's entry: one the decoder does not know becomes its key,
// whole or cut at any byte, among other keys; one it knows is not learned, and keeps its code.
TEST(DekoderTanulas, IsmeretlenSorozatotMegtanulIsmertetNem) {
  konzol::Dekoder d;
  EXPECT_TRUE(d.Tanul("\033[99~", X(63)));        // F5 in a made-up entry
  EXPECT_TRUE(d.Tanul("\033Oz", X(115)));         // Ctrl+Left
  EXPECT_FALSE(d.Tanul("\033[1;5D", X(63)));      // the decoder's own Ctrl+Left stays
  EXPECT_FALSE(d.Tanul("\033[A", X(59)));
  EXPECT_FALSE(d.Tanul("q", X(59)));              // not a key string: would swallow typing
  const std::string bajtok = "a\033[99~\033Oz\033[1;5D\033[A";
  const Kulcsok vart{K(U'a'), X(63), X(115), X(115), X(72)};
  for (std::size_t n = 1; n <= bajtok.size(); ++n) {
    SCOPED_TRACE("pieces of " + std::to_string(n));
    konzol::Dekoder e;
    e.Tanul("\033[99~", X(63));
    e.Tanul("\033Oz", X(115));
    Kulcsok ki;
    for (const auto& s : Darabolva(bajtok, n)) {
      e.Etet(s);
      Gyujt(e, ki);
    }
    Gyujt(e, ki, true);
    EXPECT_EQ(ki, vart);
  }
  // The start of a learned string alone is settled by the timeout as before.
  d.Etet("\033[9");
  EXPECT_EQ(d.Kovetkezo(), std::nullopt);
  Kulcsok ki;
  Gyujt(d, ki, true);
  EXPECT_TRUE(ki.empty());
  EXPECT_FALSE(d.Fuggoben());
}

// ESC before a control is Alt with it, but the key the entry names (the Linux console's kcbt);
// the keypad's centre in mlterm's form where its entry's kb2 names another digit's.
TEST(DekoderTanulas, AzEntryKulcsaAzEscKontrollEsAKozep) {
  struct Eset {
    const char* nev;
    const char* sorozat;
    Billentyu kulcs;
    std::string bajtok;
    Kulcsok vart;
  };
  const Eset esetek[] = {
      {"kcbt ESC Tab", "\033\t", X(15), "\033\t\033[Z", {X(15), X(15)}},
      {"kcbt CSI Z", "\033[Z", X(15), "\033\t\033[Z", {X(165), X(15)}},
      {"ESC DEL named a key", "\033\x7f", X(83), "\033\x7f\033\r", {X(83), X(28)}},
      {"kb2 of another digit", "\033Or", X(76), "\033Ou\033Or", {X(76), K(U'2')}},
      {"kb2 ESC O u", "\033Ou", X(76), "\033Ou\033Or", {X(76), K(U'2')}},
      {"kb2 xterm's", "\033OE", X(76), "\033Ou\033OE", {K(U'5'), X(76)}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    konzol::Dekoder d;
    d.Tanul(e.sorozat, e.kulcs);
    d.Etet(e.bajtok);
    Kulcsok ki;
    Gyujt(d, ki, true);
    EXPECT_EQ(ki, e.vart);
  }
}

// The names asked of an entry cover the keys with a PC code, with the codes the decoder gives
// their usual strings.
TEST(DekoderTanulas, TerminfoNevekKodjai) {
  const auto kulcsok = konzol::TerminfoKulcsok();
  const auto kodja = [&kulcsok](std::string_view nev) -> std::optional<konzol::Billentyu> {
    for (const auto& k : kulcsok) {
      if (k.nev == nev) return k.kulcs;
    }
    return std::nullopt;
  };
  const std::pair<const char*, int> esetek[] = {
      {"kf1", 59}, {"kf12", 134}, {"kcuu1", 72}, {"kLFT", 75}, {"kRIT5", 116}, {"kUP3", 152},
      {"kDC5", 147}, {"kNXT3", 161}, {"kcbt", 15}, {"kb2", 76}, {"kHOM6", 119}, {"kEND7", 159}};
  for (const auto& [nev, kod] : esetek) {
    SCOPED_TRACE(nev);
    EXPECT_EQ(kodja(nev), X(kod));
  }
}

}  // namespace

namespace {

// The characters a keyboard protocol sent as a sequence are told from those that came as their
// own byte: only those are offered to the terminal's signal check, which the bytes pass already.
TEST(DekoderProtokoll, ProtokollbolJottKarakterek) {
  struct Eset {
    const char* nev;
    std::string bajtok;
    Billentyu kulcs;
    bool protokollbol;
  };
  const Eset esetek[] = {
      {"Ctrl-C as a byte", "\x03", K(3), false},
      {"Ctrl-C in CSI u", "\033[99;5u", K(3), true},
      {"Ctrl-C in CSI 27 ~", "\033[27;5;99~", K(3), true},
      {"q in CSI u", "\033[113u", K(U'q'), true},
      {"Esc in CSI u", "\033[27u", Esc, true},
      {"Alt+Ctrl-C: a code", "\033[99;7u", X(46), false},
      {"ESC before Ctrl-C", "\033\x03", X(46), false},
      {"an arrow", "\033[A", X(72), false},
      {"keypad minus in SS3", "\033Om", K(U'-'), false},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    konzol::Dekoder d;
    d.Etet(e.bajtok + "x");
    EXPECT_EQ(d.Kovetkezo(), e.kulcs);
    EXPECT_EQ(d.Protokollbol(), e.protokollbol);
    EXPECT_EQ(d.Kovetkezo(), K(U'x'));
    EXPECT_FALSE(d.Protokollbol());  // the next key says for itself
  }
}

// ESC before Ctrl+Z and the controls above it (Ctrl+\\ ] ^ _): Alt with the key they are typed
// on, as for the other Ctrl letters, never the code for a key with no Alt code.
TEST(DekoderAlt, EscAKontrollokElottAzAltBetuje) {
  const std::pair<char, int> esetek[] = {{'\x01', 30}, {'\x1a', 44}, {'\x1c', 43},
                                         {'\x1d', 27}, {'\x1e', 125}, {'\x1f', 130}};
  for (const auto& [bajt, kod] : esetek) {
    SCOPED_TRACE(static_cast<int>(bajt));
    konzol::Dekoder d(true);
    d.Etet(std::string("\033") + bajt);
    Kulcsok ki;
    Gyujt(d, ki, true);
    EXPECT_EQ(ki, Kulcsok{X(static_cast<std::uint8_t>(kod))});
  }
}

}  // namespace

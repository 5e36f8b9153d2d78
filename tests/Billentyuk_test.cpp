// The key decoder: one table of bytes -> keys, each row fed whole, in pieces and among other keys.
#include "console/Billentyuk.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace konzol {
void PrintTo(const Billentyu& b, std::ostream* os) {
  if (b.kar == 0) {
    *os << "kod " << int{b.kod};
  } else {
    *os << "U+" << std::hex << std::uppercase << static_cast<unsigned long>(b.kar) << std::dec;
  }
}
}  // namespace konzol

namespace {

using konzol::Billentyu;
namespace kod = konzol::kod;

Billentyu K(char32_t k) { return Billentyu::Karakter(k); }
Billentyu X(std::uint8_t k) { return Billentyu::Kiterjesztett(k); }
const Billentyu Esc = K(27);
const Billentyu Fd = K(U'\uFFFD');  // the stand-in for a bad byte

using Kulcsok = std::vector<Billentyu>;

struct Eset {
  const char* nev;
  std::string bajtok;
  Kulcsok azonnal;        // keys the bytes give without waiting
  Kulcsok lejartra = {};  // keys that only the Esc timeout gives
  bool fugg = false;      // bytes still wait for more when the input pauses
};

std::string Nul() { return std::string(1, '\0'); }
std::string Tobb(char c, std::size_t n) { return std::string(n, c); }

const std::vector<Eset>& Tablazat() {
  static const std::vector<Eset> t = {
      // Arrows: CSI, SS3, xterm modifiers, rxvt shifted (CSI) and ctrl (SS3) forms.
      {"CSI A", "\033[A", {X(kod::Fel)}},
      {"CSI B", "\033[B", {X(kod::Le)}},
      {"CSI C", "\033[C", {X(kod::Jobbra)}},
      {"CSI D", "\033[D", {X(kod::Balra)}},
      {"SS3 A", "\033OA", {X(kod::Fel)}},
      {"SS3 B", "\033OB", {X(kod::Le)}},
      {"SS3 C", "\033OC", {X(kod::Jobbra)}},
      {"SS3 D", "\033OD", {X(kod::Balra)}},
      {"ctrl up", "\033[1;5A", {X(kod::Fel)}},
      {"shift down", "\033[1;2B", {X(kod::Le)}},
      {"alt right", "\033[1;3C", {X(kod::Jobbra)}},
      {"ctrl shift left", "\033[1;6D", {X(kod::Balra)}},
      {"rxvt shift up", "\033[a", {X(kod::Fel)}},
      {"rxvt shift down", "\033[b", {X(kod::Le)}},
      {"rxvt shift right", "\033[c", {X(kod::Jobbra)}},
      {"rxvt shift left", "\033[d", {X(kod::Balra)}},
      {"rxvt ctrl up", "\033Oa", {X(kod::Fel)}},
      {"rxvt ctrl down", "\033Ob", {X(kod::Le)}},
      {"rxvt ctrl right", "\033Oc", {X(kod::Jobbra)}},
      {"rxvt ctrl left", "\033Od", {X(kod::Balra)}},
      // Home, End and the editing block.
      {"CSI H", "\033[H", {X(kod::Home)}},
      {"SS3 H", "\033OH", {X(kod::Home)}},
      {"CSI 1~", "\033[1~", {X(kod::Home)}},
      {"CSI 7~", "\033[7~", {X(kod::Home)}},
      {"ctrl home", "\033[1;5H", {X(kod::Home)}},
      {"alt home VT220", "\033[1;3~", {X(kod::Home)}},
      {"rxvt shift home", "\033[7$", {X(kod::Home)}},
      {"rxvt ctrl home", "\033[7^", {X(kod::Home)}},
      {"rxvt ctrl shift home", "\033[7@", {X(kod::Home)}},
      {"CSI F", "\033[F", {X(kod::End)}},
      {"SS3 F", "\033OF", {X(kod::End)}},
      {"CSI 4~", "\033[4~", {X(kod::End)}},
      {"CSI 8~", "\033[8~", {X(kod::End)}},
      {"shift end", "\033[1;2F", {X(kod::End)}},
      {"rxvt shift end", "\033[8$", {X(kod::End)}},
      {"rxvt ctrl end", "\033[8^", {X(kod::End)}},
      {"CSI 5~", "\033[5~", {X(kod::PgUp)}},
      {"alt pgup", "\033[5;3~", {X(kod::PgUp)}},
      {"rxvt shift pgup", "\033[5$", {X(kod::PgUp)}},
      {"rxvt ctrl pgup", "\033[5^", {X(kod::PgUp)}},
      {"rxvt ctrl shift pgup", "\033[5@", {X(kod::PgUp)}},
      {"CSI 6~", "\033[6~", {X(kod::PgDn)}},
      {"ctrl pgdn", "\033[6;5~", {X(kod::PgDn)}},
      {"rxvt shift pgdn", "\033[6$", {X(kod::PgDn)}},
      {"rxvt ctrl pgdn", "\033[6^", {X(kod::PgDn)}},
      {"CSI 2~", "\033[2~", {X(kod::Ins)}},
      {"shift ins", "\033[2;2~", {X(kod::Ins)}},
      {"rxvt shift ins", "\033[2$", {X(kod::Ins)}},
      {"rxvt ctrl ins", "\033[2^", {X(kod::Ins)}},
      {"rxvt ctrl shift ins", "\033[2@", {X(kod::Ins)}},
      {"CSI 3~", "\033[3~", {X(kod::Del)}},
      {"ctrl del", "\033[3;5~", {X(kod::Del)}},
      {"rxvt shift del", "\033[3$", {X(kod::Del)}},
      {"rxvt ctrl del", "\033[3^", {X(kod::Del)}},
      // Function keys: SS3, VT220 numbers, Linux console, xterm modifiers.
      {"SS3 P", "\033OP", {X(kod::F1)}},
      {"CSI 11~", "\033[11~", {X(kod::F1)}},
      {"Linux F1", "\033[[A", {X(kod::F1)}},
      {"shift F1 SS3", "\033O1;2P", {X(kod::F1)}},
      {"shift F1 CSI", "\033[1;2P", {X(kod::F1)}},
      {"rxvt ctrl F1", "\033[11^", {X(kod::F1)}},
      {"SS3 Q", "\033OQ", {X(kod::F1 + 1)}},
      {"CSI 12~", "\033[12~", {X(kod::F1 + 1)}},
      {"Linux F2", "\033[[B", {X(kod::F1 + 1)}},
      {"ctrl F2", "\033[1;5Q", {X(kod::F1 + 1)}},
      {"SS3 R", "\033OR", {X(kod::F1 + 2)}},
      {"CSI 13~", "\033[13~", {X(kod::F1 + 2)}},
      {"Linux F3", "\033[[C", {X(kod::F1 + 2)}},
      {"alt F3", "\033[1;3R", {X(kod::F1 + 2)}},
      {"SS3 S", "\033OS", {X(kod::F1 + 3)}},
      {"CSI 14~", "\033[14~", {X(kod::F1 + 3)}},
      {"Linux F4", "\033[[D", {X(kod::F1 + 3)}},
      {"shift F4", "\033[1;2S", {X(kod::F1 + 3)}},
      {"CSI 15~", "\033[15~", {X(kod::F1 + 4)}},
      {"Linux F5", "\033[[E", {X(kod::F1 + 4)}},
      {"ctrl F5", "\033[15;5~", {X(kod::F1 + 4)}},
      {"CSI 17~", "\033[17~", {X(kod::F1 + 5)}},
      {"shift F6", "\033[17;2~", {X(kod::F1 + 5)}},
      {"CSI 18~", "\033[18~", {X(kod::F1 + 6)}},
      {"CSI 19~", "\033[19~", {X(kod::F1 + 7)}},
      {"CSI 20~", "\033[20~", {X(kod::F1 + 8)}},
      {"CSI 21~", "\033[21~", {X(kod::F10)}},
      {"ctrl F10", "\033[21;5~", {X(kod::F10)}},
      {"CSI 23~", "\033[23~", {X(kod::F11)}},
      {"shift F11", "\033[23;2~", {X(kod::F11)}},
      {"rxvt F11 $", "\033[23$", {X(kod::F11)}},
      {"CSI 24~", "\033[24~", {X(kod::F12)}},
      {"ctrl F12", "\033[24;5~", {X(kod::F12)}},
      {"rxvt F12 ^", "\033[24^", {X(kod::F12)}},
      {"shift tab", "\033[Z", {X(kod::ShiftTab)}},
      {"NUL is ctrl space", Nul(), {X(kod::CtrlSpace)}},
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
      {"two of three cut", "\xE2\x82" "A", {Fd, Fd, K(U'A')}},
      {"lead cut by lead", "\xE2\xE2\x82\xAC", {Fd, K(0x20AC)}},
      {"lead cut by same lead", "\xC3\xC3\xA1", {Fd, K(U'á')}},
      {"three of four cut by ESC", "\xF0\x9F\x98\033[A", {Fd, Fd, Fd, X(kod::Fel)}},
      {"cut off at the end 2", "\xC3", {}, {Fd}, true},
      {"cut off at the end 3", "\xE2\x82", {}, {Fd, Fd}, true},
      {"cut off at the end 4", "\xF0\x9F\x98", {}, {Fd, Fd, Fd}, true},

      // Esc: alone it waits; what cannot follow it makes it the Esc key at once.
      {"lone ESC", "\033", {}, {Esc}, true},
      {"ESC ESC", "\033\033", {Esc}, {Esc}, true},
      {"ESC then a sequence", "\033\033[A", {Esc, X(kod::Fel)}},
      {"ESC CR", "\033\r", {Esc, K(13)}},
      {"ESC DEL", "\033\x7f", {Esc, K(0x7F)}},
      {"ESC NUL", "\033" + Nul(), {Esc, X(kod::CtrlSpace)}},
      {"ESC then a letter of two bytes", "\033\xC3\xA1", {Esc, K(U'á')}},
      {"alt x", "\033x", {}},
      {"alt x then y", "\033xy", {K(U'y')}},
      {"alt space", "\033 ", {}},
      {"alt 1", "\0331", {}},
      // Cut-off sequences wait, and the timeout drops them.
      {"CSI alone", "\033[", {}, {}, true},
      {"CSI with parameters", "\033[1;", {}, {}, true},
      {"SS3 alone", "\033O", {}, {}, true},
      {"SS3 with parameters", "\033O1;", {}, {}, true},
      {"Linux prefix", "\033[[", {}, {}, true},
      {"cut off, then ESC at the end", "\033[1;5\033", {}, {Esc}, true},
      // A byte that cannot continue a sequence drops it and counts afresh.
      {"CSI cut by CSI", "\033[1;5\033[B", {X(kod::Le)}},
      {"CSI cut by CR", "\033[1\r", {K(13)}},
      {"CSI cut by a letter of two bytes", "\033[2\xC3\xA1", {K(U'á')}},
      {"CSI cut by DEL", "\033[2\x7f", {K(0x7F)}},
      {"CSI cut by NUL", "\033[1" + Nul(), {X(kod::CtrlSpace)}},
      {"SS3 cut by a control", "\033O\x01", {K(1)}},
      {"Linux prefix cut by a control", "\033[[\x01", {K(1)}},
      // Unknown but well formed: consumed whole, nothing typed.
      {"unknown ~ number", "\033[99~x", {K(U'x')}},
      {"the gap at 16", "\033[16~", {}},
      {"F13", "\033[25~", {}},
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
      {"keypad 5 begin", "\033[E", {}},
      // Longer than any key: dropped whole, however long, and what follows survives.
      {"overlong CSI", "\033[" + Tobb('1', 100) + "~x", {K(U'x')}},
      {"overlong CSI cut by CR", "\033[" + Tobb(';', 100) + "\r", {K(13)}},
      {"overlong SS3", "\033O" + Tobb('2', 100) + "Px", {K(U'x')}},
      {"overlong at the end", "\033[" + Tobb('1', 100), {}, {}, true},
  };
  return t;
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

// Feeds the pieces in turn, taking every key after each; then the input pauses.
Kimenet Futtat(const std::vector<std::string>& darabok) {
  konzol::Dekoder d;
  Kimenet ki;
  for (const auto& s : darabok) {
    d.Etet(s);
    while (auto k = d.Kovetkezo()) ki.azonnal.push_back(*k);
  }
  ki.fugg = d.Fuggoben();
  while (auto k = d.Kovetkezo(true)) ki.lejartra.push_back(*k);
  ki.maradt = d.Fuggoben();
  return ki;
}

std::vector<std::string> Darabolva(const std::string& s, std::size_t meret) {
  std::vector<std::string> ki;
  for (std::size_t p = 0; p < s.size(); p += meret) ki.push_back(s.substr(p, meret));
  return ki;
}

TEST(Dekoder, EgybenEtetve) {
  for (const auto& e : Tablazat()) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(Futtat({e.bajtok}), Vart(e));
  }
}

TEST(Dekoder, BajtonkentEsMindenVagasnal) {
  for (const auto& e : Tablazat()) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(Futtat(Darabolva(e.bajtok, 1)), Vart(e)) << "byte by byte";
    for (std::size_t p = 1; p < e.bajtok.size(); ++p) {
      EXPECT_EQ(Futtat({e.bajtok.substr(0, p), e.bajtok.substr(p)}), Vart(e)) << "cut at " << p;
    }
  }
}

TEST(Dekoder, MasBillentyukKozott) {
  // A key before; after, a control that ends whatever waits, then more keys.
  const std::string elotte = "q\033[D";
  const std::string utana = "\x01\xC3\xA9\033[C";
  for (const auto& e : Tablazat()) {
    SCOPED_TRACE(e.nev);
    Kimenet vart;
    vart.azonnal = {K(U'q'), X(kod::Balra)};
    vart.azonnal.insert(vart.azonnal.end(), e.azonnal.begin(), e.azonnal.end());
    vart.azonnal.insert(vart.azonnal.end(), e.lejartra.begin(), e.lejartra.end());
    vart.azonnal.insert(vart.azonnal.end(), {K(1), K(U'é'), X(kod::Jobbra)});
    const std::string mind = elotte + e.bajtok + utana;
    EXPECT_EQ(Futtat({mind}), vart) << "one burst";
    EXPECT_EQ(Futtat(Darabolva(mind, 3)), vart) << "bursts of 3";
  }
}

TEST(Dekoder, NagyBeillesztesSorrendben) {
  // Enough to make the decoder reclaim its decoded bytes, also with a piece cut mid-key.
  const std::string sor = "12 áb\033[A\xE2\x82\xAC\r\n";
  const Kulcsok sorKulcsai = {K(U'1'), K(U'2'), K(U' '), K(U'á'), K(U'b'), X(kod::Fel),
                              K(0x20AC), K(13), K(10)};
  std::string mind;
  Kulcsok vart;
  for (int i = 0; i < 3000; ++i) {
    mind += sor;
    vart.insert(vart.end(), sorKulcsai.begin(), sorKulcsai.end());
  }
  EXPECT_EQ(Futtat({mind}).azonnal, vart);
  EXPECT_EQ(Futtat(Darabolva(mind, 4999)).azonnal, vart);
}

TEST(Dekoder, IdotullepesUtanFrissBajtok) {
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

TEST(Dekoder, KorabbiIdotullepesNemDontUjBajtrol) {
  // A timeout reported before an Esc arrived must not settle that Esc.
  konzol::Dekoder d;
  EXPECT_EQ(d.Kovetkezo(true), std::nullopt);
  d.Etet("\033");
  EXPECT_EQ(d.Kovetkezo(), std::nullopt);
  EXPECT_TRUE(d.Fuggoben());
  d.Etet("[A");
  EXPECT_EQ(d.Kovetkezo(), X(kod::Fel));
}

TEST(Dekoder, IdotullepesVegetVetTulhosszuSorozatnak) {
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

TEST(Dekoder, IdotullepesMindenTartottBajtraVonatkozik) {
  // The pause came after the last byte, so the Esc behind a key is settled too.
  konzol::Dekoder d;
  d.Etet("a\033");
  EXPECT_EQ(d.Kovetkezo(true), K(U'a'));
  EXPECT_EQ(d.Kovetkezo(), Esc);
  EXPECT_FALSE(d.Fuggoben());
}

}  // namespace

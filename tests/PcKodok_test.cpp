// The PC keyboard's 144 extended codes, each with the chord that gives it on a PC: the Windows
// key map (from the key event) and the terminal decoder (from the chord as kitty's keyboard
// protocol sends it) must both give that code, so that the two devices agree key for key.
#include "console/PcKodok.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/Billentyuk.hpp"
#include "console/WinBillentyu.hpp"
#include "support/BillentyuKiiras.hpp"

namespace {

using konzol::Billentyu;
namespace win = konzol::win;
constexpr unsigned S = konzol::pc::Shift, A = konzol::pc::Alt, C = konzol::pc::Ctrl;

// A key of the PC keyboard: what a Windows console reports for it, and how kitty sends it
// (CSI number ; modifiers final).
struct Kulcs {
  const char* nev;
  std::uint16_t vk, scan;
  bool bovitett;
  char16_t kar, shiftKar, ctrlKar;  // the character the event carries: plain, Shift, Ctrl
  long kittySzam;
  char kittyZaro;
};

struct Akkord {
  int kod;
  Kulcs kulcs;
  unsigned mod;
};

Kulcs Betu(char c, std::uint16_t scan) {
  const auto nagy = static_cast<char16_t>(c - 'a' + 'A');
  return {"letter", nagy, scan, false, static_cast<char16_t>(c), nagy, static_cast<char16_t>(c - 'a' + 1), c, 'u'};
}
Kulcs Jel(char c, char shifttel, std::uint16_t scan) {
  return {"typing key", 0, scan, false, static_cast<char16_t>(c), static_cast<char16_t>(shifttel), 0, c, 'u'};
}
Kulcs Fkulcs(int n) {
  static constexpr long szam[] = {1, 1, 13, 1, 15, 17, 18, 19, 20, 21, 23, 24};
  static constexpr char zaro[] = {'P', 'Q', '~', 'S', '~', '~', '~', '~', '~', '~', '~', '~'};
  const auto scan = static_cast<std::uint16_t>(n <= 10 ? 58 + n : 76 + n);
  return {"F key", static_cast<std::uint16_t>(0x6F + n), scan, false, 0, 0, 0, szam[n - 1], zaro[n - 1]};
}

const Kulcs Esc{"Esc", 0x1B, 1, false, 27, 27, 27, 27, 'u'};
const Kulcs Tab{"Tab", 0x09, 15, false, '\t', '\t', '\t', 9, 'u'};
const Kulcs Backspace{"Backspace", 0x08, 14, false, '\b', '\b', 0x7F, 127, 'u'};
const Kulcs Enter{"Enter", 0x0D, 28, false, '\r', '\r', '\n', 13, 'u'};
const Kulcs KpEnter{"keypad Enter", 0x0D, 28, true, '\r', '\r', '\n', 57414, 'u'};
const Kulcs KpPer{"keypad /", 0x6F, 53, true, '/', '/', 0, 57410, 'u'};
const Kulcs KpSzor{"keypad *", 0x6A, 55, false, '*', '*', 0, 57411, 'u'};
const Kulcs KpMinusz{"keypad -", 0x6D, 74, false, '-', '-', 0, 57412, 'u'};
const Kulcs KpPlusz{"keypad +", 0x6B, 78, false, '+', '+', 0, 57413, 'u'};
const Kulcs KpKozep{"keypad 5, NumLock off", 0x0C, 76, false, 0, 0, 0, 57427, 'u'};
const Kulcs PrtSc{"PrtSc", 0x2C, 55, true, 0, 0, 0, 57361, 'u'};
const Kulcs Home{"Home", 0x24, 71, true, 0, 0, 0, 1, 'H'};
const Kulcs Fel{"Up", 0x26, 72, true, 0, 0, 0, 1, 'A'};
const Kulcs PgUp{"PgUp", 0x21, 73, true, 0, 0, 0, 5, '~'};
const Kulcs Balra{"Left", 0x25, 75, true, 0, 0, 0, 1, 'D'};
const Kulcs Jobbra{"Right", 0x27, 77, true, 0, 0, 0, 1, 'C'};
const Kulcs End{"End", 0x23, 79, true, 0, 0, 0, 1, 'F'};
const Kulcs Le{"Down", 0x28, 80, true, 0, 0, 0, 1, 'B'};
const Kulcs PgDn{"PgDn", 0x22, 81, true, 0, 0, 0, 6, '~'};
const Kulcs Ins{"Ins", 0x2D, 82, true, 0, 0, 0, 2, '~'};
const Kulcs Del{"Del", 0x2E, 83, true, 0, 0, 0, 3, '~'};
const Kulcs Ketto{"2", '2', 3, false, '2', '@', 0, '2', 'u'};

// The PC's codes by the chord that gives each.
std::vector<Akkord> Akkordok() {
  std::vector<Akkord> t = {
      {1, Esc, A}, {3, Ketto, C}, {14, Backspace, A}, {15, Tab, S}, {26, Jel('[', '{', 26), A},
      {27, Jel(']', '}', 27), A}, {28, Enter, A}, {39, Jel(';', ':', 39), A}, {40, Jel('\'', '"', 40), A},
      {41, Jel('`', '~', 41), A}, {43, Jel('\\', '|', 43), A}, {51, Jel(',', '<', 51), A},
      {52, Jel('.', '>', 52), A}, {53, Jel('/', '?', 53), A}, {55, KpSzor, A},
      {71, Home, 0}, {72, Fel, 0}, {73, PgUp, 0}, {74, KpMinusz, A}, {75, Balra, 0}, {76, KpKozep, 0},
      {77, Jobbra, 0}, {78, KpPlusz, A}, {79, End, 0}, {80, Le, 0}, {81, PgDn, 0}, {82, Ins, 0},
      {83, Del, 0}, {114, PrtSc, C}, {115, Balra, C}, {116, Jobbra, C}, {117, End, C}, {118, PgDn, C},
      {119, Home, C}, {130, Jel('-', '_', 12), A}, {131, Jel('=', '+', 13), A}, {132, PgUp, C},
      {133, Fkulcs(11), 0}, {134, Fkulcs(12), 0}, {135, Fkulcs(11), S}, {136, Fkulcs(12), S},
      {137, Fkulcs(11), C}, {138, Fkulcs(12), C}, {139, Fkulcs(11), A}, {140, Fkulcs(12), A},
      {141, Fel, C}, {142, KpMinusz, C}, {143, KpKozep, C}, {144, KpPlusz, C}, {145, Le, C},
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
    t.push_back({58 + n, Fkulcs(n), 0});
    t.push_back({83 + n, Fkulcs(n), S});
    t.push_back({93 + n, Fkulcs(n), C});
    t.push_back({103 + n, Fkulcs(n), A});
  }
  return t;
}

konzol::WinKulcsEsemeny WinEsemeny(const Akkord& a) {
  const Kulcs& k = a.kulcs;
  std::uint32_t allapot = k.bovitett ? win::Kiterjesztett : 0;
  if (a.mod & S) allapot |= win::Shift;
  if (a.mod & C) allapot |= win::BalCtrl;
  if (a.mod & A) allapot |= win::BalAlt;
  const char16_t kar = (a.mod & C) ? k.ctrlKar : (a.mod & S) ? k.shiftKar : k.kar;
  return {true, k.vk, k.scan, kar, allapot};
}

std::string KittyBajtok(const Akkord& a) {
  const Kulcs& k = a.kulcs;
  const bool szamos = k.kittyZaro == 'u' || k.kittyZaro == '~' || a.mod != 0;
  std::string s = "\033[";
  if (szamos) s += std::to_string(k.kittySzam);
  if (a.mod != 0) s += ";" + std::to_string(1 + a.mod);
  return s + k.kittyZaro;
}

std::vector<Billentyu> Dekodolva(const std::string& bajtok) {
  konzol::Dekoder d;
  d.Etet(bajtok);
  std::vector<Billentyu> ki;
  while (auto b = d.Kovetkezo(true)) ki.push_back(*b);
  return ki;
}

TEST(PcKodok, AKetEszkozMindenKodotUgyanAzzalAkkorddalAd) {
  const auto akkordok = Akkordok();
  std::vector<int> kodok;
  for (const Akkord& a : akkordok) {
    const std::string mod = std::string(a.mod & C ? "Ctrl+" : "") + (a.mod & A ? "Alt+" : "") + (a.mod & S ? "Shift+" : "");
    SCOPED_TRACE(std::to_string(a.kod) + ": " + mod + a.kulcs.nev + " " + std::string(1, static_cast<char>(a.kulcs.kar)));
    const Billentyu vart = Billentyu::Kiterjesztett(static_cast<std::uint8_t>(a.kod));
    konzol::WinBillentyuAtalakito w;
    EXPECT_EQ(w.Atalakit(WinEsemeny(a)), vart) << "Windows";
    EXPECT_EQ(Dekodolva(KittyBajtok(a)), std::vector<Billentyu>{vart}) << "terminal: " << KittyBajtok(a).substr(1);
    kodok.push_back(a.kod);
  }
  // The fixture itself: each of the PC's codes once.
  std::sort(kodok.begin(), kodok.end());
  EXPECT_EQ(std::adjacent_find(kodok.begin(), kodok.end()), kodok.end());
  EXPECT_EQ(kodok.size(), 144u);
}

}  // namespace

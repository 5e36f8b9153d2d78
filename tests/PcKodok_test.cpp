// The PC keyboard's 144 extended codes, each with the chord that gives it on a PC: the Windows
// key map (from the key event) and the terminal decoder (from the chord as kitty's keyboard
// protocol sends it) must both give that code, so that the two devices agree key for key. Then
// the reach of the common terminals: which codes the decoder gets from what each sends.
#include "console/PcKodok.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "console/Billentyuk.hpp"
#include "console/WinBillentyu.hpp"
#include "support/BillentyuKiiras.hpp"
#include "support/PcAkkordok.hpp"

namespace {

using konzol::Billentyu;
using teszt::Akkord;
using teszt::A;
using teszt::C;
using teszt::S;
namespace win = konzol::win;

konzol::WinKulcsEsemeny WinEsemeny(const Akkord& a) {
  const teszt::Kulcs& k = a.kulcs;
  std::uint32_t allapot = k.bovitett ? win::Kiterjesztett : 0;
  if (a.mod & S) allapot |= win::Shift;
  if (a.mod & C) allapot |= win::BalCtrl;
  if (a.mod & A) allapot |= win::BalAlt;
  const char16_t kar = (a.mod & C) ? k.ctrlKar : (a.mod & S) ? k.shiftKar : k.kar;
  return {true, k.vk, k.scan, kar, allapot};
}

std::vector<Billentyu> Dekodolva(const std::string& bajtok) {
  konzol::Dekoder d;
  d.Etet(bajtok);
  std::vector<Billentyu> ki;
  while (auto b = d.Kovetkezo(true)) ki.push_back(*b);
  return ki;
}

std::string Lathato(const std::string& s) {
  std::string ki;
  for (const char c : s) ki += c == '\033' ? std::string("ESC") : std::string(1, c);
  return ki;
}

TEST(PcKodok, AKetEszkozMindenKodotUgyanAzzalAkkorddalAd) {
  const auto& kitty = teszt::Terminalok()[2];
  ASSERT_EQ(std::string(kitty.nev).substr(0, 5), "kitty");
  std::vector<int> kodok;
  for (const Akkord& a : teszt::PcAkkordok()) {
    SCOPED_TRACE(std::to_string(a.kod) + ": " + a.Nev());
    const Billentyu vart = Billentyu::Kiterjesztett(static_cast<std::uint8_t>(a.kod));
    konzol::WinBillentyuAtalakito w;
    EXPECT_EQ(w.Atalakit(WinEsemeny(a)), vart) << "Windows";
    const auto bajtok = kitty.kodol(a);
    ASSERT_TRUE(bajtok);
    EXPECT_EQ(Dekodolva(*bajtok), std::vector<Billentyu>{vart}) << "terminal: " << Lathato(*bajtok);
    kodok.push_back(a.kod);
  }
  // The fixture itself: each of the PC's codes once.
  std::sort(kodok.begin(), kodok.end());
  EXPECT_EQ(std::adjacent_find(kodok.begin(), kodok.end()), kodok.end());
  EXPECT_EQ(kodok.size(), 144u);
}

// What each terminal cannot give: its own limits, not the decoder's. A code lost from the
// decoder shows as one more here.
TEST(PcKodok, ATerminalokElerhetoKodjai) {
  const std::map<std::string, std::vector<int>> hianyzik = {
      // 8-bit Alt is a character; Ctrl and Alt on the numeric keypad, Ctrl+Tab and Print send
      // what the plain key does, or nothing.
      {"xterm", {1, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 35, 36,
                 37, 38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 55, 74, 78, 114, 120,
                 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 142, 144, 148, 149, 150, 164,
                 165, 166}},
      // Print and Alt+Enter send nothing.
      {"xterm, modifyOtherKeys 2, metaSendsEscape, smkx", {28, 114}},
      {"kitty, protocol flag 1, shortcuts cleared", {}},
      // Ctrl with the keypad, PrtSc and the keypad's centre send nothing; GNU screen has no
      // Ctrl+Tab either.
      {"tmux 3.3, extended keys", {76, 114, 142, 143, 144, 149, 150}},
      {"GNU screen 4.9", {76, 114, 142, 143, 144, 148, 149, 150}},
      // Alt with the keypad's operators is ESC and the character, as Alt with a typing key;
      // keypad Enter with Alt is Alt+Enter; Ctrl with the keypad, Ctrl+Tab and PrtSc are what
      // the plain key sends, or nothing.
      {"alacritty 0.11, smkx", {55, 74, 76, 78, 114, 142, 143, 144, 148, 149, 150, 164, 166}},
      // As alacritty, and Ctrl+Home and Alt with Home, PgUp, End, PgDn, Ins and Del are the
      // plain key.
      {"st 0.9, smkx", {55, 74, 78, 114, 119, 142, 143, 144, 148, 149, 150, 151, 153, 159, 161, 162,
                        163, 164, 166}},
      // As alacritty, but for the keypad's centre, Ctrl with it and Ctrl+Tab.
      {"mlterm 3.9, modifyOtherKeys 2, metaSendsEscape", {55, 74, 78, 114, 142, 144, 149, 150, 164, 166}},
  };
  for (const auto& t : teszt::Terminalok()) {
    SCOPED_TRACE(t.nev);
    std::vector<int> nem;
    for (const Akkord& a : teszt::PcAkkordok()) {
      const auto bajtok = t.kodol(a);
      const Billentyu vart = Billentyu::Kiterjesztett(static_cast<std::uint8_t>(a.kod));
      if (!bajtok || Dekodolva(*bajtok) != std::vector<Billentyu>{vart}) nem.push_back(a.kod);
    }
    std::sort(nem.begin(), nem.end());
    EXPECT_EQ(nem, hianyzik.at(t.nev));
    std::cout << "[ reach ] " << t.nev << ": " << 144 - nem.size() << " of 144\n";
  }
}

}  // namespace

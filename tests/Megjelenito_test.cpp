#include "console/Megjelenito.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "console/Kepernyo.hpp"
#include "console/KonzolMag.hpp"
#include "console/Utf8.hpp"
#include "driver/Proba.hpp"
#include "support/BceNelkul.hpp"
#include "support/Megjelenites.hpp"
#include "support/Bejaras.hpp"
#include "support/SzkriptKonzol.hpp"
#include "support/Vterm.hpp"

#ifdef TOMB_VTERM

namespace {

using namespace teszt;
using konzol::Kepernyo;
using konzol::Megjelenito;

TEST_F(Megjelenites, IrasTordelesTorlesSzinek) {
  Allvany a(80, 25);
  a.Szin(0x70);
  a.k.Torol();
  a.Ir(U"Elso sor\r\n\tmasodik\n harmadik");
  a.Frissit();
  ASSERT_TRUE(Mutatja(a.k, a.v));
  a.Ir(std::u32string(170, U'x'));  // wraps twice, the first time in the terminal's last column
  a.Szin(0x1E);
  a.Ir(U"sarga kéken");
  a.Frissit();
  ASSERT_TRUE(Mutatja(a.k, a.v));
  ASSERT_TRUE(a.k.AblakBeallit(20, 10, 60, 15));
  a.Szin(0xC2);
  a.k.Torol();
  a.Ir(U"ablakban\r\nkét sor");
  a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
}

TEST_F(Megjelenites, MindenAttributum) {
  Allvany a(80, 25);
  for (int attr = 0; attr < 256; ++attr) {
    a.Szin(static_cast<Attr>(attr));
    a.Ir(attr % 3 == 0 ? U"A " : U"B");
    if (attr % 40 == 0) a.Frissit();
  }
  a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
}

TEST_F(Megjelenites, FeketeVilagosszurkenExplicitSgr) {
  Allvany a(10, 2);
  a.Szin(0x70);
  a.k.Torol();
  a.Ir(U"ab");
  Megjelenito m(10, 2);
  const std::string b = m.Keret(a.k);
  EXPECT_NE(b.find("\x1b[30;47m"), std::string::npos) << b;
}

struct GorgetesEset {
  const char* nev;
  int w, h;                  // the model and the terminal
  konzol::Ablak ablak;
  int soronkentFrissit;      // a frame after every n lines written
  bool margok = false;       // the terminal has left and right margins
};

void PrintTo(const GorgetesEset& e, std::ostream* os) { *os << e.nev; }

const GorgetesEset GorgetesEsetek[] = {
    {"teljes 80x25", 80, 25, {1, 1, 80, 25}, 1},
    {"teljes 80x25, sok sor egy keretben", 80, 25, {1, 1, 80, 25}, 40},
    {"teljes szelessegu ablak nagyobb kepernyon", 80, 30, {1, 1, 80, 25}, 1},
    {"teljes szelessegu ablak kozepen", 80, 25, {1, 6, 80, 12}, 3},
    {"keskenyebb ablak", 80, 25, {10, 5, 40, 15}, 1},
    {"80x25 ablak szelesebb kepernyon", 100, 30, {1, 1, 80, 25}, 2},
    {"egysoros ablak", 80, 25, {1, 25, 80, 25}, 1},
    {"keskenyebb ablak margokkal", 80, 25, {10, 5, 40, 15}, 1, true},
    {"80x25 ablak szelesebb kepernyon margokkal", 100, 30, {1, 1, 80, 25}, 2, true},
    {"jobb szelig ero ablak margokkal", 100, 30, {50, 3, 100, 20}, 3, true},
};

class Gorgetes : public Megjelenites, public testing::WithParamInterface<GorgetesEset> {};

// Cells outside the window are filled first: a scroll of the terminal that reached them shows.
TEST_P(Gorgetes, AzEmulatorAModelltMutatja) {
  const GorgetesEset& e = GetParam();
  Allvany a(e.w, e.h);
  if (e.margok) a.m = Megjelenito(e.w, e.h, Margokkal());
  a.Szin(0x1F);
  for (int y = 1; y < e.h; ++y) a.Ir(Kitolto(y, e.w) + U"\r\n");
  a.Frissit();
  ASSERT_TRUE(a.k.AblakBeallit(e.ablak.x1, e.ablak.y1, e.ablak.x2, e.ablak.y2));
  a.Szin(0x70);
  a.k.Torol();
  for (int i = 1; i <= 60; ++i) {
    if (i == 30) a.Szin(0x4E);  // the rows scrolled in from here on are red
    a.Ir(Sorszamozott(i) + U"\r\n");
    if (i % e.soronkentFrissit == 0) {
      a.Frissit();
      ASSERT_TRUE(Mutatja(a.k, a.v)) << "after line " << i;
    }
  }
  a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
}

INSTANTIATE_TEST_SUITE_P(Megjelenito, Gorgetes, testing::ValuesIn(GorgetesEsetek));

// A window narrower than a bce terminal that is blank around it: the terminal's scroll fills the
// new row in its default background, by the entry's default colours whatever their string.
TEST_F(Megjelenites, GorgetesUjSoraAzAblakonKivulAlapszinu) {
  struct Eset {
    const char* nev;
    const char* op;
  };
  for (const Eset e : {Eset{"39;49", "\x1b[39;49m"}, Eset{"two SGRs", "\x1b[39m\x1b[49m"}, Eset{"49;39", "\x1b[49;39m"}}) {
    SCOPED_TRACE(e.nev);
    konzol::Kepessegek kep;
    kep.mintak.op = e.op;
    Allvany a(100, 30);
    a.m = Megjelenito(100, 30, kep);
    a.Frissit();
    ASSERT_TRUE(a.k.AblakBeallit(1, 1, 80, 25));
    a.Szin(0x70);
    a.k.Torol();
    for (int i = 1; i <= 40; ++i) {
      a.Ir(Sorszamozott(i) + U"\r\n");
      if (i % 2 == 0) a.Frissit();
    }
    EXPECT_TRUE(Mutatja(a.k, a.v));
    for (int x = 81; x <= 100; ++x) ASSERT_EQ(a.v.Hatter(x, 25), teszt::Alapszin) << x;
  }
}

TEST_F(Megjelenites, ErvenytelenitesUtanTeljesUjrarajzolas) {
  Allvany a(80, 25);
  a.Szin(0x70);
  a.k.Torol();
  a.Ir(U"tartalom");
  a.Frissit();
  // Something else drew on the terminal meanwhile (a shell after a suspend).
  a.v.Bemenet("\x1b[5;20r\x1b[1;31;44mszemet\x1b[2;1Hmeg\x1b[K\x1b[10;10H");
  a.m.Ervenytelenit();
  a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
  for (int i = 0; i < 30; ++i) a.Ir(Sorszamozott(i) + U"\r\n");  // the region is the whole again
  a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
}

struct MeretEset {
  int tw, th;
};

void PrintTo(const MeretEset& e, std::ostream* os) { *os << e.tw << "x" << e.th; }

class Atmeretezes : public Megjelenites, public testing::WithParamInterface<MeretEset> {};

// The model stays 80 x 25; the terminal changes under it and keeps the rest of itself blank.
TEST_P(Atmeretezes, AzIllekvoReszLatszik) {
  const MeretEset& e = GetParam();
  Allvany a(80, 25);
  a.Szin(0x70);
  a.k.Torol();
  for (int i = 0; i < 30; ++i) a.Ir(Sorszamozott(i) + U" " + std::u32string(i * 2, U'#') + U"\r\n");
  a.Frissit();

  Vterm uj(e.tw, e.th);
  uj.Bemenet("\x1b[1;33;41mregi tartalom\x1b[K");
  a.m.Atmeretez(e.tw, e.th);
  uj.Bemenet(a.m.Keret(a.k));
  EXPECT_TRUE(Mutatja(a.k, uj));
  for (int y = 1; y <= e.th; ++y) {
    for (int x = 1; x <= e.tw; ++x) {
      if (x <= 80 && y <= 25) continue;
      EXPECT_EQ(uj.Cella(x, y), U" ") << x << "," << y;
      EXPECT_EQ(uj.Hatter(x, y), teszt::Alapszin) << x << "," << y;
    }
  }

  a.Ir(U"tovabb\r\n");
  uj.Bemenet(a.m.Keret(a.k));
  EXPECT_TRUE(Mutatja(a.k, uj));
}

INSTANTIATE_TEST_SUITE_P(Megjelenito, Atmeretezes,
                         testing::Values(MeretEset{100, 30}, MeretEset{60, 20}, MeretEset{80, 24},
                                         MeretEset{81, 25}));

// Controls, wide and combining characters, a lone surrogate, an unassigned code point: each one
// cell, so the letters after them stay in their columns.
TEST_F(Megjelenites, RajzolhatatlanKarakterHelyettEgyCella) {
  Allvany a(40, 3);
  a.Szin(0x70);
  a.k.Torol();
  const std::u32string rossz = {0x01, 0x1B, 0x7F, 0x85, 0x9B, 0x4E00, 0xFF21, 0x0301, 0x200B, 0xD800, 0x0378, 0x10FFFF};
  for (char32_t k : rossz) {
    a.k.IrGepelt(k);
    a.k.IrGepelt(U'a');
  }
  a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
  for (std::size_t i = 0; i < rossz.size(); ++i) {
    const int x = 1 + 2 * static_cast<int>(i);
    EXPECT_EQ(a.v.Cella(x, 1), U"?") << "U+" << std::hex << static_cast<unsigned>(rossz[i]);
    EXPECT_EQ(a.v.Cella(x + 1, 1), U"a") << "after U+" << std::hex << static_cast<unsigned>(rossz[i]);
  }
  EXPECT_EQ(a.v.Sor(2), std::string(40, ' '));  // no control reached the terminal as a control
}

TEST_F(Megjelenites, MagyarBetukOnmagukkent) {
  Allvany a(80, 3);
  a.Szin(0x70);
  const std::u32string szoveg = U"Árvíztűrő tükörfúrógép ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP őŐűŰ";
  a.Ir(szoveg);
  a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
  EXPECT_EQ(a.v.Sor(1).substr(0, konzol::Kodol(szoveg).size()), konzol::Kodol(szoveg));
}

// Random operations of the console, with a frame now and then: the terminal follows each time.
struct VeletlenEset {
  int w, h, tw, th;
  unsigned mag;
  bool margok = false;
};

void PrintTo(const VeletlenEset& e, std::ostream* os) {
  *os << e.w << "x" << e.h << " on " << e.tw << "x" << e.th << ", seed " << e.mag << (e.margok ? ", margins" : "");
}

class Veletlen : public Megjelenites, public testing::WithParamInterface<VeletlenEset> {};

TEST_P(Veletlen, AzEmulatorMindigAModelltMutatja) {
  const VeletlenEset& e = GetParam();
  Allvany a(e.w, e.h, e.tw, e.th);
  if (e.margok) a.m = Megjelenito(e.tw, e.th, Margokkal());
  std::mt19937 g(e.mag);
  const auto kocka = [&](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
  const konzol::Ablak ablakok[] = {{1, 1, e.w, e.h},           {1, 1, 80, 25},
                                   {1, 5, e.w, 12},            {10, 3, 50, 20},
                                   {3, 3, 3, 3},               {e.w - 5, e.h - 4, e.w, e.h},
                                   {1, e.h - 1, e.w, e.h}};
  const std::u32string abc = U"abcdefghij  klmnop  ÁÉőű\r\n\b\a\x01\x1b\u4E00\u0301";
  for (int lepes = 0; lepes < 1500; ++lepes) {
    switch (kocka(10)) {
      case 0: {
        const konzol::Ablak& w = ablakok[kocka(7)];
        a.k.AblakBeallit(w.x1, w.y1, w.x2, w.y2);
        break;
      }
      case 1:
        a.k.SzovegSzin(kocka(256));
        break;
      case 2:
        a.k.HatterSzin(kocka(8));
        break;
      case 3:
        if (kocka(4) == 0) a.k.Torol();
        break;
      case 4:
        for (int i = kocka(5); i > 0; --i) a.k.Visszatorol();
        break;
      case 5:
        a.k.IrGepelt(abc[static_cast<std::size_t>(kocka(static_cast<int>(abc.size())))]);
        break;
      default: {
        std::u32string s;
        for (int i = kocka(60); i > 0; --i) s.push_back(abc[static_cast<std::size_t>(kocka(static_cast<int>(abc.size())))]);
        a.Ir(s);
      }
    }
    if (kocka(200) == 0) a.m.Ervenytelenit();
    if (kocka(3) == 0) {
      a.Frissit();
      ASSERT_TRUE(Mutatja(a.k, a.v)) << "step " << lepes;
      // The shadow is what the terminal shows: comparing everything again finds nothing.
      a.k.MindPiszkos();
      ASSERT_EQ(a.m.Keret(a.k), "") << "step " << lepes;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Megjelenito, Veletlen,
                         testing::Values(VeletlenEset{80, 25, 80, 25, 1}, VeletlenEset{80, 25, 80, 25, 2},
                                         VeletlenEset{100, 30, 100, 30, 3}, VeletlenEset{80, 25, 100, 30, 4},
                                         VeletlenEset{80, 25, 70, 20, 5}, VeletlenEset{80, 25, 80, 25, 6, true},
                                         VeletlenEset{100, 30, 100, 30, 7, true},
                                         VeletlenEset{80, 25, 100, 30, 8, true}));

TEST_F(Megjelenites, EgysorosGorgetesSokkalKevesebbBajtMintATeljesUjrarajzolas) {
  Allvany a(80, 25);
  TeliKepernyo(a);
  a.m.Ervenytelenit();
  const std::size_t teljes = a.Frissit();
  a.Ir(U"\r\nabc");
  const std::size_t gorgetes = a.Frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
  EXPECT_LT(gorgetes * 20, teljes) << gorgetes << " bytes for the scroll, " << teljes << " for all";
}

// A terminal whose entry has strings of its own: cursor addressing by HVP, a step left that is
// no backspace, eight colours (the brighter eight then xterm's), no ech. The renderer draws
// with those, and the screens still come out right.
TEST_F(Megjelenites, AzEntryKarakterlancaivalRajzol) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tomb-terminfo-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "forras") << "tomb-proba-teszt|a terminal with strings of its own,\n"
                                   "\tcup=\\E[%i%p1%d;%p2%df, cub1=\\E[D, ech@, colors#8,\n"
                                   "\tsetaf=\\E[3%p1%dm, setab=\\E[4%p1%dm, use=xterm-256color,\n";
  const std::string tic = "tic -x -o " + dir.string() + " " + (dir / "forras").string() + " 2>/dev/null";
  if (std::system(tic.c_str()) != 0) GTEST_SKIP() << "no tic";
  setenv("TERMINFO", dir.c_str(), 1);
  const konzol::Kepessegek kep = konzol::Lekerdez("tomb-proba-teszt");
  unsetenv("TERMINFO");
  std::filesystem::remove_all(dir);

  Allvany a(80, 25);
  a.m = Megjelenito(80, 25, kep);
  std::string bajtok;
  const auto frissit = [&] {
    const std::string b = a.m.Keret(a.k);
    a.v.Bemenet(b);
    bajtok += b;
  };
  a.Szin(0x70);
  a.k.Torol();
  a.Ir(U"e?");
  frissit();
  a.Szin(0x1E);  // bright yellow on blue
  a.Ir(U"sárga kéken\r\n\n\n      ");
  a.Szin(0x70);
  a.Ir(U"12");
  frissit();
  a.k.Visszatorol();
  frissit();
  ASSERT_TRUE(a.k.AblakBeallit(10, 10, 30, 12));
  a.Szin(0xC2);
  a.k.Torol();
  a.Ir(U"ablakban");
  frissit();
  EXPECT_TRUE(Mutatja(a.k, a.v));
  EXPECT_NE(bajtok.find("f"), std::string::npos) << bajtok;
  EXPECT_EQ(bajtok.find('\b'), std::string::npos) << "a backspace where the entry steps left otherwise";
  EXPECT_NE(bajtok.find("\x1b[D"), std::string::npos);
  EXPECT_NE(bajtok.find("\x1b[93"), std::string::npos) << "bright yellow by xterm's string";
  for (std::size_t i = bajtok.find("\x1b["); i != std::string::npos; i = bajtok.find("\x1b[", i + 1)) {
    const std::size_t vege = bajtok.find_first_not_of("0123456789;", i + 2);
    ASSERT_NE(vege, std::string::npos);
    EXPECT_NE(bajtok[vege], 'X') << "an erase of characters the entry lacks";
    EXPECT_FALSE(bajtok[vege] == 'H' && vege > i + 2) << "xterm's cursor addressing, not the entry's";
  }
}

// The walkthrough's bytes and screens, the program run on the scripted device.
struct Futas {
  std::string bajtok;
  std::vector<std::size_t> varasok;  // the bytes written by each wait
  std::vector<Kepernyo> kepek;       // the model at each wait
};

Futas Bejar(konzol::Meret meret, const konzol::Kepessegek& kep) {
  teszt::SzkriptKonzol kt({}, meret, kep);
  for (const auto& b : teszt::Bejaras()) kt.eszkoz.Gepel(b);
  try {
    proba::Futtat();
  } catch (const konzol::KonzolLeallas&) {
  }
  return {kt.eszkoz.kiirt, kt.eszkoz.bajtokVarasnal, kt.eszkoz.varakozasKepek};
}

enum class Emulator { Libvterm, BceNelkul, BceSzovegszinNelkul };

struct BejarasEset {
  const char* nev;
  konzol::Meret meret;
  Emulator emulator;
  double legfeljebb;  // the bytes against those at 80 x 25, at most
  bool margok = false;  // left and right margins, as xterm has them
};

void PrintTo(const BejarasEset& e, std::ostream* os) { *os << e.nev; }

class NagyTerminal : public Megjelenites, public testing::WithParamInterface<BejarasEset> {};

// Every screen of the walkthrough right on the terminal from the renderer's bytes alone, the
// cell under the cursor black on light grey at every wait in the window (a terminal that draws
// the cursor in the cell's text colour shows it), and a terminal of 256 x 128 costing about
// what 80 x 25 does: blanks go out as erases, the window scrolls by the terminal's own scroll.
TEST_P(NagyTerminal, MindenKepJoEsAligTobbBajtMint80x25on) {
  const BejarasEset& e = GetParam();
  konzol::Kepessegek kep = e.margok ? Margokkal() : konzol::Kepessegek{};
  kep.hatterTorles = e.emulator != Emulator::BceNelkul;
  const Futas f = Bejar(e.meret, kep);
  ASSERT_EQ(f.varasok.size(), teszt::Bejaras().size());
  Vterm vt(e.meret.szelesseg, e.meret.magassag);
  teszt::BceNelkul bn(e.meret.szelesseg, e.meret.magassag, kep.hatterTorles);
  const BceNelkulNezet nezet(bn, e.meret.szelesseg, e.meret.magassag);
  std::size_t hol = 0;
  for (std::size_t i = 0; i < f.varasok.size(); ++i) {
    SCOPED_TRACE("wait " + std::to_string(i));
    const std::string_view resz = std::string_view(f.bajtok).substr(hol, f.varasok[i] - hol);
    hol = f.varasok[i];
    const Kepernyo& k = f.kepek[i];
    if (e.emulator == Emulator::Libvterm) {
      vt.Bemenet(resz);
      ASSERT_TRUE(Mutatja(k, vt));
      continue;
    }
    bn.Bemenet(resz);
    ASSERT_TRUE(Mutatja(k, nezet));
    if (k.X() <= 80 && k.Y() <= 25) {
      const teszt::BceNelkul::Cella& c = bn.Cel(k.X(), k.Y());
      EXPECT_EQ(c.eloter, 0) << "text colour under the cursor at " << k.X() << "," << k.Y();
      EXPECT_EQ(c.hatter, 7) << "background under the cursor at " << k.X() << "," << k.Y();
    }
  }
  EXPECT_TRUE(bn.Ismeretlenek().empty()) << "a sequence the emulator does not know: " << bn.Ismeretlenek()[0];
  const std::size_t alap = Bejar(konzol::AlapMeret, kep).bajtok.size();
  EXPECT_LE(static_cast<double>(f.bajtok.size()), e.legfeljebb * static_cast<double>(alap))
      << f.bajtok.size() << " bytes against " << alap << " at 80 x 25";
  RecordProperty("bytes", static_cast<int>(f.bajtok.size()));
  RecordProperty("bytes_80x25", static_cast<int>(alap));
}

INSTANTIATE_TEST_SUITE_P(
    Megjelenito, NagyTerminal,
    // With bce but no margins, each scroll of the window on the wider terminal fills its new
    // row in the default background for the cells beyond the window, and the window's part is
    // erased in its own colours afterwards; a clear of the window is an erase a row: that is
    // most of what 256 x 128 costs more there.
    testing::Values(BejarasEset{"bce, libvterm, 80x25", {80, 25}, Emulator::Libvterm, 1.0},
                    BejarasEset{"bce, libvterm, 256x128", {256, 128}, Emulator::Libvterm, 1.35},
                    BejarasEset{"bce and margins, libvterm, 256x128", {256, 128}, Emulator::Libvterm, 1.3, true},
                    BejarasEset{"no bce, 80x25", {80, 25}, Emulator::BceNelkul, 1.0},
                    BejarasEset{"no bce, 256x128", {256, 128}, Emulator::BceNelkul, 1.0},
                    BejarasEset{"bce keeping the default text colour, 80x25", {80, 25}, Emulator::BceSzovegszinNelkul, 1.0},
                    BejarasEset{"bce keeping the default text colour, 256x128", {256, 128},
                                Emulator::BceSzovegszinNelkul, 1.35}),
    [](const testing::TestParamInfo<BejarasEset>& i) { return std::to_string(i.index); });

}  // namespace

#endif

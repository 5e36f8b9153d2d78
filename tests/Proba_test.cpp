// The whole program against scripted keys on the in-memory screen: every row at every wait.
#include "driver/Proba.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "console/Utf8.hpp"
#include "support/BceNelkul.hpp"
#include "support/Bejaras.hpp"
#include "support/SzkriptKonzol.hpp"

namespace {

using Sorok = std::vector<std::string>;
constexpr konzol::Attr FeketeSzurken = 0x70;

// The rows a section wrote, as if the window had no bottom; the screen shows the last ones.
struct Szalag {
  Sorok sorok;
  Szalag& operator<<(const std::string& s) {
    sorok.push_back(s);
    return *this;
  }
  // What a window of `magassag` rows shows, the cursor's row (blank) counted as the last row.
  Sorok Ablak(int magassag = 25, bool kurzorSor = true) const {
    Sorok v = sorok;
    if (kurzorSor) v.emplace_back();
    if (static_cast<int>(v.size()) > magassag) v.erase(v.begin(), v.end() - magassag);
    v.resize(static_cast<std::size_t>(magassag));
    return v;
  }
};

std::string Cim(int ures, const std::string& cim) { return std::string(static_cast<std::size_t>(ures), ' ') + cim; }

Szalag Elem(std::initializer_list<std::pair<std::string, std::string>> probak) {
  Szalag s;
  s << Cim(34, "Elem-próba") << "" << "e létrehozása után:1(FALSE)";
  for (const auto& [beirt, ertek] : probak) s << "e?" + beirt << "e beolvasása után:" + ertek;
  return s;
}

Szalag IndexFel() {
  Szalag s;
  s << Cim(33, "Index-próba") << "" << "i létrehozás után:1(FALSE)" << "Ciklus fölfelé 1-től";
  for (int n = 2; n <= 10; ++n) s << " " + std::to_string(n) + "(FALSE)";
  return s;
}

Szalag IndexEgesz() {
  Szalag s = IndexFel();
  s << "Ciklus lefelé 10-től";
  for (int n = 9; n >= 1; --n) s << " " + std::to_string(n) + "(FALSE)";
  return s;
}

void Lista(Szalag& s, const std::string& cim, const std::vector<int>& ertekek) {
  s << "" << cim << "";
  for (std::size_t n = 0; n < ertekek.size(); ++n) s << std::to_string(n + 1) + ".:" + std::to_string(ertekek[n]);
}

const std::vector<int> Beolvasott{2, 4, 6, 8, 10, 1, 3, 5, 9, 7};
const std::vector<int> Modositott{9, 8, 7, 6, 5, 4, 3, 2, 1, 7};

Szalag TombProba() {
  Szalag s;
  s << Cim(34, "Tömb-próba") << "";
  Lista(s, "Tömb létrehozása után", std::vector<int>(10, 1));
  return s;
}

Szalag TombBeolvasas() {
  Szalag s;
  s << Cim(32, "Tömb-beolvasás") << "" << "Tömb elemei?";
  for (const char* sor : {"1.:2", "2.:4", "3.:6", "4.:8", "5.:10", "6.:1", "7.:3", "8.:5", "9.:0", "9.:9", "10.:7"}) s << sor;
  Lista(s, "Tömb beolvasása után", Beolvasott);
  return s;
}

Szalag Egyenkent() {
  Szalag s;
  s << Cim(28, "Tömb-kiírás egyenként") << "";
  for (int n = 1; n <= 10; ++n) {
    s << "e:=t[" + std::to_string(n) + "] után, e=" + std::to_string(Beolvasott[n - 1]) + "(FALSE)";
  }
  return s;
}

Szalag Modositas(bool listaval) {
  Szalag s;
  s << Cim(32, "Tömb-módosítás") << "";
  for (int n = 1; n <= 9; ++n) {
    const std::string i = std::to_string(n), v = std::to_string(10 - n);
    s << "  " + i + "-->e=" + v + "(FALSE)" << "  t[" + i + "]:=" + v + " módosítás után a t[" + i + "] hibássága=FALSE"
      << "  t[" + i + "]:=" + v + " módosítás után a t hibássága=FALSE" << "t[" + i + "]:=" + v + " módosítás után:" + v + "(FALSE)";
  }
  s << "  10-->e=1(TRUE)" << "  t[10]:=Hibás módosítás után a t[10] hibássága=TRUE"
    << "  t[10]:=Hibás módosítás után a t hibássága=TRUE" << "t[10]:=Hibás módosítás után:7(TRUE)";
  if (listaval) Lista(s, "Tömb módosítása után", Modositott);
  return s;
}

using teszt::Bejaras;

struct Futas {
  teszt::SzkriptKonzol kt;
  std::optional<int> leallas;  // status when the program ended through the console

  explicit Futas(const std::vector<std::string>& burstok, konzol::Meret meret = konzol::AlapMeret,
                 konzol::Kepessegek kepessegek = {})
      : kt({}, meret, std::move(kepessegek)) {
    for (const auto& b : burstok) kt.eszkoz.Gepel(b);
    try {
      proba::Futtat();
    } catch (const konzol::KonzolLeallas& l) {
      leallas = l.statusz;
    }
  }
  const Sorok& Varas(std::size_t n) const { return kt.eszkoz.varakozasok.at(n); }
};

TEST(Bejaras, MindenVarakozasnalAKepernyoSorrolSorra) {
  const Futas f(Bejaras());
  ASSERT_FALSE(f.leallas) << "the program should end after its last key";
  const auto& v = f.kt.eszkoz.varakozasok;
  ASSERT_EQ(v.size(), Bejaras().size());

  struct Eset {
    std::size_t varas;
    Sorok kep;
    int kurzorY;
    int kurzorX;
  };
  Szalag elsoPrompt = Elem({});
  elsoPrompt << "e?";
  Szalag tombElso;
  tombElso << Cim(32, "Tömb-beolvasás") << "" << "Tömb elemei?" << "1.:";
  Szalag kilencedik = tombElso;
  kilencedik.sorok.back() = "1.:2";
  for (const char* sor : {"2.:4", "3.:6", "4.:8", "5.:10", "6.:1", "7.:3", "8.:5", "9.:0", "9.:"}) kilencedik << sor;
  const Eset esetek[] = {
      {0, elsoPrompt.Ablak(25, false), 4, 3},
      // A section screen's wait: the window call has put the cursor top-left, nothing else.
      {3, Elem({{"abc", "0(TRUE)"}, {"12", "12(TRUE)"}, {"5", "5(FALSE)"}}).Ablak(), 1, 1},
      {4, IndexFel().Ablak(), 14, 1},
      {5, IndexEgesz().Ablak(), 1, 1},
      {6, TombProba().Ablak(), 1, 1},
      {7, tombElso.Ablak(25, false), 4, 4},
      {16, kilencedik.Ablak(25, false), 13, 4},
      {18, TombBeolvasas().Ablak(), 1, 1},
      {19, Egyenkent().Ablak(), 1, 1},
      {20, Modositas(false).Ablak(), 25, 1},
      {21, Modositas(true).Ablak(), 25, 1},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE("wait " + std::to_string(e.varas));
    EXPECT_EQ(v[e.varas], e.kep);
    EXPECT_EQ(f.kt.eszkoz.varakozasKepek[e.varas].Y(), e.kurzorY);
    EXPECT_EQ(f.kt.eszkoz.varakozasKepek[e.varas].X(), e.kurzorX);
  }
  // From the first screen on, the whole window is black on light grey, rows not yet written too.
  for (std::size_t n = 0; n < v.size(); ++n) {
    EXPECT_TRUE(teszt::MindAttr(f.kt.eszkoz.varakozasKepek[n], {1, 1, 80, 25}, FeketeSzurken)) << "wait " << n;
  }
  EXPECT_EQ(f.kt.eszkoz.szunetMs, 100);
}

TEST(Bejaras, AzElsoErvenyesErtekUtanEgyetlenPrompt) {
  const Futas f({"7\r", "x"});
  EXPECT_EQ(f.leallas, konzol::BemenetVegeStatusz);
  EXPECT_EQ(f.Varas(1), Elem({{"7", "7(FALSE)"}}).Ablak());
}

TEST(Bejaras, UresSorNemIrSemmitCsakLepASorban) {
  const Futas f({"\r", "\r", "5\r", "x"});
  Szalag s;
  s << Cim(34, "Elem-próba") << "" << "e létrehozása után:1(FALSE)" << "e?" << "" << "5" << "e beolvasása után:5(FALSE)";
  EXPECT_EQ(f.Varas(3), s.Ablak());
}

// Keys from a pipe: an ESC before a digit is the Esc key (erasing the 12), not Alt with the 5.
// From a keyboard the same bytes, typed within the Esc wait, are Alt+5 and type nothing.
TEST(Bejaras, CsobolAzEscAzEscBillentyuBillentyuzetrolAlt) {
  struct Eset {
    bool cso;
    const char* ertek;
    const char* sor;
  };
  for (const Eset e : {Eset{true, "5(FALSE)", "e?5"}, Eset{false, "12(TRUE)", "e?12"}}) {
    SCOPED_TRACE(e.cso ? "pipe" : "keyboard");
    teszt::SzkriptKonzol kt;
    if (e.cso) kt.eszkoz.Csobol();
    kt.eszkoz.Gepel("12\x1b" "5\r");
    kt.eszkoz.Gepel("5\r");
    try {
      proba::Futtat();
    } catch (const konzol::KonzolLeallas&) {
    }
    const Sorok kep = kt.eszkoz.varakozasok.at(1);
    EXPECT_EQ(kep[3], e.sor);
    EXPECT_EQ(kep[4], std::string("e beolvasása után:") + e.ertek);
  }
}

TEST(Bejaras, SikertelenSzoMaradekaAKovetkezoOlvasaseVarakozasNelkul) {
  const Futas f({"abc 7\r", "x"});
  Szalag s;
  s << Cim(34, "Elem-próba") << "" << "e létrehozása után:1(FALSE)" << "e?abc 7" << "e beolvasása után:0(TRUE)"
    << "e?e beolvasása után:7(FALSE)";
  ASSERT_EQ(f.kt.eszkoz.varakozasok.size(), 3u);  // the 7 was read with no wait of its own
  EXPECT_EQ(f.Varas(1), s.Ablak());
}

TEST(Bejaras, KarakterNelkuliBillentyuMasodikKodjaAzElsoPozicioBevitelebeKerul) {
  // The 0 ends the wait before section 4; the PC code is typed at 1.: as a character.
  struct Eset {
    const char* nev;
    const char* bajtok;
    const char* beirt;
  };
  const Eset esetek[] = {
      {"up", "\x1b[A", "H"},             // 72
      {"ctrl right", "\x1b[1;5C", "t"},  // 116
      {"alt X", "\x1bX", "-"},           // 45
      // The keyboard protocols' forms, and the keypad's with a modifier.
      {"kitty alt keypad -", "\x1b[57412;3u", "J"},    // 74
      {"kitty ctrl PrtSc", "\x1b[57361;5u", "r"},      // 114
      {"kitty ctrl F1", "\x1b[1;5P", "^"},             // 94
      {"modifyOtherKeys alt 7", "\x1b[27;3;55~", "~"},  // 126
      {"tmux alt keypad *", "\x1b\x1bOj", "7"},         // 55
      {"keypad centre", "\x1bOE", "L"},                // 76
      {"alt 8: 127 is typed, not Backspace", "\x1b[56;3u", "\x7f"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const auto bejaras = Bejaras();
    std::vector<std::string> b(bejaras.begin(), bejaras.begin() + 6);
    b.emplace_back(e.bajtok);
    b.emplace_back("2\r");
    const Futas f(b);
    Szalag s;
    s << Cim(32, "Tömb-beolvasás") << "" << "Tömb elemei?" << std::string("1.:") + e.beirt;
    EXPECT_EQ(f.Varas(7), s.Ablak(25, false));
  }
}

TEST(Bejaras, NyilbillentyuAVarakozasbanKetVarakozastZarLe) {
  // Section 2's inner wait takes the 0, the wait before section 3 the 72 at once.
  const auto bejaras = Bejaras();
  std::vector<std::string> b(bejaras.begin(), bejaras.begin() + 4);
  b.emplace_back("\x1b[B");
  b.emplace_back("x");
  const Futas f(b);
  ASSERT_EQ(f.kt.eszkoz.varakozasok.size(), 7u);
  EXPECT_EQ(f.Varas(5), TombProba().Ablak());
}

TEST(Bejaras, KisebbKepernyonAzAblakHivasHatastalan) {
  const Futas f(Bejaras(), {80, 24});
  ASSERT_FALSE(f.leallas);
  EXPECT_EQ(f.Varas(5), IndexEgesz().Ablak(24));
  EXPECT_EQ(f.Varas(18), TombBeolvasas().Ablak(24));
  EXPECT_EQ(f.Varas(21), Modositas(true).Ablak(24));
  EXPECT_TRUE(teszt::MindAttr(f.kt.eszkoz.varakozasKepek[21], {1, 1, 80, 24}, FeketeSzurken));
}

TEST(Bejaras, NagyobbKepernyonCsakAzAblakotErinti) {
  const Futas f(Bejaras(), {100, 30});
  ASSERT_FALSE(f.leallas);
  const auto& kep = f.kt.eszkoz.varakozasKepek[21];
  EXPECT_TRUE(teszt::MindAttr(kep, {1, 1, 80, 25}, FeketeSzurken));
  EXPECT_TRUE(teszt::MindAttr(kep, {81, 1, 100, 30}, konzol::KezdoAttr));
  EXPECT_TRUE(teszt::MindAttr(kep, {1, 26, 80, 30}, konzol::KezdoAttr));
  Sorok elvart = Modositas(true).Ablak();
  elvart.resize(30);
  EXPECT_EQ(f.Varas(21), elvart);
}

// What a w-column window shows of the rows: each wrapped at w columns.
Szalag Tordelt(const Szalag& s, std::size_t w) {
  Szalag t;
  for (const auto& sor : s.sorok) {
    std::u32string k = konzol::Dekodol(sor);
    do {
      t << konzol::Kodol(k.substr(0, w));
      k.erase(0, std::min(w, k.size()));
    } while (!k.empty());
  }
  return t;
}

// The rows of a small screen in the top-left corner of a larger one.
Sorok Sarokban(Sorok kicsi, int magassag) {
  kicsi.resize(static_cast<std::size_t>(magassag));
  return kicsi;
}

// The walkthrough's bursts with a resize before burst n.
teszt::SzkriptKonzol& Atmeretezve(teszt::SzkriptKonzol& kt, std::size_t n, konzol::Meret meret) {
  const auto b = Bejaras();
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (i == n) kt.eszkoz.Atmeretez(meret);
    kt.eszkoz.Gepel(b[i]);
  }
  return kt;
}

std::optional<int> Futtat() {
  try {
    proba::Futtat();
  } catch (const konzol::KonzolLeallas& l) {
    return l.statusz;
  }
  return std::nullopt;
}

TEST(Noveles, SzakaszokKozottANagyobbKepernyoAKovetkezoAblakhivastol) {
  // Grown at the key wait before section 2, whose window call came before it: section 2 stays
  // in the 40 x 10 it started in, section 3 has the whole 80 x 25.
  teszt::SzkriptKonzol kt({}, {40, 10});
  Atmeretezve(kt, 3, {80, 25});
  EXPECT_FALSE(Futtat());
  const Szalag elem = Tordelt(Elem({{"abc", "0(TRUE)"}, {"12", "12(TRUE)"}, {"5", "5(FALSE)"}}), 40);
  const auto& v = kt.eszkoz.varakozasok;
  EXPECT_EQ(v.at(3), Sarokban(elem.Ablak(10), 25));  // the wait after the growth
  EXPECT_EQ(v.at(4), Sarokban(Tordelt(IndexFel(), 40).Ablak(10), 25));
  EXPECT_EQ(v.at(6), TombProba().Ablak());
  EXPECT_EQ(v.at(21), Modositas(true).Ablak());
  EXPECT_TRUE(teszt::MindAttr(kt.eszkoz.varakozasKepek.at(21), {1, 1, 80, 25}, FeketeSzurken));
}

TEST(Noveles, APromptnalNagyobbodvaAKovetkezoSzakaszMarEgesz) {
  teszt::SzkriptKonzol kt({}, {40, 10});
  Atmeretezve(kt, 1, {80, 25});
  EXPECT_FALSE(Futtat());
  Szalag elem = Elem({{"abc", "0(TRUE)"}});
  elem << "e?";
  EXPECT_EQ(kt.eszkoz.varakozasok.at(1), Sarokban(Tordelt(elem, 40).Ablak(10, false), 25));
  EXPECT_EQ(kt.eszkoz.varakozasok.at(4), IndexFel().Ablak());
}

TEST(Noveles, KisebbedveAModellMegtartjaAMeretet) {
  // Shrunk, then grown less than before: the model stays 80 x 25 all along.
  teszt::SzkriptKonzol kt;
  const auto b = Bejaras();
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (i == 3) kt.eszkoz.Atmeretez({40, 10});
    if (i == 5) kt.eszkoz.Atmeretez({60, 20});
    kt.eszkoz.Gepel(b[i]);
  }
  EXPECT_FALSE(Futtat());
  EXPECT_EQ(kt.eszkoz.varakozasok.at(4), IndexFel().Ablak());
  EXPECT_EQ(kt.eszkoz.varakozasok.at(6), TombProba().Ablak());
}

TEST(Noveles, AModellLegfeljebbMaxMeret) {
  // A size no screen has, at the start and in a resize: the model stays within the cap and
  // the program runs as on any larger screen.
  teszt::SzkriptKonzol kt({}, {65535, 65535});
  Atmeretezve(kt, 3, {10000, 10000});
  EXPECT_EQ(kt.Kep().Szelesseg(), konzol::MaxMeret.szelesseg);
  EXPECT_EQ(kt.Kep().Magassag(), konzol::MaxMeret.magassag);
  EXPECT_FALSE(Futtat());
  EXPECT_EQ(kt.Kep().Szelesseg(), konzol::MaxMeret.szelesseg);
  EXPECT_EQ(kt.Kep().Magassag(), konzol::MaxMeret.magassag);
  Sorok elvart = Modositas(true).Ablak();
  elvart.resize(konzol::MaxMeret.magassag);
  EXPECT_EQ(kt.eszkoz.varakozasok.at(21), elvart);
}

// What the emulator shows, as rows of text with trailing blanks dropped; and where a window cell
// is not on light grey.
Sorok Mutatott(const teszt::BceNelkul& v, std::vector<std::string>& nemSzurke) {
  Sorok sorok;
  for (int y = 1; y <= 25; ++y) {
    std::u32string sor;
    for (int x = 1; x <= 80; ++x) {
      sor.push_back(v.Cel(x, y).kar);
      if (v.Cel(x, y).hatter != 7) nemSzurke.push_back(std::to_string(x) + "," + std::to_string(y));
    }
    while (!sor.empty() && sor.back() == U' ') sor.pop_back();
    sorok.push_back(konzol::Kodol(sor));
  }
  return sorok;
}

// A terminal that colours neither an erase nor a scroll (no bce) still shows every screen of
// the walkthrough whole and black on light grey at every wait, from the renderer's bytes alone.
TEST(Bejaras, BceNelkuliTerminalonIsMindenVarasnalSzurkeAzAblak) {
  konzol::Kepessegek kep;
  kep.hatterTorles = false;
  const Futas f(Bejaras(), konzol::AlapMeret, kep);
  ASSERT_FALSE(f.leallas);
  const auto& e = f.kt.eszkoz;
  teszt::BceNelkul v(80, 25);
  std::size_t hol = 0;
  for (std::size_t i = 0; i < e.bajtokVarasnal.size(); ++i) {
    SCOPED_TRACE("wait " + std::to_string(i));
    v.Bemenet(std::string_view(e.kiirt).substr(hol, e.bajtokVarasnal[i] - hol));
    hol = e.bajtokVarasnal[i];
    std::vector<std::string> nemSzurke;
    EXPECT_EQ(Mutatott(v, nemSzurke), e.varakozasok[i]);
    EXPECT_TRUE(nemSzurke.empty()) << nemSzurke.size() << " cells not on light grey, the first at " << nemSzurke[0];
  }
  EXPECT_TRUE(v.Ismeretlenek().empty()) << "a sequence the emulator does not know: " << v.Ismeretlenek()[0];
}

TEST(Leallas, SikertelenIrasUtanNincsTobbIrasEs217) {
  for (int n : {0, 1, 5, 40}) {
    SCOPED_TRACE(n);
    teszt::SzkriptKonzol kt;
    for (const auto& b : Bejaras()) kt.eszkoz.Gepel(b);
    kt.eszkoz.IrasHibaTol(n);
    std::optional<int> statusz;
    try {
      proba::Futtat();
    } catch (const konzol::KonzolLeallas& l) {
      statusz = l.statusz;
    }
    EXPECT_EQ(statusz, konzol::IrasHibaStatusz);
  }
}

TEST(Leallas, ABemenetVegeEgyesStatusz) {
  const Futas f({"abc\r"});
  EXPECT_EQ(f.leallas, konzol::BemenetVegeStatusz);
}

TEST(SimaKimenet, AzAtiratEscapeNelkuliSzoveg) {
  teszt::SzkriptEszkoz eszkoz(konzol::AlapMeret, false);
  eszkoz.Gepel("abc\r5\r");
  konzol::Konzol k(eszkoz);
  konzol::Aktival(&k);
  try {
    proba::Futtat();
  } catch (const konzol::KonzolLeallas&) {
  }
  konzol::Aktival(nullptr);
  EXPECT_EQ(eszkoz.kiirt, std::string(34, ' ') +
                              "Elem-próba\n\r\r\ne létrehozása után:1(FALSE)\n\re?abc\r\ne beolvasása után:0(TRUE)\n\r"
                              "e?5\r\ne beolvasása után:5(FALSE)\n\r");
}

}  // namespace

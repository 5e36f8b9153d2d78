// The console's key read and integer line read on scripted bytes: editing, echo, the pending rest
// of a line, and a key's extended code owed to the next read.
#include "console/Konzol.hpp"

#include <gtest/gtest.h>


#include "support/SzkriptKonzol.hpp"

namespace {

using teszt::SzkriptKonzol;
using Sorok = std::vector<std::string>;

using teszt::Elso;
using teszt::Olvas;
using teszt::Olvasas;

TEST(Fuggo, SikertelenSzoMaradekaVarakozasNelkulJon) {
  SzkriptKonzol kt{"abc 7\r"};
  EXPECT_EQ(Olvas().hiba, true);
  konzol::SzovegIr("e?");
  const Olvasas o = Olvas();
  EXPECT_EQ(o.ertek, 7);
  EXPECT_FALSE(o.hiba);
  EXPECT_EQ(kt.eszkoz.varakozasok.size(), 1u);  // one wait: the line, nothing after
  EXPECT_EQ(Elso(kt.Sorok(), 3), (Sorok{"abc 7", "e?", ""}));
}

TEST(Fuggo, SikeresSzoUtanASorMaradekaElveszUresSorokAtugorva) {
  SzkriptKonzol kt{"12 5\r", "\r", "  \r", "3\r"};
  EXPECT_EQ(Olvas().ertek, 12);
  EXPECT_EQ(Olvas().ertek, 3);
  EXPECT_EQ(Elso(kt.Sorok(), 5), (Sorok{"12 5", "", "", "3", ""}));
}

TEST(Fuggo, HibaAllapototAKiveteleTorli) {
  SzkriptKonzol kt{"x\r"};
  EXPECT_EQ(konzol::EgeszOlvas(), 0);
  EXPECT_TRUE(konzol::HibaKivesz());
  EXPECT_FALSE(konzol::HibaKivesz());
}

TEST(Billentyu, KarakterNelkuliBillentyuKetKodja) {
  struct Eset {
    const char* bajtok;
    std::uint8_t kod;
  };
  const Eset esetek[] = {{"\x1b[A", 72}, {"\x1bOB", 80}, {"\x1b[3~", 83}, {"\x1b[24~", 134}, {"\x1bOP", 59}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.bajtok + 1);
    SzkriptKonzol kt{e.bajtok};
    EXPECT_EQ(konzol::BillentyuOlvas(), 0u);
    EXPECT_EQ(konzol::BillentyuOlvas(), e.kod);  // at once: no wait, no bytes needed
    EXPECT_EQ(kt.eszkoz.varakozasok.size(), 1u);
  }
}

TEST(Billentyu, AMasodikKodASorOlvasasbaGepeltKarakter) {
  SzkriptKonzol kt{"\x1b[A", "\x7f" "4\r"};
  EXPECT_EQ(konzol::BillentyuOlvas(), 0u);
  const Olvasas o = Olvas();  // 72 is typed as 'H', then erased
  EXPECT_EQ(o.ertek, 4);
  EXPECT_EQ(kt.Sorok()[0], "4");
}

TEST(Billentyu, AMasodikKodAzUtanaJovoKarakterekElott) {
  // The code owed comes before the characters that came with its key in one burst.
  SzkriptKonzol kt{"\x1b[A12\r"};
  EXPECT_EQ(konzol::BillentyuOlvas(), 0u);
  EXPECT_TRUE(Olvas().hiba);  // "H12" is no number
  EXPECT_EQ(kt.Sorok()[0], "H12");
}

TEST(Billentyu, AMasodikKodGepeltKarakterNemSzerkesztoBillentyu) {
  // Alt+8 is 0, 127 and Alt+] 0, 27: at a prompt 127 and 27 are typed characters, in the echo's
  // cell, not Backspace and Esc (on an empty line those would leave no trace).
  struct Eset {
    const char* nev;
    const char* kulcs;
    std::int32_t ertek;
    bool hiba;
    std::string sor;
  };
  const Eset esetek[] = {
      {"Alt+8: 127 joins the word, which fails", "\x1b" "8", 0, true, "\x7f" "4"},
      {"Alt+]: 27 is a blank before the word", "\x1b]", 4, false, "\x1b" "4"},
      {"Alt+Backspace: 14 likewise", "\x1b\x7f", 4, false, "\x0e" "4"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    SzkriptKonzol kt{e.kulcs, "4\r", "\r"};
    EXPECT_EQ(konzol::BillentyuOlvas(), 0u);
    const Olvasas o = Olvas();
    EXPECT_EQ(o.ertek, e.ertek);
    EXPECT_EQ(o.hiba, e.hiba);
    EXPECT_EQ(kt.Sorok()[0], e.sor);
  }
}

TEST(Billentyu, KarakterekVisszhangNelkulLoneEscAzIdoUtan) {
  SzkriptKonzol kt{"\xc5\x91", "\x1b", "\r\n", "x"};
  EXPECT_EQ(konzol::BillentyuOlvas(), U'ő');
  EXPECT_EQ(konzol::BillentyuOlvas(), 27u);
  EXPECT_EQ(konzol::BillentyuOlvas(), U'\r');
  EXPECT_EQ(konzol::BillentyuOlvas(), U'x');  // the LF that came with the CR is part of it
  EXPECT_EQ(kt.Sorok()[0], "");
}

TEST(Ablak, ANagyobbodasUtaniAblakhivasAzUjMeretetLatja) {
  SzkriptKonzol kt({}, {40, 10});
  konzol::AblakBeallit(1, 1, 80, 25);
  EXPECT_EQ(kt.Kep().AktAblak(), (konzol::Ablak{1, 1, 40, 10}));  // beyond the screen: ignored
  kt.eszkoz.AtmeretezMost({80, 25});
  konzol::AblakBeallit(1, 1, 80, 25);
  EXPECT_EQ(kt.Kep().AktAblak(), (konzol::Ablak{1, 1, 80, 25}));
  kt.eszkoz.AtmeretezMost({30, 5});  // smaller: the screen keeps its size
  konzol::AblakBeallit(41, 11, 80, 25);
  EXPECT_EQ(kt.Kep().AktAblak(), (konzol::Ablak{41, 11, 80, 25}));
}

// Lines typed ahead (a paste) are handled with the screen held back, and go out in one write
// once the keys run out: the echo, the prompts and the line ends of all of them.
TEST(Fuggo, ElorGepeltSorokEgyIrasban) {
  SzkriptKonzol kt{"1\r2\r3\r"};
  for (int i = 1; i <= 3; ++i) {
    konzol::SzovegIr("e?");
    EXPECT_EQ(Olvas().ertek, i);
  }
  EXPECT_THROW(konzol::BillentyuOlvas(), konzol::KonzolLeallas);  // the next wait: the script has ended
  const auto& irasok = kt.eszkoz.irasokVarasnal;
  ASSERT_EQ(irasok.size(), 2u);
  EXPECT_EQ(irasok[1] - irasok[0], 1);
  EXPECT_EQ(Elso(kt.Sorok(), 4), (Sorok{"e?1", "e?2", "e?3", ""}));
}

// A pasted line comes up the keys' one road in runs: a read for its printable keys, one for its
// Enter, not one a key; the line is the same as typed key by key.
TEST(Fuggo, BeillesztettSorFutamokban) {
  SzkriptKonzol kt{"12" + std::string(58, ' ') + "\r"};
  EXPECT_EQ(Olvas().ertek, 12);
  EXPECT_EQ(kt.eszkoz.kulcsOlvasasok, 2);
  EXPECT_EQ(Elso(kt.Sorok(), 2), (Sorok{"12", ""}));
}

// A terminal that grows on one side only: the next window call sees that side's new size.
TEST(Ablak, EgyikIranybanNovekvoTerminal) {
  struct Eset {
    const char* nev;
    konzol::Meret uj;
  };
  for (const Eset e : {Eset{"wider only", {100, 20}}, Eset{"taller only", {60, 30}}}) {
    SCOPED_TRACE(e.nev);
    SzkriptKonzol kt({}, {60, 20});
    kt.eszkoz.AtmeretezMost(e.uj);
    konzol::AblakBeallit(1, 1, e.uj.szelesseg, e.uj.magassag);
    EXPECT_EQ(kt.Kep().AktAblak(), (konzol::Ablak{1, 1, e.uj.szelesseg, e.uj.magassag}));
  }
}

TEST(SimaKimenet, AKepernyoHelyettesitoiAzAtiratban) {
  // Each character the screen does not draw as itself is the same one ? cell in the plain
  // stream, whether written or echoed: nothing in it may reorder, join or move what cat shows.
  struct Eset {
    const char* nev;
    const char* be;
    const char* ki;
  };
  const Eset esetek[] = {
      {"bidi controls", "a\u202E" "b\u2067" "c\u200F" "d\u061C" "e", "a?b?c?d?e"},
      {"zero-width", "a\u200B" "b\u200D" "c\uFEFF" "d", "a?b?c?d"},
      {"combining", "e\u0301" "o\u0308\u0330", "e?o??"},
      {"wide", "\u4E2D\u6587\U0001F600", "???"},
      {"Hungarian letters stay", "\u00e1\u00e9\u0151\u0171\u00d6", "\u00e1\u00e9\u0151\u0171\u00d6"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    teszt::SzkriptEszkoz eszkoz(konzol::AlapMeret, false);
    eszkoz.Gepel(std::string(e.be) + "\r");
    konzol::Konzol k(eszkoz);
    konzol::Aktival(&k);
    k.Ir(e.be);
    k.EgeszOlvas();  // the echo of the same characters typed
    k.Kiurit();
    konzol::Aktival(nullptr);
    EXPECT_EQ(eszkoz.kiirt, std::string(e.ki) + e.ki + "\r\n");
  }
}

TEST(Iras, JobbraIgazitasEsEgeszek) {
  SzkriptKonzol kt;
  konzol::JobbraIr("ab", 5);
  konzol::JobbraIr("hosszú", 3);
  konzol::SorVege();
  konzol::EgeszIr(-2147483648);
  EXPECT_EQ(Elso(kt.Sorok(), 2), (Sorok{"   abhosszú", "-2147483648"}));
}

}  // namespace

namespace {

// Esc on a long entry is one frame, whether the terminal colours an erase (bce) or not.
TEST(SorSzerkesztes, EscEgyetlenKeretbenToroliASort) {
  struct Eset {
    const char* nev;
    bool bce;
    std::size_t legfeljebb;  // bytes of the frame
  };
  const Eset esetek[] = {{"bce: one erase of the row", true, 16}, {"no bce: the blanks written", false, 60 + 16}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    konzol::Kepessegek kep;
    kep.hatterTorles = e.bce;
    SzkriptKonzol kt({std::string(60, '7'), "\x1b", "5\r"}, konzol::AlapMeret, kep);
    konzol::HatterSzin(7);
    konzol::SzovegSzin(0);
    konzol::AblakTorles();
    konzol::SzovegIr("e?");
    EXPECT_EQ(Olvas().ertek, 5);
    const auto& bajtok = kt.eszkoz.bajtokVarasnal;
    const auto& irasok = kt.eszkoz.irasokVarasnal;
    ASSERT_EQ(bajtok.size(), 3u);  // before the entry, before the Esc, before the 5
    EXPECT_EQ(irasok[2] - irasok[1], 1);
    EXPECT_LE(bajtok[2] - bajtok[1], e.legfeljebb);
    EXPECT_EQ(Elso(kt.Sorok(), 2), (Sorok{"e?5", ""}));
    EXPECT_TRUE(teszt::MindAttr(kt.Kep(), {1, 1, 80, 25}, 0x70));
  }
}

}  // namespace

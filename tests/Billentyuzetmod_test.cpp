// The keyboard question's replies taken out of the input: each reply found wherever the bytes
// are cut, in 7- and 8-bit form, only the forms asked for, every other byte kept in the order it
// came (typed keys), the start of a reply held until it is whole or given up; the modes chosen
// from what came; the way out's wait on a descriptor ending at the sentinel or at end of input.
#include "console/Billentyuzetmod.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>

#include <chrono>
#include <thread>

#include "console/BillentyuzetKerdes.hpp"
#endif

#include <string>
#include <vector>

namespace {

using konzol::BillentyuzetFajta;
using konzol::BillentyuzetValasz;

struct Eset {
  const char* nev;
  std::string bajtok;
  bool protokoll;
  bool kesz;
  std::string marad;  // what the keys get, a start of a reply held given up at the end
  bool margok = false;  // the margins may be used
  bool margoval = true;  // the margins' question was asked
};

const std::vector<Eset>& Esetek() {
  static const std::vector<Eset> esetek = {
      {"protokoll es jelzo", "\x1b[?0u\x1b[?62;22c", true, true, ""},
      {"csak jelzo", "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", false, true, ""},
      {"semmi", "", false, false, ""},
      {"billentyuk elotte kozben utana", "a\x1b[?1u" "b\x1b[?62c" "c\x1b[?0u", true, true, "abc\x1b[?0u"},
      // Bytes after the sentinel are keys, even one that looks like a reply.
      {"jelzo utan minden billentyu", "\x1b[?62cx\x1b[?62c", false, true, "x\x1b[?62c"},
      {"esc elotte", "\x1b\x1b[?0u\x1b[?62c", true, true, "\x1b"},
      {"nyil es alt", "\x1b[A\x1b" "a\x1b[?62c", false, true, "\x1b[A\x1b" "a"},
      {"hasonlo de nem valasz", "\x1b[?1;2x\x1b[1u\x1b[?62c", false, true, "\x1b[?1;2x\x1b[1u"},
      {"felbemaradt valasz", "q\x1b[?6", false, false, "q\x1b[?6"},
      {"felbemaradt esc", "\x1b", false, false, "\x1b"},
      {"utf8 es vezerlo", "\xc3\xa1\x03\x1b[?0u", true, false, "\xc3\xa1\x03"},
      // The margins' mode: used only where it is off, as a terminal starts.
      {"margok kikapcsolva", "\x1b[?0u\x1b[?69;2$y\x1b[?62c", true, true, "", true},
      {"margok bekapcsolva", "\x1b[?69;1$y\x1b[?62c", false, true, ""},
      {"margok mindig bekapcsolva", "\x1b[?69;3$y\x1b[?62c", false, true, ""},
      {"margo nem ismert", "\x1b[?69;0$y\x1b[?62c", false, true, ""},
      {"mas mod jelentese", "\x1b[?1036;2$y\x1b[?62c", false, true, ""},
      {"jelentes billentyuk kozott", "a\x1b[?69;2$yb\x1b[?62c", false, true, "ab", true},
      {"dollar de nem jelentes", "\x1b[?69;2$x\x1b[?62c", false, true, "\x1b[?69;2$x"},
      {"felbemaradt jelentes", "\x1b[?69;2$", false, false, "\x1b[?69;2$"},
      // The 8-bit forms (CSI as one byte), but a CSI byte after a letter's lead byte is the letter.
      {"8 bites", "\x9b?0u\x9b?69;2$y\x9b?62;22c", true, true, "", true},
      {"8 bites vagva", "a\x9b?0ub\x9b?6", true, false, "ab\x9b?6"},
      {"betu utf8-ban", "\xc5\x9b?0u\x1b[?62c", false, true, "\xc5\x9b?0u"},
      // Only what was asked: the margins' report without their question is keys.
      {"margo nem kerdezve", "\x1b[?69;2$y\x1b[?62c", false, true, "\x1b[?69;2$y", false, false},
      // A run of digits longer than any reply is not held back for ever.
      {"tul hosszu", "\x1b[?" + std::string(80, '1'), false, false, "\x1b[?" + std::string(80, '1')},
      {"tul hosszu masik kulcs", "\x1b[>4;" + std::string(80, '1'), false, false, "\x1b[>4;" + std::string(80, '1')},
      {"dollar a hatarnal", "\x1b[?" + std::string(60, '1') + "$y", false, false, "\x1b[?" + std::string(60, '1') + "$y"},
  };
  return esetek;
}

// Feeds the pieces, then gives up what is held; what the keys got.
std::string Lefuttat(const std::vector<std::string>& darabok, BillentyuzetValasz& v) {
  std::string marad;
  for (const auto& d : darabok) v.Etet(d, marad);
  v.Felad(marad);
  return marad;
}

void Ellenoriz(const Eset& e, const std::vector<std::string>& darabok, const std::string& hogyan) {
  BillentyuzetValasz v(e.margoval);
  const std::string marad = Lefuttat(darabok, v);
  EXPECT_EQ(marad, e.marad) << e.nev << " " << hogyan;
  EXPECT_EQ(v.Protokoll(), e.protokoll) << e.nev << " " << hogyan;
  EXPECT_EQ(v.Kesz(), e.kesz) << e.nev << " " << hogyan;
  EXPECT_EQ(v.Margok(), e.margok) << e.nev << " " << hogyan;
}

TEST(BillentyuzetValasz, EgybenMindenVagasnalEsBajtonkent) {
  for (const Eset& e : Esetek()) {
    Ellenoriz(e, {e.bajtok}, "whole");
    for (std::size_t i = 1; i < e.bajtok.size(); ++i)
      Ellenoriz(e, {e.bajtok.substr(0, i), e.bajtok.substr(i)}, "cut at " + std::to_string(i));
    std::vector<std::string> bajtonkent;
    for (char c : e.bajtok) bajtonkent.emplace_back(1, c);
    Ellenoriz(e, bajtonkent, "byte by byte");
  }
}

// The start of a reply is no key yet: what a key could also start (ESC, ESC [, CSI) is marked
// so, to be given up after a while; past CSI ? it is only a reply's.
TEST(BillentyuzetValasz, ValaszElejeMegNemBillentyu) {
  struct {
    std::string bajtok;
    bool kulcsLehet;
  } const esetek[] = {{"\x1b", true}, {"\x1b[", true}, {"\x9b", true}, {"\x1b[?", false}, {"\x9b?6", false}};
  for (const auto& e : esetek) {
    BillentyuzetValasz v;
    std::string marad;
    v.Etet("k" + e.bajtok, marad);
    EXPECT_EQ(marad, "k");
    EXPECT_TRUE(v.Tart());
    EXPECT_EQ(v.KulcsLehet(), e.kulcsLehet) << testing::PrintToString(e.bajtok);
  }
}

// The first answers: the protocol's reply says the protocol at once; the sentinel's alone says
// nothing but where the entry is tmux's.
TEST(BillentyuzetValaszt, AzElsoValaszokSzerint) {
  struct {
    std::string bajtok;
    BillentyuzetFajta fajta;
    bool tmux = false;
  } const esetek[] = {
      {"\x1b[?0u\x1b[?62c", BillentyuzetFajta::Protokoll},
      {"\x1b[?0u", BillentyuzetFajta::Protokoll},  // the sentinel's reply late
      {"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", BillentyuzetFajta::Alap},  // xterm, not yet asked more
      {"", BillentyuzetFajta::Alap},  // no answer: nothing that needs one
      {"\x1b[?1;2c", BillentyuzetFajta::Tmux, true},
      {"", BillentyuzetFajta::Alap, true},
  };
  for (const auto& e : esetek) {
    BillentyuzetValasz v(false);
    std::string marad;
    v.Etet(e.bajtok, marad);
    EXPECT_EQ(marad, "");
    EXPECT_EQ(konzol::BillentyuzetValaszt(v, e.tmux), e.fajta) << testing::PrintToString(e.bajtok);
  }
}

// The second question, by what the first answers showed: a terminal of the protocol is asked
// its modes as found and its cursor's colour; one of class 63 or more (mode reports known) all
// the rest; one of a lower class only where its entry is tmux's or GNU screen's, and then only
// its name; the Linux console (class 6) and st nothing, and neither is a terminal that never
// answered.
TEST(Potkerdes, AzElsoValaszokSzerint) {
  const std::string mind = "\x1b[?69$p\x1b[?1$p\x1b[?66$p\x1b[?4m\x1b[?1036$p\x1b[>0q\x1b[c";
  struct {
    std::string elso;
    bool multiplexelo;
    std::string kerdes;
  } const esetek[] = {
      {"\x1b[?0u\x1b[?62;c", false, "\x1b[?1$p\x1b[?66$p\x1b]12;?\x1b\\\x1b[c"},
      {"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", false, mind},
      {"\x9b?63;1;2;3;4;6;7;15;18;22;29c", false, mind},
      {"\x1b[?1;2c", true, "\x1b[>0q\x1b[c"},
      {"\x1b[?1;2c", false, ""},
      {"\x1b[?6c", false, ""},
      {"\x1b[?62;c", false, ""},
  };
  for (const auto& e : esetek) {
    BillentyuzetValasz v(false);
    std::string marad;
    v.Etet(e.elso, marad);
    EXPECT_EQ(konzol::Potkerdes(v, e.multiplexelo), e.kerdes) << testing::PrintToString(e.elso);
  }
}

// The second answers decide: tmux's name its extended keys, whatever its entry; metaSendsEscape
// reported, or xterm's name, xterm's modes; a state of the mode not known (0), or no answer at
// all, nothing more than the keypad's. The replies are taken out, cut anywhere; a key after them
// is kept.
TEST(BillentyuzetValaszt, AMasodikValaszokSzerint) {
  struct {
    const char* nev;
    std::string elso, masodik;
    bool tmux;
    BillentyuzetFajta fajta;
  } const esetek[] = {
      {"mlterm", "\x1b[?63;1;2;29c", "\x1b[?1036;2$y\x1b[?63;1;2;29c", false, BillentyuzetFajta::Xterm},
      {"xterm", "\x1b[?64;1;2;28c", "\x1b[?69;2$y\x1b[?1;2$y\x1b[?66;2$y\x1b[>4;0m\x1b[?1036;2$y\x1bP>|XTerm(379)\x1b\\\x1b[?64;1;2;28c",
       false, BillentyuzetFajta::Xterm},
      {"xterm, 8-bit", "\x9b?64;1c", "\x9b?1036;1$y\x90>|XTerm(379)\x9c\x9b?64;1c", false, BillentyuzetFajta::Xterm},
      {"xterm's name only", "\x1b[?64c", "\x1bP>|XTerm(379)\x1b\\\x1b[?64c", false, BillentyuzetFajta::Xterm},
      {"the mode not known", "\x1b[?63c", "\x1b[?1036;0$y\x1b[?63c", false, BillentyuzetFajta::Alap},
      {"VTE", "\x1b[?65;1;9c", "\x1b[?1036;0$y\x1b[?65;1;9c", false, BillentyuzetFajta::Alap},
      {"no second answer", "\x1b[?63c", "\x1b[?63c", false, BillentyuzetFajta::Alap},
      {"tmux under TERM=screen", "\x1b[?1;2c", "\x1bP>|tmux 3.3a\x1b\\\x1b[?1;2c", false, BillentyuzetFajta::Tmux},
      {"GNU screen", "\x1b[?1;2c", "\x1b[?1;2c", false, BillentyuzetFajta::Alap},
      {"tmux by its entry", "\x1b[?1;2c", "\x1b[?1;2c", true, BillentyuzetFajta::Tmux},
      {"another name", "\x1b[?64c", "\x1bP>|WezTerm 20230712\x1b\\\x1b[?64c", false, BillentyuzetFajta::Alap},
  };
  for (const auto& e : esetek) {
    for (const bool bajtonkent : {false, true}) {
      SCOPED_TRACE(std::string(e.nev) + (bajtonkent ? ", byte by byte" : ""));
      BillentyuzetValasz v(false);
      std::string marad;
      v.Etet(e.elso, marad);
      v.MasodikKerdes();
      if (!e.tmux) {
        EXPECT_EQ(konzol::BillentyuzetValaszt(v, e.tmux), BillentyuzetFajta::Alap) << "decided too soon";
      }
      if (bajtonkent) {
        for (const char c : e.masodik + "k") v.Etet(std::string(1, c), marad);
      } else {
        v.Etet(e.masodik + "k", marad);
      }
      EXPECT_EQ(marad, "k");
      EXPECT_EQ(konzol::BillentyuzetValaszt(v, e.tmux), e.fajta);
    }
  }
}

// The name's reply is a reply only after its question and only whole: its opening alone, or
// one that an ESC cuts, is keys (Alt+P among them).
TEST(BillentyuzetValasz, ANevValasza) {
  struct {
    const char* nev;
    std::string bajtok;
    bool masodik;
    std::string verzio, marad;
  } const esetek[] = {
      {"ST", "a\x1bP>|XTerm(379)\x1b\\b", true, "XTerm(379)", "ab"},
      {"not asked", "\x1bP>|XTerm(379)\x1b\\", false, "", "\x1bP>|XTerm(379)\x1b\\"},
      {"Alt+P", "\x1bPq", true, "", "\x1bPq"},
      {"another DCS", "\x1bP1$r0m\x1b\\", true, "", "\x1bP1$r0m\x1b\\"},
      {"cut by ESC", "\x1bP>|tmux\x1b[A", true, "", "\x1bP>|tmux\x1b[A"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    BillentyuzetValasz v(false);
    std::string marad;
    v.Etet("\x1b[?64c", marad);
    if (e.masodik) v.MasodikKerdes();
    v.Etet(e.bajtok + "\x1b[?64c", marad);
    v.Felad(marad);
    EXPECT_EQ(v.Verzio(), e.verzio);
    EXPECT_EQ(marad, e.masodik ? e.marad : e.marad + "\x1b[?64c");
  }
}

// The modes the program changes, as an xterm reports them, and the bytes that give them back:
// those found set are set again after rmkx, modifyOtherKeys goes back to the value found.
TEST(BillentyuzetValasz, AModokAhogyTalalta) {
  struct {
    std::string bajtok;
    std::string ki;
  } const esetek[] = {
      {"\x1b[?1;1$y\x1b[?66;1$y\x1b[>4;1m\x1b[?64c", "\x1b[?1036r\x1b[>4;1mRMKX\x1b[?1h\x1b="},
      {"\x1b[?1;2$y\x1b[?66;3$y\x1b[>4;0m\x1b[?64c", "\x1b[?1036r\x1b[>4;0mRMKX\x1b="},
      {"\x1b[?1;0$y\x1b[?66;0$y\x1b[?64c", "\x1b[?1036r\x1b[>4mRMKX"},  // not told: reset
      {"\x1b[?64c", "\x1b[?1036r\x1b[>4mRMKX"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(testing::PrintToString(e.bajtok));
    BillentyuzetValasz v;
    std::string marad;
    v.Etet(e.bajtok + "k", marad);
    EXPECT_EQ(marad, "k");
    EXPECT_EQ(konzol::BillentyuzetBeallitas(BillentyuzetFajta::Xterm, "SMKX", "RMKX", &v).ki, e.ki);
    EXPECT_EQ(konzol::BillentyuzetBeallitas(BillentyuzetFajta::Xterm, "SMKX", "RMKX", &v).be,
              "SMKX\x1b[>4;2m\x1b[?1036s\x1b[?1036h");
  }
}

// The cursor colour's report, where it was asked: ended by ST or BEL, cut anywhere, the keys
// around it kept; not asked, ESC ] is Alt+] as typed. A colour told is set for the run and
// given back first on the way out.
TEST(BillentyuzetValasz, AKurzorSzine) {
  struct {
    const char* nev;
    std::string bajtok;
    bool szinnel;
    std::string szin, marad;
  } const esetek[] = {
      {"ST", "a\x1b]12;rgb:cccc/cccc/cccc\x1b\\\x1b[?62cb", true, "rgb:cccc/cccc/cccc", "ab"},
      {"BEL", "\x1b]12;#ffffff\a\x1b[?62c", true, "#ffffff", ""},
      {"another OSC", "\x1b]11;rgb:0/0/0\x1b\\\x1b[?62c", true, "", "\x1b]11;rgb:0/0/0\x1b\\"},
      {"not asked", "\x1b]12;x\a\x1b[?62c", false, "", "\x1b]12;x\a"},
  };
  for (const auto& e : esetek) {
    for (const bool bajtonkent : {false, true}) {
      SCOPED_TRACE(std::string(e.nev) + (bajtonkent ? ", byte by byte" : ""));
      BillentyuzetValasz v(false);
      std::string marad;
      if (e.szinnel) {
        v.Etet("\x1b[?0u\x1b[?62c", marad);
        v.MasodikKerdes();
      }
      if (bajtonkent) {
        for (const char c : e.bajtok) v.Etet(std::string(1, c), marad);
      } else {
        v.Etet(e.bajtok, marad);
      }
      EXPECT_EQ(v.Szin(), e.szin);
      EXPECT_EQ(marad, e.marad);
      EXPECT_TRUE(v.Kesz());
      const auto m = konzol::BillentyuzetBeallitas(BillentyuzetFajta::Protokoll, "SMKX", "RMKX", &v);
      EXPECT_EQ(m.be, e.szin.empty() ? "SMKX\x1b[>5u" : "SMKX\x1b[>5u\x1b]12;#000000\x1b\\");
      EXPECT_EQ(m.ki, e.szin.empty() ? "\x1b[<uRMKX" : "\x1b]12;" + e.szin + "\x1b\\\x1b[<uRMKX");
    }
  }
}

#ifndef _WIN32  // the wait is the POSIX terminal's
// The way out's wait, fed one byte per write: a key, the replies byte by byte, a key. The
// replies are taken, the key before them kept, the one after the sentinel's reply left unread.
TEST(ValaszokraVar, BajtonkentAJelzoigOlvas) {
  int cso[2];
  ASSERT_EQ(pipe(cso), 0);
  std::thread iro([&] {
    for (char c : std::string("a\x1b[?0u\x1b[?62;22cb")) {
      ASSERT_EQ(write(cso[1], &c, 1), 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  BillentyuzetValasz v(false);
  char ki[8];
  const std::size_t n = konzol::ValaszokraVar(cso[0], v, konzol::MonotonUtan(30000), ki, sizeof ki);
  iro.join();
  EXPECT_EQ(std::string(ki, n), "a");
  EXPECT_TRUE(v.Protokoll());
  EXPECT_TRUE(v.Kesz());
  char utana = 0;
  EXPECT_EQ(read(cso[0], &utana, 1), 1);
  EXPECT_EQ(utana, 'b');
  close(cso[0]);
  close(cso[1]);
}

// The other end closed: the wait ends at once, not at its deadline, the start of a reply held.
TEST(ValaszokraVar, ABemenetVegenAzonnalMegall) {
  int cso[2];
  ASSERT_EQ(pipe(cso), 0);
  ASSERT_EQ(write(cso[1], "c\x1b[?6", 5), 5);
  close(cso[1]);
  BillentyuzetValasz v;
  char ki[8];
  const std::size_t n = konzol::ValaszokraVar(cso[0], v, konzol::MonotonUtan(600000), ki, sizeof ki);
  EXPECT_EQ(std::string(ki, n), "c");
  EXPECT_FALSE(v.Kesz());
  EXPECT_TRUE(v.Tart());
  close(cso[0]);
}
#endif

}  // namespace

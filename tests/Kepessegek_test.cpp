// What a terminal's entry gives: the flags, the strings (the entry's, xterm's for an essential
// one it lacks, none for an optional one), the key strings asked for, and the entry and exit
// bytes. Entries of the test's own, compiled with tic into a directory of its own.
#include "console/Kepessegek.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using konzol::Kepessegek;

class Bejegyzes : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    konyvtar_ = fs::temp_directory_path() / ("tomb-kepessegek-" + std::to_string(getpid()));
    fs::create_directories(konyvtar_);
    std::ofstream(konyvtar_ / "forras")
        << "tomb-csupasz|a terminal that can only print,\n"
           "\tcr=\\r, cols#80, lines#24,\n"
           "tomb-sajat|a terminal with strings of its own,\n"
           "\tbce, colors#8, cols#80, lines#24,\n"
           "\tcup=\\E[%i%p1%d;%p2%df, el=\\E[K$<5>, csr=\\E[%i%p1%d;%p2%dr, clear=\\E[H\\E[J,\n"
           "\tsetaf=\\E[3%p1%dm, setab=\\E[4%p1%dm, op=\\E[39m\\E[49m, sgr0=\\E[m,\n"
           "\tsmcup=\\E7\\E[?47h, rmcup=\\E[?47l\\E8, cnorm=\\E[?12l\\E[?25h, kf1=\\E[11~, kcuu1=\\EOA,\n"
           "xterm-tomb|an xterm-like name with no colour strings,\n"
           "\tcolors#256, cup=\\E[%i%p1%d;%p2%dH,\n"
           "screen-tomb|a name GNU screen and tmux set,\n"
           "\tcr=\\r, cols#80, lines#24,\n"
           "tmux-tomb|a name tmux sets,\n"
           "\tcr=\\r, cols#80, lines#24,\n";
    const std::string tic = "tic -x -o " + konyvtar_.string() + " " + (konyvtar_ / "forras").string() + " 2>/dev/null";
    vanTic_ = std::system(tic.c_str()) == 0;
  }
  static void TearDownTestSuite() { fs::remove_all(konyvtar_); }
  void SetUp() override {
    if (!vanTic_) GTEST_SKIP() << "no tic";
  }

  static Kepessegek Entry(const char* nev, const std::vector<std::string>& kulcsok = {}) {
    setenv("TERMINFO", konyvtar_.c_str(), 1);
    Kepessegek k = konzol::Lekerdez(nev, kulcsok);
    unsetenv("TERMINFO");
    return k;
  }

  static inline fs::path konyvtar_;
  static inline bool vanTic_ = false;
};

TEST_F(Bejegyzes, IsmeretlenEsHianyzoTermXtermAlapjaiBceNelkul) {
  for (const char* term : {static_cast<const char*>(nullptr), "", "tomb-nincs-ilyen"}) {
    SCOPED_TRACE(term == nullptr ? "unset" : term);
    const Kepessegek k = Entry(term);
    EXPECT_FALSE(k.hatterTorles);
    EXPECT_TRUE(k.cimzes);
    EXPECT_TRUE(k.regio);
    EXPECT_EQ(k.mintak.cup, konzol::Mintak{}.cup);
    EXPECT_EQ(k.belep, "\x1b[?1049h");
  }
}

// Flags and strings by table: the entry's own, padding dropped; xterm's where an essential one
// is missing; empty where an optional one is.
TEST_F(Bejegyzes, AzEntryErtekei) {
  const Kepessegek csupasz = Entry("tomb-csupasz");
  const Kepessegek sajat = Entry("tomb-sajat");
  const Kepessegek xt = Entry("xterm-tomb");
  const konzol::Mintak x;
  struct Eset {
    const char* nev;
    std::string van, vart;
  };
  const Eset esetek[] = {
      {"own cup", sajat.mintak.cup, "\x1b[%i%p1%d;%p2%df"},
      {"el, its padding dropped", sajat.mintak.el, "\x1b[K"},
      {"own clear", sajat.mintak.clear, "\x1b[H\x1b[J"},
      {"own op", sajat.mintak.op, "\x1b[39m\x1b[49m"},
      {"own sgr0", sajat.alapSzin, "\x1b[m"},
      {"own smcup", sajat.belep, "\x1b" "7\x1b[?47h"},
      {"own rmcup", sajat.kilep, "\x1b[?47l\x1b" "8"},
      {"own cnorm", sajat.kurzorMutat, "\x1b[?12l\x1b[?25h"},
      {"essential cup missing: xterm's", csupasz.mintak.cup, x.cup},
      {"essential ind missing: xterm's", sajat.mintak.ind, x.ind},
      {"optional ech missing: none", sajat.mintak.ech, ""},
      {"optional cub missing: none", csupasz.mintak.cub, ""},
      {"no smcup: none", csupasz.belep, ""},
      {"sgr0 missing: xterm's", csupasz.alapSzin, "\x1b[0m"},
  };
  for (const Eset& e : esetek) EXPECT_EQ(e.van, e.vart) << e.nev;
  EXPECT_TRUE(sajat.hatterTorles);
  EXPECT_TRUE(sajat.cimzes && sajat.regio);
  EXPECT_FALSE(csupasz.hatterTorles || csupasz.cimzes || csupasz.regio);
  EXPECT_EQ(sajat.mintak.colors, 8);
  EXPECT_EQ(xt.mintak.colors, 0) << "colours without setaf and setab";
}

// Only the names tmux and GNU screen set may be asked the terminal's name, and only tmux's own
// says tmux without asking.
TEST_F(Bejegyzes, MultiplexeloNevek) {
  struct {
    const char* nev;
    bool tmux, multiplexelo;
  } const esetek[] = {{"xterm-tomb", false, false}, {"screen-tomb", false, true}, {"tmux-tomb", true, true}};
  for (const auto& e : esetek) {
    const Kepessegek k = Entry(e.nev);
    EXPECT_EQ(k.tmux, e.tmux) << e.nev;
    EXPECT_EQ(k.multiplexelo, e.multiplexelo) << e.nev;
  }
}

// Only the key strings asked for, and only those the entry has.
TEST_F(Bejegyzes, KertKulcsok) {
  const Kepessegek k = Entry("tomb-sajat", {"kf1", "kf2", "kcuu1"});
  using Par = std::pair<std::string, std::string>;
  EXPECT_EQ(k.kulcsok, (std::vector<Par>{{"kf1", "\x1b[11~"}, {"kcuu1", "\x1bOA"}}));
  EXPECT_TRUE(Entry("tomb-sajat").kulcsok.empty());
}

// The entry and exit bytes, by the entry's own strings (its clear is CSI H CSI J): the
// alternate screen cleared in the default colours, what goes between (the keyboard question)
// right after the alternate screen's entry; back, the region, margins and colours reset, the
// screen cleared, the cursor shown, the main screen.
TEST_F(Bejegyzes, BelepoEsKilepo) {
  const Kepessegek sajat = Entry("tomb-sajat");
  EXPECT_EQ(sajat.Belepo(), "\x1b" "7\x1b[?47h\x1b[m\x1b[H\x1b[J");
  EXPECT_EQ(sajat.Belepo("\x1b[?u"), "\x1b" "7\x1b[?47h\x1b[?u\x1b[m\x1b[H\x1b[J");
  EXPECT_EQ(sajat.Kilepo(), "\x1b[m\x1b[r\x1b[H\x1b[J\x1b[?12l\x1b[?25h\x1b[?47l\x1b" "8");
  Kepessegek margos;
  margos.MargokkalRajzol();
  EXPECT_EQ(margos.Kilepo(), "\x1b[0m\x1b[r\x1b[?69l\x1b[H\x1b[2J\x1b[?25h\x1b[?1049l");
}

}  // namespace

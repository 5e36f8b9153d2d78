// The compiled terminfo file's bounds: every entry the system has holds together; the same
// entry cut short at any byte, with its magic wrong, or with a table smaller than its offsets,
// does not.
#include "console/TerminfoFajl.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Tartalom(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

const std::filesystem::path Xterm = "/usr/share/terminfo/x/xterm";

TEST(TerminfoEp, ARendszerMindenBejegyzeseEp) {
  int db = 0;
  for (const char* dir : {"/usr/share/terminfo", "/lib/terminfo"}) {
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& f : std::filesystem::recursive_directory_iterator(dir)) {
      if (!f.is_regular_file()) continue;
      EXPECT_TRUE(konzol::TerminfoEp(Tartalom(f.path()))) << f.path();
      ++db;
    }
  }
  if (db == 0) GTEST_SKIP() << "no compiled terminfo entries here";
}

TEST(TerminfoEp, ACsonkaEsARosszulMeretezettNem) {
  std::filesystem::path p = Xterm;
  if (!std::filesystem::exists(p)) p = "/lib/terminfo/x/xterm";
  if (!std::filesystem::exists(p)) GTEST_SKIP() << "no xterm entry here";
  const std::string ep = Tartalom(p);
  ASSERT_TRUE(konzol::TerminfoEp(ep));
  // Cut at any byte but the end of the legacy part (an entry without the extended one).
  int egeszek = 0;
  for (std::size_t n = 0; n < ep.size(); ++n) egeszek += konzol::TerminfoEp(std::string_view(ep).substr(0, n));
  EXPECT_LE(egeszek, 2);
  std::string rossz = ep;
  rossz[0] = 'x';
  EXPECT_FALSE(konzol::TerminfoEp(rossz));
  // Each size in the header, and in the extended part's, made smaller or negative.
  const auto Rovid = [](std::string& b, std::size_t hol, int v) {
    b[hol] = static_cast<char>(v & 0xff);
    b[hol + 1] = static_cast<char>((v >> 8) & 0xff);
  };
  const auto Ertek = [&](std::size_t hol) {
    return static_cast<int>(static_cast<unsigned char>(ep[hol]) | static_cast<unsigned char>(ep[hol + 1]) << 8);
  };
  for (std::size_t hol : {2, 4, 6, 8, 10}) {
    for (int v : {-1, Ertek(hol) / 2}) {
      rossz = ep;
      Rovid(rossz, hol, v);
      EXPECT_FALSE(konzol::TerminfoEp(rossz)) << "header short " << hol / 2 << " = " << v;
    }
  }
  std::size_t kiterjesztett = 12 + static_cast<std::size_t>(Ertek(2) + Ertek(4));
  kiterjesztett += kiterjesztett % 2;
  kiterjesztett += static_cast<std::size_t>(Ertek(6) * (Ertek(0) == 01036 ? 4 : 2) + Ertek(8) * 2 + Ertek(10));
  kiterjesztett += kiterjesztett % 2;
  ASSERT_LT(kiterjesztett + 10, ep.size()) << "xterm's entry has extended capabilities";
  rossz = ep;
  Rovid(rossz, kiterjesztett + 8, 160);  // the table smaller than its offsets reach
  EXPECT_FALSE(konzol::TerminfoEp(rossz));
}

TEST(BejegyzesEp, ANevEsAHely) {
  EXPECT_FALSE(konzol::BejegyzesEp(""));
  EXPECT_FALSE(konzol::BejegyzesEp("../x/xterm"));
  EXPECT_FALSE(konzol::BejegyzesEp("nincs-ilyen-terminal"));
  if (std::filesystem::exists("/lib/terminfo/x/xterm") || std::filesystem::exists(Xterm)) {
    EXPECT_TRUE(konzol::BejegyzesEp("xterm"));
  }
}

}  // namespace

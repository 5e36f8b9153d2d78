// The integer line read: a typed line edited and echoed, the pending rest after a failed word;
// on keys of its own (a source and an echo that record), and on typed bytes through the console.
#include "console/SorOlvaso.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Konzol.hpp"
#include "support/SzkriptKonzol.hpp"

namespace {

using konzol::Billentyu;
using Kulcsok = std::vector<Billentyu>;

Billentyu K(char32_t k) { return Billentyu::Karakter(k); }

Kulcsok Szoveg(std::u32string_view s) {
  Kulcsok ki;
  for (const char32_t k : s) ki.push_back(K(k));
  return ki;
}

Kulcsok operator+(Kulcsok a, const Kulcsok& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The keys in order; with futamok, the printable ASCII ones in hand also as runs, as a paste.
class Forras : public konzol::BillentyuForras {
 public:
  Forras(Kulcsok k, bool futamok) : k_(std::move(k)), futamok_(futamok) {}
  konzol::Kulcsok Kovetkezok(std::size_t legfeljebb) override {
    futam_.clear();
    while (futamok_ && futam_.size() < legfeljebb && hol_ < k_.size() && k_[hol_].kod == 0 && k_[hol_].kar >= 0x20 &&
           k_[hol_].kar < 0x7F)
      futam_.push_back(static_cast<char>(k_[hol_++].kar));
    if (!futam_.empty()) return {futam_};
    if (hol_ == k_.size()) throw std::runtime_error("no more keys");
    return {{}, k_[hol_++]};
  }
  std::size_t Maradt() const { return k_.size() - hol_; }

 private:
  Kulcsok k_;
  std::size_t hol_ = 0;
  bool futamok_;
  std::string futam_;
};

// The echo as it went: the characters, "<n" for n erased, "/" for the line end.
class Naplo : public konzol::Visszhang {
 public:
  void Visszhangoz(char32_t k) override { ki += k < 0x80 ? static_cast<char>(k) : '*'; }
  void Visszatorol(std::size_t n) override { ki += "<" + std::to_string(n); }
  void Sorvege() override { ki += "/"; }
  std::string ki;
};

struct SzerkesztesEset {
  const char* nev;
  Kulcsok kulcsok;
  std::u32string sor;
  std::string visszhang;
};

const SzerkesztesEset SzerkesztesEsetek[] = {
    {"Backspace, BS and DEL", Szoveg(U"12\b3\x7f" U"4\r"), U"14", "12<13<14/"},
    {"Backspace on an empty line erases nothing", Szoveg(U"\x7f" U"5\n"), U"5", "5/"},
    {"Esc erases the line at once", Szoveg(U"999\x1b" U"7\r"), U"7", "999<37/"},
    {"Esc on an empty line", Szoveg(U"\x1b" U"7\r"), U"7", "7/"},
    {"a key with no character types nothing", Szoveg(U"6") + Kulcsok{Billentyu::Kiterjesztett(75)} + Szoveg(U"\r"),
     U"6", "6/"},
    {"a code's second half is typed, 127 and 27 too",
     Kulcsok{Billentyu::MasodikFele(127), Billentyu::MasodikFele(27)} + Szoveg(U"\r"), U"\x7f\x1b", "\x7f\x1b/"},
    {"controls and letters beyond ASCII are characters", Szoveg(U"\t\x01á\r"), U"\t\x01á", "\t\x01*/"},
    {"254 characters at most, the rest dropped", Szoveg(std::u32string(300, U'9') + U"\r"), std::u32string(254, U'9'),
     std::string(254, '9') + "/"},
};

class Szerkesztes : public testing::TestWithParam<std::tuple<SzerkesztesEset, bool>> {};

// One by one or in runs of printable keys, the line and its echo are the same.
TEST_P(Szerkesztes, SorEsVisszhang) {
  const auto& [e, futamok] = GetParam();
  Forras f(e.kulcsok, futamok);
  Naplo n;
  EXPECT_EQ(konzol::SorOlvaso::SortSzerkeszt(f, n), e.sor) << e.nev;
  EXPECT_EQ(n.ki, e.visszhang) << e.nev;
  EXPECT_EQ(f.Maradt(), 0u) << e.nev;
}

INSTANTIATE_TEST_SUITE_P(SorOlvaso, Szerkesztes, testing::Combine(testing::ValuesIn(SzerkesztesEsetek), testing::Bool()),
                         [](const auto& i) { return std::to_string(i.index); });

// A failed word leaves the rest of its line, which the next read takes with no new line; a
// word taken drops the rest, and lines of blanks alone are skipped.
TEST(SorOlvasoFuggo, AMaradekAKovetkezoOlvasase) {
  Forras f(Szoveg(U"abc 7\r12 5\r  \r3\r"), false);
  Naplo n;
  konzol::SorOlvaso o;
  const auto elso = o.EgeszOlvas(f, n);
  EXPECT_TRUE(elso.hiba);
  EXPECT_EQ(f.Maradt(), 10u);  // only the first line was read
  const auto masodik = o.EgeszOlvas(f, n);
  EXPECT_FALSE(masodik.hiba);
  EXPECT_EQ(masodik.ertek, 7);
  EXPECT_EQ(f.Maradt(), 10u);
  EXPECT_EQ(o.EgeszOlvas(f, n).ertek, 12);
  EXPECT_EQ(o.EgeszOlvas(f, n).ertek, 3);
  EXPECT_EQ(n.ki, "abc 7/12 5/  /3/");
}

using teszt::SzkriptKonzol;
using Sorok = std::vector<std::string>;

using teszt::Elso;
using teszt::Olvas;
using teszt::Olvasas;

TEST(SorSzerkesztes, BillentyukHatasaAzErtekreEsAVisszhangra) {
  struct Eset {
    const char* nev;
    std::vector<std::string> burstok;  // Esc alone in a burst: the timeout makes it the Esc key
    std::int32_t ertek;
    std::string sor;  // the echo as it stays on row 1
  };
  const Eset esetek[] = {
      {"Backspace (BS)", {"12\b3\r"}, 13, "13"},
      {"Backspace (DEL)", {"12\x7f" "3\r"}, 13, "13"},
      {"Backspace on an empty line", {"\x7f\x7f" "4\r"}, 4, "4"},
      {"Esc erases the line", {"999\x1b", "7\r"}, 7, "7"},
      {"Esc, then Esc", {"1\x1b", "\x1b", "2\r"}, 2, "2"},
      {"ESC ESC at once is Alt+Esc, which types nothing", {"1\x1b\x1b", "2\r"}, 12, "12"},
      {"accented letter is one character", {"\xc3\xa1\x7f" "5\r"}, 5, "5"},
      {"arrow key types nothing", {"6\x1b[D\x1b[A\r"}, 6, "6"},
      {"tab separates", {"\t8\t\r"}, 8, "\t8\t"},
      {"LF ends a line too", {"9\n"}, 9, "9"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    SzkriptKonzol kt;
    for (const auto& b : e.burstok) kt.eszkoz.Gepel(b);
    const Olvasas o = Olvas();
    EXPECT_EQ(o.ertek, e.ertek);
    EXPECT_FALSE(o.hiba);
    const Sorok sorok = kt.Sorok();
    EXPECT_EQ(sorok[0], e.sor);
    EXPECT_EQ(kt.Kep().Y(), 2);  // Enter echoed CR, LF
    EXPECT_EQ(kt.Kep().X(), 1);
  }
}

TEST(SorSzerkesztes, EgySorLegfeljebb254Karakter) {
  // 250 zeros, then 5999 and more: only the first 254 characters are kept and echoed.
  SzkriptKonzol kt{std::string(250, '0') + "59991234\r"};
  const Olvasas o = Olvas();
  EXPECT_EQ(o.ertek, 5999);
  EXPECT_FALSE(o.hiba);
  const Sorok sorok = kt.Sorok();
  EXPECT_EQ(Elso(sorok, 5), (Sorok{std::string(80, '0'), std::string(80, '0'), std::string(80, '0'),
                                   std::string(10, '0') + "5999", ""}));
}

TEST(SorSzerkesztes, BackspaceVisszalepASorTorese) {
  SzkriptKonzol kt{std::string(81, '1') + "\x7f\x7f" "2\r"};
  EXPECT_EQ(Olvas().hiba, true);  // 80 ones and a 2 overflow 32 bits
  EXPECT_EQ(Elso(kt.Sorok(), 3), (Sorok{std::string(79, '1') + "2", "", ""}));
}

}  // namespace

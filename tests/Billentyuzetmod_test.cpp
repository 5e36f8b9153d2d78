// The keyboard question's replies read out of the input: each reply found wherever the bytes
// are cut, every other byte kept in the order it came (keys typed during the wait), the start
// of a reply held until it is whole or the wait ends; the modes chosen from what came; the
// wait on a descriptor ending at the sentinel or at end of input.
#include "console/Billentyuzetmod.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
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
  std::string marad;  // what the keys get once the wait is over
  bool margok = false;  // the margins may be used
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
      // A run of digits longer than any reply is not held back for ever.
      {"tul hosszu", "\x1b[?" + std::string(80, '1'), false, false, "\x1b[?" + std::string(80, '1')},
  };
  return esetek;
}

// Feeds the pieces, then ends the wait; what came and what the keys got.
std::string Lefuttat(const std::vector<std::string>& darabok, BillentyuzetValasz& v) {
  std::string marad;
  for (const auto& d : darabok) {
    v.Etet(d);
    marad += v.Maradek(false);
  }
  return marad + v.Maradek(true);
}

void Ellenoriz(const Eset& e, const std::vector<std::string>& darabok, const std::string& hogyan) {
  BillentyuzetValasz v;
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

// The start of a reply is no key yet while the wait goes on; the key read gets it only after.
TEST(BillentyuzetValasz, ValaszEllejeMegNemBillentyuAmigVarunk) {
  BillentyuzetValasz v;
  v.Etet("k\x1b[?6");
  EXPECT_EQ(v.Maradek(false), "k");
  v.Etet("2c");
  EXPECT_EQ(v.Maradek(true), "");
  EXPECT_TRUE(v.Kesz());
}

TEST(BillentyuzetValaszt, AValaszokSzerint) {
  struct {
    std::string bajtok;
    bool xtermSzeru;
    BillentyuzetFajta fajta;
  } const esetek[] = {
      {"\x1b[?0u\x1b[?62c", true, BillentyuzetFajta::Protokoll},
      {"\x1b[?0u\x1b[?62c", false, BillentyuzetFajta::Protokoll},
      {"\x1b[?0u", false, BillentyuzetFajta::Protokoll},  // the sentinel's reply late
      {"\x1b[?62c", true, BillentyuzetFajta::Xterm},
      {"\x1b[?62c", false, BillentyuzetFajta::Alap},
      {"", true, BillentyuzetFajta::Alap},  // no answer: nothing that needs one
  };
  for (const auto& e : esetek) {
    BillentyuzetValasz v;
    v.Etet(e.bajtok);
    EXPECT_EQ(konzol::BillentyuzetValaszt(v, e.xtermSzeru), e.fajta) << testing::PrintToString(e.bajtok);
  }
}

#ifndef _WIN32  // the wait is the POSIX terminal's
// The wait on a descriptor: the question written first; what arrived before and after the
// sentinel's reply kept for the keys; end of input ends the wait at once.
TEST(BillentyuzetKerdez, AJelzoigOlvasEsABemenetVegenMegall) {
  int cso[2];
  ASSERT_EQ(pipe(cso), 0);
  const std::string jott = "a\x1b[?0u\x1b[?62;22cb";
  ASSERT_EQ(write(cso[1], jott.data(), jott.size()), static_cast<ssize_t>(jott.size()));
  std::string irt;
  BillentyuzetValasz v = konzol::BillentyuzetKerdez(cso[0], false, [&](std::string_view b) { irt += b; });
  EXPECT_EQ(irt, "\x1b[?u\x1b[c");
  EXPECT_TRUE(v.Protokoll());
  EXPECT_TRUE(v.Kesz());
  EXPECT_EQ(v.Maradek(true), "ab");

  const std::string felig = "c\x1b[?6";
  ASSERT_EQ(write(cso[1], felig.data(), felig.size()), static_cast<ssize_t>(felig.size()));
  close(cso[1]);
  irt.clear();
  BillentyuzetValasz u = konzol::BillentyuzetKerdez(cso[0], true, [&](std::string_view b) { irt += b; });
  EXPECT_EQ(irt, "\x1b[?u\x1b[?69$p\x1b[c");
  EXPECT_FALSE(u.Kesz());
  EXPECT_EQ(u.Maradek(true), felig);
  close(cso[0]);
}
#endif

}  // namespace

/*
 * Checks an index that walks the positions 1 to 10 and saturates at both ends. Kov and Elozo
 * return a new object and leave their source alone; a step past an end keeps the value and sets
 * hibas. The flag then travels with later steps, changes what Szoveg shows and makes comparisons
 * from the left side false, until HibasE clears it.
 */
#include "types/OI_1_10_Unit.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/SzkriptKonzol.hpp"

namespace {

// The index v (1..10), reached from Elso by steps, with the flag set as asked.
std::shared_ptr<OI_1_10> Index(int v, bool hibas = false) {
  auto i = OI_1_10::Elso();
  // Takes v - 1 steps. The flag is overwritten afterwards, so a v above 10 would give an unflagged
  // 10 instead of an error.
  for (int n = 1; n < v; ++n) i = i->Kov();
  i->hibas = hibas;
  return i;
}

TEST(OI_1_10, Osztalyszintu) {
  EXPECT_EQ(OI_1_10::Darab(), 10);
  const auto elso = OI_1_10::Elso();
  const auto utolso = OI_1_10::Utolso();
  const auto uj = OI_1_10::Letrehoz();
  EXPECT_EQ(elso->Szoveg(), "1");
  EXPECT_EQ(uj->Szoveg(), "1");
  EXPECT_EQ(utolso->Szoveg(), "10");
  // Each call makes a new object, so a flag set on one stays there.
  elso->hibas = true;
  utolso->hibas = true;
  EXPECT_FALSE(OI_1_10::Elso()->hibas);
  EXPECT_FALSE(OI_1_10::Utolso()->hibas);
}

TEST(OI_1_10, KovFelfeleTelitodikEsJelez) {
  auto i = OI_1_10::Elso();
  for (int v = 1; v <= 10; ++v) {
    EXPECT_EQ(i->Szoveg(), std::to_string(v));
    EXPECT_EQ(i->Sorszam(), v - 1);
    i = i->Kov();
  }
  // The tenth step starts from 10: the position stays 9, counted from 0, and only the flag tells
  // this index from a sound last one.
  EXPECT_TRUE(i->hibas);
  EXPECT_EQ(i->Sorszam(), 9);
  EXPECT_FALSE(*i < *OI_1_10::Utolso());
  EXPECT_FALSE(*i == *OI_1_10::Utolso());
  // Still saturated one step further.
  EXPECT_EQ(i->Kov()->Sorszam(), 9);
}

TEST(OI_1_10, ElozoLefeleTelitodikEsJelez) {
  auto i = OI_1_10::Utolso();
  for (int v = 10; v >= 1; --v) {
    EXPECT_EQ(i->Szoveg(), std::to_string(v));
    i = i->Elozo();
  }
  EXPECT_TRUE(i->hibas);
  EXPECT_EQ(i->Sorszam(), 0);
}

TEST(OI_1_10, LepesAForrastNemValtoztatjaEsAJelzestOrokli) {
  // The expected values count from 1, Sorszam from 0, hence the - 1 below. A result is flagged if
  // the source was or if the step ran off an end: a flagged 5 gives a flagged 6, a sound 10 a
  // flagged 10.
  const struct {
    int ertek;
    bool hibas;
    int kov, elozo;
    bool kovHibas, elozoHibas;
  } esetek[] = {
      {5, false, 6, 4, false, false},
      {5, true, 6, 4, true, true},
      {10, false, 10, 9, true, false},
      {1, false, 2, 1, false, true},
      {1, true, 2, 1, true, true},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(std::to_string(eset.ertek) + (eset.hibas ? " flagged" : ""));
    const auto i = Index(eset.ertek, eset.hibas);
    const auto kov = i->Kov();
    const auto elozo = i->Elozo();
    EXPECT_EQ(kov->Sorszam(), eset.kov - 1);
    EXPECT_EQ(kov->hibas, eset.kovHibas);
    EXPECT_EQ(elozo->Sorszam(), eset.elozo - 1);
    EXPECT_EQ(elozo->hibas, eset.elozoHibas);
    EXPECT_EQ(i->Sorszam(), eset.ertek - 1);
    EXPECT_EQ(i->hibas, eset.hibas);
  }
}

TEST(OI_1_10, OsszehasonlitasCsakABalJelzesetNezi) {
  // A flagged left side makes both operators false, while a flag on the right is ignored. So 3
  // equals a flagged 3, but a flagged 3 does not equal 3, and two false results do not mean that a
  // is greater.
  const struct {
    int a;
    bool aHibas;
    int b;
    bool bHibas;
    bool kisebb, egyenlo;
  } esetek[] = {
      {1, false, 10, false, true, false},
      {10, false, 10, false, false, true},
      {10, false, 1, false, false, false},
      {3, false, 3, true, false, true},
      {3, false, 4, true, true, false},
      {3, true, 3, false, false, false},
      {3, true, 4, false, false, false},
      {3, true, 3, true, false, false},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(std::to_string(eset.a) + (eset.aHibas ? "!" : "") + " vs " +
                 std::to_string(eset.b) + (eset.bHibas ? "!" : ""));
    const auto a = Index(eset.a, eset.aHibas);
    const auto b = Index(eset.b, eset.bHibas);
    EXPECT_EQ(*a < *b, eset.kisebb);
    EXPECT_EQ(*a == *b, eset.egyenlo);
    EXPECT_EQ(a->hibas, eset.aHibas);
    EXPECT_EQ(b->hibas, eset.bHibas);
  }
}

TEST(OI_1_10, JelzettIndexSzovegeHibasKiirasaSzam) {
  teszt::SzkriptKonzol kt;
  auto i = OI_1_10::Utolso()->Kov();
  EXPECT_EQ(i->Szoveg(), "Hibás");
  EXPECT_TRUE(i->hibas);  // Szoveg leaves the flag
  i->Kiir("i=", ";");
  EXPECT_EQ(kt.Sorok().at(0), "i=10;");

  // Must come before the last comparison, where i is on the left: with the flag still set, it
  // would not equal Utolso.
  EXPECT_TRUE(i->HibasE());
  EXPECT_FALSE(i->hibas);
  EXPECT_FALSE(i->HibasE());
  EXPECT_EQ(i->Szoveg(), "10");
  EXPECT_TRUE(*i == *OI_1_10::Utolso());
}

}  // namespace

#include "container/OTomb.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/SzkriptKonzol.hpp"
#include "types/OE_1_10_Unit.hpp"
#include "types/OI_1_10_Unit.hpp"

namespace {

using Tomb = OTomb<OI_1_10, OE_1_10>;

std::vector<std::string> Kitoltott(std::vector<std::string> sorok) {
  while (!sorok.empty() && sorok.back().empty()) sorok.pop_back();
  return sorok;
}

std::shared_ptr<OI_1_10> Index(int v, bool hibas = false) {
  auto i = OI_1_10::Elso();
  for (int n = 1; n < v; ++n) i = i->Kov();
  i->hibas = hibas;
  return i;
}

// An index whose position lies wherever the test puts it, which OI_1_10 never allows: it
// reaches the array's own range check.
struct KilogoIndex {
  static std::int32_t Darab() { return 10; }
  std::int32_t Sorszam() const { return sorszam; }
  std::int32_t sorszam = 0;
  bool hibas = false;
};

std::shared_ptr<KilogoIndex> Kilogo(std::int32_t sorszam) {
  return std::make_shared<KilogoIndex>(KilogoIndex{sorszam, false});
}

// A console on a plain stream, whose bytes show the order of CR and LF.
struct SimaKonzol {
  teszt::SzkriptEszkoz eszkoz{konzol::AlapMeret, false};
  konzol::Konzol konz{eszkoz};
  SimaKonzol() { konzol::Aktival(&konz); }
  ~SimaKonzol() { konzol::Aktival(nullptr); }
};

// The listing of ten values under a title, as Kiir shows it.
std::vector<std::string> Lista(const std::string& cim, const std::vector<std::string>& ertekek) {
  std::vector<std::string> sorok{cim};
  for (std::size_t p = 0; p < ertekek.size(); ++p) {
    sorok.push_back(std::to_string(p + 1) + ".:" + ertekek[p]);
  }
  return sorok;
}

TEST(OTomb, UjTombKiirasa) {
  teszt::SzkriptKonzol kt;
  const auto t = Tomb::Letrehoz();
  EXPECT_FALSE(t->hibas);
  ASSERT_EQ(t->elemek.size(), 10u);
  EXPECT_EQ(std::set(t->elemek.begin(), t->elemek.end()).size(), 10u);  // no shared element

  t->Kiir("Tömb:");
  EXPECT_EQ(Kitoltott(kt.Sorok()),
            Lista("Tömb:", {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}));
}

TEST(OTomb, SorvegekASimaFolyamban) {
  SimaKonzol sk;
  const auto t = Tomb::Letrehoz();
  t->Kiir("T:");
  // The title ends with the console's CR LF, each row with its own LF CR, and nothing follows.
  std::string vart = "T:\r\n";
  for (int p = 1; p <= 10; ++p) vart += std::to_string(p) + ".:1\n\r";
  EXPECT_EQ(sk.eszkoz.kiirt, vart);

  sk.eszkoz.kiirt.clear();
  sk.eszkoz.Gepel("1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r");
  t->Beolvas("A:");
  EXPECT_EQ(sk.eszkoz.kiirt.substr(0, 8), "A:\r\n1.:1");
}

TEST(OTomb, ElemJoIndexnelAzOrzottObjektumotAdja) {
  const auto t = Tomb::Letrehoz();
  const auto orzott = t->elemek[2];
  orzott->hibas = true;

  const auto e = t->Elem(Index(3));
  EXPECT_EQ(e, orzott);  // even though it is faulty
  EXPECT_FALSE(t->hibas);
  EXPECT_TRUE(e->HibasE());
  EXPECT_FALSE(t->elemek[2]->hibas);
}

// Elem and Modosit with an index that names no position: a flagged one, or one out of range.
template <class I>
void RosszIndex(const std::shared_ptr<I>& i, bool elemHibas) {
  auto t = OTomb<I, OE_1_10>::Letrehoz();
  for (auto& hely : t->elemek) hely = OE_1_10::Szovegbol("7");
  const auto elotte = t->elemek;
  const bool indexHibas = i->hibas;

  for (const bool tombHibas : {false, true}) {
    t->hibas = tombHibas;
    const auto e = t->Elem(i);
    EXPECT_TRUE(e->HibasE());
    EXPECT_EQ(e->Szoveg(), "1");  // a new element, not the 7 held anywhere
    EXPECT_EQ(t->hibas, tombHibas);
  }

  t->hibas = false;
  const auto e = OE_1_10::Szovegbol(elemHibas ? "0" : "5");
  t->Modosit(i, e);
  EXPECT_TRUE(t->hibas);
  EXPECT_EQ(e->hibas, elemHibas);
  EXPECT_EQ(i->hibas, indexHibas);
  EXPECT_EQ(t->elemek, elotte);
  for (const auto& hely : t->elemek) EXPECT_FALSE(hely->hibas);
}

TEST(OTomb, RosszIndexnelSemmiNemValtozik) {
  for (const bool elemHibas : {false, true}) {
    SCOPED_TRACE(elemHibas ? "faulty element" : "sound element");
    {
      SCOPED_TRACE("flagged 5");
      RosszIndex(Index(5, true), elemHibas);
    }
    {
      SCOPED_TRACE("Kov of 10");
      RosszIndex(OI_1_10::Utolso()->Kov(), elemHibas);
    }
    {
      SCOPED_TRACE("position -1");
      RosszIndex(Kilogo(-1), elemHibas);
    }
    {
      SCOPED_TRACE("position 10");
      RosszIndex(Kilogo(10), elemHibas);
    }
  }
}

TEST(OTomb, ModositHibasElemmelMajdSikeresen) {
  teszt::SzkriptKonzol kt;
  const auto t = Tomb::Letrehoz();
  const auto negy = Index(4);

  const auto regi = OE_1_10::Szovegbol("6");
  t->Modosit(negy, regi);
  EXPECT_FALSE(t->hibas);
  EXPECT_EQ(t->elemek[3], regi);

  // A faulty element flags the one held there, which stays with its value.
  const auto rossz = OE_1_10::Szovegbol("12");
  t->Modosit(negy, rossz);
  EXPECT_TRUE(t->hibas);
  EXPECT_EQ(t->elemek[3], regi);
  EXPECT_TRUE(regi->hibas);
  EXPECT_TRUE(rossz->hibas);
  EXPECT_FALSE(negy->hibas);
  EXPECT_EQ(t->Elem(negy)->Szoveg(), "Hibás");
  t->Kiir("Hiba után:");

  const auto uj = OE_1_10::Szovegbol("8");
  t->Modosit(negy, uj);
  EXPECT_FALSE(t->hibas);
  EXPECT_EQ(t->elemek[3], uj);
  EXPECT_FALSE(uj->hibas);
  EXPECT_TRUE(regi->hibas);  // the replaced element keeps its flag
  t->Kiir("Siker után:");

  std::vector<std::string> vart =
      Lista("Hiba után:", {"1", "1", "1", "6", "1", "1", "1", "1", "1", "1"});
  const auto masodik = Lista("Siker után:", {"1", "1", "1", "8", "1", "1", "1", "1", "1", "1"});
  vart.insert(vart.end(), masodik.begin(), masodik.end());
  EXPECT_EQ(Kitoltott(kt.Sorok()), vart);
}

TEST(OTomb, BeolvasSorbanKerdezEsIsmetel) {
  // Position 1 takes three lines; position 2 fails on "abc" and takes the pending 2 at once.
  teszt::SzkriptKonzol kt{"0\r",  "11\r", "1\r",  "abc 2\r", "3\r", "4\r",
                          "5\r",  "6\r",  "7\r",  "8\r",     "9\r", "10\r"};
  const auto t = Tomb::Letrehoz();
  const auto elotte = t->elemek;

  t->Beolvas("Adatok:");
  EXPECT_EQ(t->elemek, elotte);  // read in place
  for (const auto& e : t->elemek) EXPECT_FALSE(e->hibas);
  EXPECT_EQ(kt.eszkoz.varakozasok.size(), 12u);
  t->Kiir("Tömb:");

  std::vector<std::string> vart{"Adatok:", "1.:0",   "1.:11", "1.:1", "2.:abc 2", "2.:3.:3",
                                "4.:4",    "5.:5",   "6.:6",  "7.:7", "8.:8",     "9.:9",
                                "10.:10"};
  const auto lista = Lista("Tömb:", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  vart.insert(vart.end(), lista.begin(), lista.end());
  EXPECT_EQ(Kitoltott(kt.Sorok()), vart);
}

}  // namespace

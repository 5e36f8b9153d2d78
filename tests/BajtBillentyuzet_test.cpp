// Keys from a byte source: a signal key that a keyboard protocol sent as a sequence is offered
// to the source's signal check as its byte, and a key that acted there is gone.
#include "console/BajtBillentyuzet.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/BillentyuKiiras.hpp"

namespace {

using konzol::Billentyu;

// One burst of bytes, then the end; its signal keys are Ctrl-C and q.
class Forras final : public konzol::BajtForras {
 public:
  explicit Forras(std::string bajtok) : bajtok_(std::move(bajtok)) {}
  konzol::Bemenet BajtOlvas(std::string& hova, int /*varakozasMs*/) override {
    if (bajtok_.empty()) return konzol::Bemenet::Vege;
    hova += std::exchange(bajtok_, {});
    return konzol::Bemenet::Adat;
  }
  bool JelKulcs(unsigned char b) override {
    felkinalt.push_back(b);
    return b == 3 || b == 'q';
  }
  std::string felkinalt;

 private:
  std::string bajtok_;
};

TEST(BajtBillentyuzet, AProtokollJelbillentyujetAForrasVizsgalja) {
  Forras f("a\033[99;5u\x03\033[27;5;99~\033[113u\033[97;5ub");
  konzol::BajtBillentyuzet k(f);
  std::vector<Billentyu> kapott;
  konzol::Kulcsok b;
  while (k.Olvas(b, {}, -1) == konzol::Bemenet::Adat) kapott.push_back(b.kulcs);
  // The byte 3 is the source's to check before it hands the bytes on: it is a key here.
  EXPECT_EQ(kapott, (std::vector<Billentyu>{Billentyu::Karakter(U'a'), Billentyu::Karakter(3),
                                            Billentyu::Karakter(1), Billentyu::Karakter(U'b')}));
  EXPECT_EQ(f.felkinalt, std::string("\x03\x03q\x01"));
}

// With room for a run, the printable keys in hand come at once; a protocol's signal key between
// two runs still acts and is gone.
TEST(BajtBillentyuzet, FutamokEsKozottukJelbillentyu) {
  Forras f("xy\033[113uz\r");
  konzol::BajtBillentyuzet k(f);
  std::vector<std::string> futamok;
  std::vector<Billentyu> kulcsok;
  char hely[8];
  konzol::Kulcsok b;
  while (k.Olvas(b, hely, -1) == konzol::Bemenet::Adat) {
    if (b.futam.empty()) kulcsok.push_back(b.kulcs);
    else futamok.emplace_back(b.futam);
  }
  EXPECT_EQ(futamok, (std::vector<std::string>{"xy", "z"}));
  EXPECT_EQ(kulcsok, (std::vector<Billentyu>{Billentyu::Karakter(U'\r')}));
  EXPECT_EQ(f.felkinalt, "q");
}

}  // namespace

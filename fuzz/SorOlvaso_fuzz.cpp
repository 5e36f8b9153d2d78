// The integer line read on random keys, echoed into a small screen so lines wrap and scroll.
// What is echoed must be exactly the line being edited: never over the line limit, never an
// erase with nothing echoed, and at Enter the line handed back is the one the screen showed.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/Kepernyo.hpp"
#include "console/SorOlvaso.hpp"

namespace {

using konzol::Billentyu;

[[noreturn]] void Hiba(const char* mi) {
  std::fprintf(stderr, "SorOlvaso_fuzz: %s\n", mi);
  std::abort();
}

struct Elfogyott {};  // the keys ran out: the run ends here

constexpr std::array<std::uint8_t, 24> Kodok = {72, 80, 75, 77, 71, 79, 73, 81, 82, 83, 59, 60,
                                                61, 62, 63, 64, 65, 66, 67, 68, 133, 134, 15, 3};
constexpr char32_t Betuk[] = U"áéíóöőúüűÁÉÍÓÖŐÚÜŰ\u0085\u0301\u4E00\uFFFD\U0001F600";

class Forras final : public konzol::BillentyuForras {
 public:
  explicit Forras(FuzzedDataProvider& f) : f_(f) {}

  std::size_t Adott() const { return adott_; }

  // A byte a key: ASCII as itself, then keys with no character, letters, and repeats of the
  // last key, so that long lines are cheap to reach.
  konzol::Kulcsok Kovetkezok(std::size_t) override { return {{}, Kovetkezo()}; }

 private:
  Billentyu Kovetkezo() {
    if (ismetles_ == 0) {
      if (f_.remaining_bytes() == 0) throw Elfogyott{};
      const auto b = f_.ConsumeIntegral<std::uint8_t>();
      if (b >= 0xF0) {
        ismetles_ = (b - 0xEF) * 20;
      } else {
        ismetles_ = 1;
        utolso_ = b < 0x80   ? Billentyu::Karakter(b)
                  : b < 0xA0 ? Billentyu::Kiterjesztett(Kodok[(b - 0x80) % Kodok.size()])
                             : Billentyu::Karakter(Betuk[(b - 0xA0) % (std::size(Betuk) - 1)]);
      }
    }
    --ismetles_;
    ++adott_;
    return utolso_;
  }

  FuzzedDataProvider& f_;
  Billentyu utolso_ = Billentyu::Karakter(U'1');
  int ismetles_ = 0;
  std::size_t adott_ = 0;
};

class Visszhang final : public konzol::Visszhang {
 public:
  const std::u32string& Lezart() const { return lezart_; }

  void Visszhangoz(char32_t k) override {
    sor_.push_back(k);
    if (sor_.size() > konzol::SorHatar) Hiba("more characters echoed than a line may hold");
    kep_.IrGepelt(k);
    Kurzor();
  }
  void Visszatorol(std::size_t n) override {
    if (n == 0 || n > sor_.size()) Hiba("an erase of more than was echoed");
    for (; n > 0; --n) {
      sor_.pop_back();
      kep_.Visszatorol();
      Kurzor();
    }
  }
  void Sorvege() override {
    kep_.Ir(U"\r\n");
    Kurzor();
    lezart_ = sor_;
    sor_.clear();
  }

 private:
  void Kurzor() const {
    const auto& a = kep_.AktAblak();
    if (kep_.X() < a.x1 || kep_.X() > a.x2 || kep_.Y() < a.y1 || kep_.Y() > a.y2)
      Hiba("the echo left the cursor outside the window");
  }

  konzol::Kepernyo kep_{9, 4};
  std::u32string sor_;     // echoed and not erased: the line as the screen shows it
  std::u32string lezart_;  // the last line ended by Enter
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  FuzzedDataProvider f(adat, meret);
  const bool csakSorok = f.ConsumeBool();
  Forras forras(f);
  Visszhang visszhang;
  konzol::SorOlvaso olvaso;
  int uresOlvasasok = 0;  // reads in a row that took no key
  try {
    for (;;) {
      const std::size_t elotte = forras.Adott();
      if (csakSorok) {
        const std::u32string sor = konzol::SorOlvaso::SortSzerkeszt(forras, visszhang);
        if (sor.size() > konzol::SorHatar) Hiba("a line over the limit");
        if (sor != visszhang.Lezart()) Hiba("the line differs from its echo");
      } else {
        const auto e = olvaso.EgeszOlvas(forras, visszhang);
        if (e.hiba && e.ertek != 0) Hiba("a failed read with a value other than 0");
        // Each read uses up a word of the pending line, so reads without new keys soon end.
        uresOlvasasok = forras.Adott() == elotte ? uresOlvasasok + 1 : 0;
        if (uresOlvasasok > static_cast<int>(konzol::SorHatar) + 1) Hiba("reads that never take a key");
      }
    }
  } catch (const Elfogyott&) {
  }
  return 0;
}

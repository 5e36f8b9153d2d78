// The key decoder under random chunks and pauses. Between two pauses, how the bytes were cut
// must not change the keys; every key must be one the console can hand on.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/Billentyuk.hpp"

namespace {

using konzol::Billentyu;
namespace kod = konzol::kod;

[[noreturn]] void Hiba(const char* mi) {
  std::fprintf(stderr, "Billentyuk_fuzz: %s\n", mi);
  std::abort();
}

bool Ervenyes(const Billentyu& b) {
  if (b.kar != 0) return b.kod == 0 && b.kar <= 0x10FFFF && !(b.kar >= 0xD800 && b.kar <= 0xDFFF);
  switch (b.kod) {
    case kod::Fel: case kod::Le: case kod::Balra: case kod::Jobbra: case kod::Home:
    case kod::End: case kod::PgUp: case kod::PgDn: case kod::Ins: case kod::Del:
    case kod::F11: case kod::F12: case kod::ShiftTab: case kod::CtrlSpace:
      return true;
    default:
      return b.kod >= kod::F1 && b.kod <= kod::F10;
  }
}

void Gyujt(konzol::Dekoder& d, bool lejart, std::vector<Billentyu>& ki) {
  while (auto k = d.Kovetkezo(lejart)) ki.push_back(*k);
}

// The bytes since the last pause go in whole; the pause then settles whatever waits.
void Szunet(konzol::Dekoder& d, std::vector<Billentyu>& ki) {
  Gyujt(d, true, ki);
  if (d.Fuggoben()) Hiba("bytes still held after a pause");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  FuzzedDataProvider f(adat, meret);
  konzol::Dekoder darabos, egyben;
  std::vector<Billentyu> kiDarabos, kiEgyben;
  std::string szakasz;  // the bytes since the last pause
  std::size_t osszes = 0;
  while (f.remaining_bytes() > 0) {
    const auto hossz = f.ConsumeIntegralInRange<std::size_t>(0, 24);
    const bool szunet = f.ConsumeBool();
    const std::string darab = f.ConsumeBytesAsString(hossz);
    osszes += darab.size();
    darabos.Etet(darab);
    Gyujt(darabos, false, kiDarabos);
    szakasz += darab;
    if (szunet) {
      Szunet(darabos, kiDarabos);
      egyben.Etet(szakasz);
      Szunet(egyben, kiEgyben);
      szakasz.clear();
      if (kiDarabos != kiEgyben) Hiba("pieces and the whole give different keys");
    }
  }
  Szunet(darabos, kiDarabos);
  egyben.Etet(szakasz);
  Szunet(egyben, kiEgyben);
  if (kiDarabos != kiEgyben) Hiba("pieces and the whole give different keys");
  if (kiDarabos.size() > osszes) Hiba("more keys than bytes");
  for (const auto& b : kiDarabos) {
    if (!Ervenyes(b)) Hiba("a key the console cannot hand on");
  }
  return 0;
}

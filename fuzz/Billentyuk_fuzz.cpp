// The key decoder under random chunks and pauses, reading a terminal or a pipe. Between two
// pauses, how the bytes were cut must not change the keys; every key must be one the console
// can hand on.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "console/Billentyuk.hpp"

namespace {

using konzol::Billentyu;
namespace kod = konzol::kod;

[[noreturn]] void Hiba(const char* mi) {
  std::fprintf(stderr, "Billentyuk_fuzz: %s\n", mi);
  std::abort();
}

// The PC extended codes a key may carry: the 144 of a PC keyboard, and AltMas.
bool KodErvenyes(std::uint8_t k) {
  static constexpr std::pair<int, int> tartomanyok[] = {
      {1, 1},     {3, 3},     {14, 28},   {30, 41},   {43, 53},   {55, 55},
      {59, 68},   {71, 153},  {155, 155}, {157, 157}, {159, 166}, {kod::AltMas, kod::AltMas}};
  for (const auto& [tol, ig] : tartomanyok) {
    if (k >= tol && k <= ig) return true;
  }
  return false;
}

bool Ervenyes(const Billentyu& b) {
  if (b.kar != 0) return b.kod == 0 && b.kar <= 0x10FFFF && !(b.kar >= 0xD800 && b.kar <= 0xDFFF);
  return KodErvenyes(b.kod);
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
  const bool terminal = f.ConsumeBool();  // ESC before a key is Alt, or (a pipe) the Esc key
  konzol::Dekoder darabos(terminal), egyben(terminal);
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

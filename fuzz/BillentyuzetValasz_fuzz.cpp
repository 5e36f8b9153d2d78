// The keyboard question's answers taken out of random bytes, cut at random, the second question
// sent at a random point: how the bytes were cut must not change the keys passed on nor what
// the answers told, and no byte may come out that did not go in.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>

#include "console/Billentyuzetmod.hpp"

namespace {

using konzol::BillentyuzetValasz;

[[noreturn]] void Hiba(const char* mi) {
  std::fprintf(stderr, "BillentyuzetValasz_fuzz: %s\n", mi);
  std::abort();
}

auto Allapot(const BillentyuzetValasz& v) {
  return std::make_tuple(v.Protokoll(), v.Kesz(), v.Osztaly(), std::string(v.Szin()), std::string(v.Verzio()),
                         v.Margok(), v.Meta(), v.MasikKulcsok(), v.KurzorBe(), v.KeypadBe(), v.Tart());
}

// One round's bytes into both readers: in pieces into one, whole into the other.
void Kor(FuzzedDataProvider& f, BillentyuzetValasz& darabos, BillentyuzetValasz& egyben, std::string& kiDarabos,
         std::string& kiEgyben, std::size_t& be) {
  std::string kor;
  const auto darabok = f.ConsumeIntegralInRange<int>(0, 12);
  for (int i = 0; i < darabok && f.remaining_bytes() > 0; ++i) {
    const std::string darab = f.ConsumeBytesAsString(f.ConsumeIntegralInRange<std::size_t>(0, 40));
    darabos.Etet(darab, kiDarabos);
    kor += darab;
  }
  egyben.Etet(kor, kiEgyben);
  be += kor.size();
  if (kiDarabos != kiEgyben || Allapot(darabos) != Allapot(egyben)) Hiba("pieces and the whole differ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  FuzzedDataProvider f(adat, meret);
  BillentyuzetValasz darabos(false), egyben(false);
  std::string kiDarabos, kiEgyben;
  std::size_t be = 0;
  Kor(f, darabos, egyben, kiDarabos, kiEgyben, be);
  if (f.ConsumeBool()) {
    darabos.MasodikKerdes();
    egyben.MasodikKerdes();
  }
  Kor(f, darabos, egyben, kiDarabos, kiEgyben, be);
  darabos.Felad(kiDarabos);
  egyben.Felad(kiEgyben);
  if (kiDarabos != kiEgyben) Hiba("pieces and the whole give up different keys");
  if (kiDarabos.size() > be) Hiba("more bytes out than in");
  return 0;
}

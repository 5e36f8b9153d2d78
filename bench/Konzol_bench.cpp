// The screen model's write of a row and the render of a one-row scroll, on an 80 x 25 screen in
// the program's colours; a whole repaint's bytes put in the locale's set (Latin-2).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "console/Karakterkeszlet.hpp"
#include "console/Kepernyo.hpp"
#include "console/Megjelenito.hpp"
#include "console/Utf8.hpp"

namespace {

using konzol::Kepernyo;
using konzol::Megjelenito;

const std::u32string Sor = konzol::Dekodol("e beolvasása után: 12(TRUE)\n\r");

Kepernyo Programszinekben() {
  Kepernyo k(80, 25);
  k.HatterSzin(7);
  k.SzovegSzin(0);
  k.Torol();
  return k;
}

// One row of text with its line end; every 25th one scrolls.
void SorIrasa(benchmark::State& allapot) {
  Kepernyo k = Programszinekben();
  for (auto _ : allapot) {
    k.Ir(Sor);
    k.Atvesz();
    benchmark::ClobberMemory();
  }
  allapot.SetItemsProcessed(allapot.iterations() * static_cast<std::int64_t>(Sor.size()));
}
BENCHMARK(SorIrasa);

// A full screen, then per iteration a row written on the bottom line that scrolls it: the
// model's write and the frame that shows it.
void GorgetesKerete(benchmark::State& allapot) {
  Kepernyo k = Programszinekben();
  Megjelenito m(80, 25);
  for (int i = 0; i < 30; ++i) k.Ir(Sor);
  m.Keret(k);
  std::size_t bajt = 0;
  for (auto _ : allapot) {
    k.Ir(Sor);
    const std::string ki = m.Keret(k);
    bajt += ki.size();
    benchmark::DoNotOptimize(ki.data());
  }
  allapot.counters["bajt/keret"] =
      benchmark::Counter(static_cast<double>(bajt) / static_cast<double>(allapot.iterations()));
}
BENCHMARK(GorgetesKerete);

// For scale: the full repaint after a resize or resume.
void TeljesUjrarajzolas(benchmark::State& allapot) {
  Kepernyo k = Programszinekben();
  Megjelenito m(80, 25);
  for (int i = 0; i < 30; ++i) k.Ir(Sor);
  for (auto _ : allapot) {
    m.Ervenytelenit();
    const std::string ki = m.Keret(k);
    benchmark::DoNotOptimize(ki.data());
  }
}
BENCHMARK(TeljesUjrarajzolas);

// What a locale in ISO-8859-2 adds to a whole repaint: its bytes through iconv.
void Latin2Ujrarajzolas(benchmark::State& allapot) {
  Kepernyo k = Programszinekben();
  Megjelenito m(80, 25);
  for (int i = 0; i < 30; ++i) k.Ir(Sor);
  const std::string keret = m.Keret(k);
  konzol::Karakterkeszlet latin2("ISO-8859-2");
  for (auto _ : allapot) {
    const std::string_view ki = latin2.Ki(keret);
    benchmark::DoNotOptimize(ki.data());
  }
  allapot.SetBytesProcessed(static_cast<std::int64_t>(allapot.iterations()) *
                            static_cast<std::int64_t>(keret.size()));
}
BENCHMARK(Latin2Ujrarajzolas);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

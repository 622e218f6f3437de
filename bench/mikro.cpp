// Micro-benchmarks: reading and parsing alone (no output), one score, one total's format.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "../tests/MemoriaForras.h"
#include "Felsorolo.h"
#include "Pontszam.h"
#include "Szamformatum.h"

namespace {

// Lines like the benchmark's data files: a name and 3 to 8 scores with two decimals.
std::string Adat(int sorok, int& pontok) {
  std::mt19937_64 g(42);
  std::string s;
  pontok = 0;
  char b[16];
  for (int i = 0; i < sorok; ++i) {
    s += "Versenyzo" + std::to_string(i);
    for (int k = 3 + static_cast<int>(g() % 6); k > 0; --k, ++pontok) {
      const int szazad = static_cast<int>(g() % 1001);
      std::snprintf(b, sizeof b, " %d.%02d", szazad / 100, szazad % 100);
      s += b;
    }
    s += '\n';
  }
  return s;
}

// Read over a whole data file in memory: bytes per second is the reading and parsing speed.
void OlvasasEsOsszegzes(benchmark::State& state) {
  int pontok;
  const std::string adat = Adat(100000, pontok);
  for (auto _ : state) {
    MemoriaForras m{adat};
    Bemenet x;
    x.Nyit(m.Forras());
    AdatRekord dx;
    Statusz sx;
    float osszeg = 0;
    for (Felsorolo::Read(sx, dx, x); sx == norm; Felsorolo::Read(sx, dx, x)) {
      for (float z : dx.Bp) osszeg += z;
    }
    benchmark::DoNotOptimize(osszeg);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * adat.size()));
  state.counters["ns/line"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 100000,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["ns/score"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * pontok,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(OlvasasEsOsszegzes)->Unit(benchmark::kMillisecond);

void EgyPontszam(benchmark::State& state, std::vector<std::string> tokenek) {
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& t = tokenek[i++ % tokenek.size()];
    const char* p = t.data();
    float z;
    benchmark::DoNotOptimize(OlvasPontszam(p, z));
    benchmark::DoNotOptimize(z);
  }
}
BENCHMARK_CAPTURE(EgyPontszam, ket_tizedes, {"5.75", "10.00", "0.25", "7.5", "3"});
BENCHMARK_CAPTURE(EgyPontszam, pontos_ut,
                  {"3.4028235e38", "1.17549435e-38", "0.1000000000000000055511151231257827"});

void EgyFormazas(benchmark::State& state, bool veletlen) {
  std::mt19937 g(7);
  std::vector<float> x;
  for (int i = 0; i < 4096; ++i) {
    const float f = veletlen
                        ? std::bit_cast<float>(static_cast<std::uint32_t>(g() & 0x7F7FFFFFu))
                        : static_cast<float>(g() % 5000) / 100.0f + static_cast<float>(g() % 80);
    x.push_back(f);
  }
  std::size_t i = 0;
  char b[kFormazMax];
  for (auto _ : state) benchmark::DoNotOptimize(Formaz(x[i++ % x.size()], 3, b));
}
BENCHMARK_CAPTURE(EgyFormazas, osszegek, false);
BENCHMARK_CAPTURE(EgyFormazas, barmely_float, true);

}  // namespace

BENCHMARK_MAIN();

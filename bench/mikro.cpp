// Micro-benchmarks, each side by side with the standard library on the same inputs in the same
// run: reading one score of every shape (std::from_chars) and formatting one total
// (std::to_chars, general, 6 digits); and reading and parsing a whole data file (no output).
// The table at the end times each pair again in alternating rounds and gives the medians and
// the median of their ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Alakok.h"
#include "Felsorolo.h"
#include "MemoriaForras.h"
#include "Parnazas.h"
#include "Pontszam.h"
#include "Szamformatum.h"

namespace {

// Lines like the benchmark's data files: a name and 3 to 8 scores with two decimals.
std::string Adat(int sorok, int& pontok) {
  std::mt19937_64 g(42);
  std::string s;
  pontok = 0;
  for (int i = 0; i < sorok; ++i) {
    s += "Versenyzo" + std::to_string(i);
    for (int k = 3 + static_cast<int>(g() % 6); k > 0; --k, ++pontok)
      s += ' ' + alak::KetTizedes(g);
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
    for (Felsorolo::Read(sx, dx, x); sx == Statusz::norm; Felsorolo::Read(sx, dx, x)) {
      for (float z : dx.Bp) osszeg += z;
    }
    benchmark::DoNotOptimize(osszeg);
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(static_cast<std::size_t>(state.iterations()) * adat.size()));
  state.counters["ns/line"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 100000,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["ns/score"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * pontok,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 4096 tokens of one shape, each followed by the bytes the reader may look at.
std::vector<std::string> Tokenek(const Alak& a) {
  std::mt19937_64 g(7);
  std::vector<std::string> t;
  for (int i = 0; i < 4096; ++i) t.push_back(Parnazva(a.keszit(g)));
  return t;
}

void SajatOlvas(benchmark::State& state, const std::vector<std::string>& t) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(OlvasPontszam(t[i++ & 4095].data()));
  }
}

void SzabvanyOlvas(benchmark::State& state, const std::vector<std::string>& t) {
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& s = t[i++ & 4095];
    float z;
    benchmark::DoNotOptimize(std::from_chars(s.data(), s.data() + s.size(), z));
    benchmark::DoNotOptimize(z);
  }
}

std::vector<float> Ertekek(bool barmely) {
  std::mt19937 g(7);
  std::vector<float> x;
  for (int i = 0; i < 4096; ++i) {
    x.push_back(barmely ? std::bit_cast<float>(static_cast<std::uint32_t>(g() & 0x7F7FFFFFu))
                        : static_cast<float>(g() % 5000) / 100.0f + static_cast<float>(g() % 80));
  }
  return x;
}

void SajatFormaz(benchmark::State& state, const std::vector<float>& x) {
  std::size_t i = 0;
  char b[kFormazMax];
  for (auto _ : state) {
    benchmark::DoNotOptimize(Formaz(x[i++ & 4095], 3, b));
    benchmark::ClobberMemory();
  }
}

void SzabvanyFormaz(benchmark::State& state, const std::vector<float>& x) {
  std::size_t i = 0;
  char b[32];
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        std::to_chars(b, b + sizeof b, x[i++ & 4095], std::chars_format::general, 6).ptr);
    benchmark::ClobberMemory();
  }
}

// One round of a side-by-side pair: 16 passes over the 4096 inputs, in ns per call; the
// results' bits are folded together so that no call can be left out.
template <class F>
double NsHivasonkent(F f) {
  std::uint32_t osszeg = 0;
  const auto kezdet = std::chrono::steady_clock::now();
  for (int menet = 0; menet < 16; ++menet) {
    for (std::size_t i = 0; i < 4096; ++i) osszeg ^= std::bit_cast<std::uint32_t>(f(i));
  }
  const auto ido = std::chrono::steady_clock::now() - kezdet;
  benchmark::DoNotOptimize(osszeg);
  return std::chrono::duration<double, std::nano>(ido).count() / (16 * 4096);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("read_and_parse", OlvasasEsOsszegzes)->Unit(benchmark::kMillisecond);
  std::vector<std::vector<std::string>> tokenek;
  tokenek.reserve(std::size(kAlakok));
  for (const Alak& a : kAlakok) {
    const auto& t = tokenek.emplace_back(Tokenek(a));
    benchmark::RegisterBenchmark((std::string("read/") + a.nev).c_str(), SajatOlvas, t);
    benchmark::RegisterBenchmark((std::string("from_chars/") + a.nev).c_str(), SzabvanyOlvas, t);
  }
  const std::vector<float> tipikus = Ertekek(false), barmely = Ertekek(true);
  for (const auto& [nev, x] : {std::pair{"typical_total", &tipikus}, {"any_float", &barmely}}) {
    benchmark::RegisterBenchmark((std::string("format/") + nev).c_str(), SajatFormaz, *x);
    benchmark::RegisterBenchmark((std::string("to_chars/") + nev).c_str(), SzabvanyFormaz, *x);
  }
  benchmark::RunSpecifiedBenchmarks();

  // The table: each pair timed in alternating rounds on the same inputs, so that a slower
  // spell of a shared machine falls on both sides alike; medians of the rounds and of their
  // ratios.
  std::printf("\n%-60s %10s %10s %18s\n", "side by side, alternating rounds, median ns per call",
              "osszesito", "standard", "standard/osszesito");
  auto sor = [](const std::string& mit, auto sajat, auto szabvany) {
    std::vector<double> a, b, arany;
    for (int kor = 0; kor < 41; ++kor) {
      const double x = sajat(), y = szabvany();
      a.push_back(x);
      b.push_back(y);
      arany.push_back(y / x);
    }
    std::printf("%-60s %10.1f %10.1f %18.2f\n", mit.c_str(), Median(a), Median(b), Median(arany));
  };
  for (std::size_t k = 0; k < std::size(kAlakok); ++k) {
    const auto& t = tokenek[k];
    sor(
        std::string("read ") + kAlakok[k].nev + " (" + kAlakok[k].pelda + ")",
        [&] {
          return NsHivasonkent([&](std::size_t i) { return OlvasPontszam(t[i].data()).ertek; });
        },
        [&] {
          return NsHivasonkent([&](std::size_t i) {
            float z = 0;
            std::from_chars(t[i].data(), t[i].data() + t[i].size(), z);
            return z;
          });
        });
  }
  for (const auto& [nev, x] :
       {std::pair{"format a typical total", &tipikus}, {"format any float", &barmely}}) {
    sor(
        nev,
        [&] {
          return NsHivasonkent([&](std::size_t i) {
            char b[kFormazMax];
            return static_cast<float>(Formaz((*x)[i], 3, b) - b);
          });
        },
        [&] {
          return NsHivasonkent([&](std::size_t i) {
            char b[32];
            return static_cast<float>(
                std::to_chars(b, b + sizeof b, (*x)[i], std::chars_format::general, 6).ptr - b);
          });
        });
  }
  benchmark::Shutdown();
}

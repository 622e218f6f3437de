// Parhuzamos: runs a piece of work over blocks 0..n-1 on every core, with a progress line on
// standard error, and adds up what each block reports.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

struct Osszesites {
  std::uint64_t ellenorzott = 0;
  std::uint64_t elteres = 0;
};

template <class F>  // F(block, Osszesites&, std::mutex& for reporting a mismatch)
Osszesites Parhuzamosan(const char* mit, std::uint64_t blokkok, F munka) {
  const unsigned szalak =
      std::thread::hardware_concurrency() ? std::thread::hardware_concurrency() : 2;
  std::atomic<std::uint64_t> kovetkezo{0}, kesz{0};
  std::mutex zar;
  Osszesites ossz;
  const auto kezdet = std::chrono::steady_clock::now();
  std::vector<std::thread> t;
  for (unsigned i = 0; i < szalak; ++i) {
    t.emplace_back([&] {
      Osszesites sajat;
      for (std::uint64_t b; (b = kovetkezo++) < blokkok;) {
        munka(b, sajat, zar);
        const std::uint64_t k = ++kesz;
        if (k * 100 / blokkok != (k - 1) * 100 / blokkok) {
          const double mp =
              std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
          std::lock_guard<std::mutex> l(zar);
          std::fprintf(stderr, "\r%s: %3d%% (%.0f s)", mit, static_cast<int>(k * 100 / blokkok),
                       mp);
        }
      }
      std::lock_guard<std::mutex> l(zar);
      ossz.ellenorzott += sajat.ellenorzott;
      ossz.elteres += sajat.elteres;
    });
  }
  for (auto& x : t) x.join();
  std::fprintf(stderr, "\n");
  return ossz;
}

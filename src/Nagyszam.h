// Nagyszam: a fixed-capacity unsigned big integer, just enough for exact decimal <-> binary
// decisions on single-precision values (multiply by small numbers and powers, compare).
// It never allocates; its callers keep every value below its 1024-bit capacity.
#pragma once

#include <array>
#include <cstdint>

class Nagyszam {
 public:
  explicit Nagyszam(std::uint64_t v = 0) {
    while (v != 0) {
      h[n++] = static_cast<std::uint32_t>(v);
      v >>= 32;
    }
  }

  // *this = *this * k + c
  void SzorozHozzaad(std::uint32_t k, std::uint32_t c = 0) {
    std::uint64_t atvitel = c;
    for (int i = 0; i < n; ++i) {
      std::uint64_t t = std::uint64_t{h[i]} * k + atvitel;
      h[i] = static_cast<std::uint32_t>(t);
      atvitel = t >> 32;
    }
    if (atvitel != 0) h[n++] = static_cast<std::uint32_t>(atvitel);
  }

  void SzorozTizHatvany(int k) {
    for (; k >= 9; k -= 9) SzorozHozzaad(1000000000u);
    static constexpr std::uint32_t kTiz[9] = {1,      10,      100,      1000,     10000,
                                              100000, 1000000, 10000000, 100000000};
    if (k > 0) SzorozHozzaad(kTiz[k]);
  }

  void SzorozKettoHatvany(int k) {
    if (n == 0 || k == 0) return;
    const int szavak = k / 32, bitek = k % 32;
    if (bitek != 0) {
      std::uint32_t ki = 0;
      for (int i = 0; i < n; ++i) {
        std::uint32_t uj = h[i] >> (32 - bitek);
        h[i] = (h[i] << bitek) | ki;
        ki = uj;
      }
      if (ki != 0) h[n++] = ki;
    }
    if (szavak != 0) {
      for (int i = n - 1; i >= 0; --i) h[i + szavak] = h[i];
      for (int i = 0; i < szavak; ++i) h[i] = 0;
      n += szavak;
    }
  }

  void SzorozOtHatvany(int k) {
    for (; k >= 13; k -= 13) SzorozHozzaad(1220703125u);  // 5^13, the largest in 32 bits
    std::uint32_t t = 1;
    for (; k > 0; --k) t *= 5;
    if (t != 1) SzorozHozzaad(t);
  }

  // Bit i of the value.
  bool Bit(int i) const { return i / 32 < n && ((h[i / 32] >> (i % 32)) & 1) != 0; }

  // True when any of the bits below bit i is set.
  bool VanBitAlatta(int i) const {
    for (int j = 0; j < i / 32 && j < n; ++j) {
      if (h[j] != 0) return true;
    }
    return i / 32 < n && i % 32 != 0 && (h[i / 32] & ((std::uint32_t{1} << (i % 32)) - 1)) != 0;
  }

  // The value shifted right by i bits, when that fits in 64 bits.
  std::uint64_t Jobbra(int i) const {
    const int w = i / 32, b = i % 32;
    auto szo = [&](int j) -> std::uint64_t { return j < n ? h[j] : 0; };
    std::uint64_t v = (szo(w) | szo(w + 1) << 32) >> b;
    if (b != 0) v |= szo(w + 2) << (64 - b);
    return v;
  }

  // The value as about d * 2^k, d from the top 64 bits: within a part in 2^52 of exact.
  double Kozelites(int& k) const {
    if (n == 0) {
      k = 0;
      return 0;
    }
    double d = 0;
    const int tol = n > 3 ? n - 3 : 0;
    for (int i = n - 1; i >= tol; --i) d = d * 4294967296.0 + h[i];
    k = 32 * tol;
    return d;
  }

  // -1, 0 or 1 as a is less than, equal to or greater than b.
  friend int Hasonlit(const Nagyszam& a, const Nagyszam& b) {
    if (a.n != b.n) return a.n < b.n ? -1 : 1;
    for (int i = a.n - 1; i >= 0; --i) {
      if (a.h[i] != b.h[i]) return a.h[i] < b.h[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  std::array<std::uint32_t, 32> h{};  // little-endian 32-bit limbs
  int n = 0;                          // limbs in use; the top one is never zero
};

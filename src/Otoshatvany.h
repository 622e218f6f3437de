// Otoshatvany: powers of five, exact and reciprocal, computed by the compiler. With them a
// decimal d * 10^q becomes d * 5^q * 2^q, one wide product and a shift.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Szeles.h"

// A table the compiler fills, indexed by the int the arithmetic has at hand. Indices are never
// negative: taken as unsigned they need no sign extension on the way to an address.
template <class T, std::size_t N>
struct Tabla {
  T t[N];
  constexpr const T& operator[](int i) const { return t[static_cast<unsigned>(i)]; }
  constexpr T& operator[](int i) { return t[static_cast<unsigned>(i)]; }
};

// 5^i for i from 0 to kOtMax: 5^55 < 2^128 <= 5^56.
inline constexpr int kOtMax = 55;
inline constexpr Tabla<u128, kOtMax + 1> kOt = [] {
  Tabla<u128, kOtMax + 1> t{};
  t[0] = 1;
  for (int i = 1; i <= kOtMax; ++i) t[i] = t[i - 1] * 5;
  return t;
}();

// No entry wrapped around 2^128: each is five times the one before, and the next would not be.
static_assert([] {
  for (int i = 1; i <= kOtMax; ++i) {
    if (kOt[i] / 5 != kOt[i - 1] || kOt[i] % 5 != 0) return false;
  }
  return kOt[kOtMax] > ~u128{0} / 5;
}());

// 10^-p, for p from 1 to kReciprokMax, as r * 2^kitevo: r = floor(2^(127 + z) / 5^p) + 1, where
// z is the bit length of 5^p, so 2^127 < r < 2^128, and 5^-p < r * 2^-(127 + z) < 5^-p +
// 2^-(127 + z). The power of two that 10^-p also needs is folded into kitevo:
// kitevo = -(127 + z + p), so 10^-p < r * 2^kitevo < 10^-p + 2^kitevo.
struct Reciprok {
  u128 r;
  int kitevo;
};

// 19 significant digits times 10^-65 are below 10^-46, under 2^-150: half the least float
// (10^-46 < 2^-150 as 2^104 < 5^46).
inline constexpr int kReciprokMax = 64;
static_assert(kOt[46] > u128{1} << 104);

inline constexpr Tabla<Reciprok, kReciprokMax + 1> kReciprok = [] {
  // Long division of 2^K by five, p times over, in 32-bit limbs: floor(floor(a / 5) / 5) is
  // floor(a / 25), so each step leaves floor(2^K / 5^p). K = 127 + 149 covers z <= 149 (5^64).
  constexpr int kK = 276, kLimbek = 10;
  std::uint32_t hanyados[kLimbek]{}, ot[kLimbek]{};
  hanyados[kK / 32] = std::uint32_t{1} << (kK % 32);
  ot[0] = 1;
  Tabla<Reciprok, kReciprokMax + 1> t{};
  for (int p = 1; p <= kReciprokMax; ++p) {
    std::uint64_t maradek = 0;
    for (int i = kLimbek - 1; i >= 0; --i) {
      const std::uint64_t v = maradek << 32 | hanyados[i];
      hanyados[i] = static_cast<std::uint32_t>(v / 5);
      maradek = v % 5;
    }
    std::uint64_t atvitel = 0;
    int z = 0;
    for (int i = 0; i < kLimbek; ++i) {
      const std::uint64_t v = std::uint64_t{ot[i]} * 5 + atvitel;
      ot[i] = static_cast<std::uint32_t>(v);
      atvitel = v >> 32;
      for (int b = 0; b < 32; ++b) {
        if ((ot[i] >> b) & 1) z = 32 * i + b + 1;
      }
    }
    // r - 1 = floor(2^K / 5^p) >> (K - 127 - z): the limbs from bit K - 127 - z, 128 of them.
    const int eltolas = kK - 127 - z;
    u128 r = 0;
    for (int b = 127; b >= 0; --b) {
      const int n = eltolas + b;
      r = r << 1 | ((hanyados[n / 32] >> (n % 32)) & 1);
    }
    t[p] = {r + 1, -(127 + z + p)};
  }
  return t;
}();

// Every r has its top bit set and did not wrap when one was added.
static_assert([] {
  for (int p = 1; p <= kReciprokMax; ++p) {
    if (kReciprok[p].r >> 127 == 0) return false;
  }
  return true;
}());

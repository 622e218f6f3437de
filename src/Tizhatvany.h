// Tizhatvany: the powers of ten the score reader computes with, and how far each kind is exact:
// as floats, as doubles, and as 64-bit integers.
#pragma once

#include <cstdint>
#include <limits>

#include "Otoshatvany.h"

// Every integer up to 2^24 is a float, and up to 2^53 a double.
inline constexpr std::uint64_t kFloatEgesz = std::uint64_t{1} << std::numeric_limits<float>::digits;
inline constexpr std::uint64_t kDoubleEgesz = std::uint64_t{1}
                                              << std::numeric_limits<double>::digits;
static_assert(kFloatEgesz == 1 << 24 && kDoubleEgesz == std::uint64_t{1} << 53);

// 10^k = 5^k * 2^k is exact in a binary format while 5^k is one of its integers: up to 10^10 in
// a float (5^10 < 2^24 < 5^11), up to 10^22 in a double (5^22 < 2^53 < 5^23).
inline constexpr int kFloatTizes = 10;
inline constexpr int kDoubleTizes = 22;
static_assert(kOt[kFloatTizes] <= kFloatEgesz && kOt[kFloatTizes + 1] > kFloatEgesz);
static_assert(kOt[kDoubleTizes] <= kDoubleEgesz && kOt[kDoubleTizes + 1] > kDoubleEgesz);

inline constexpr float kTizF[kFloatTizes + 1] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
inline constexpr double kTizD[kDoubleTizes + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The most significant digits kept in a 64-bit integer: 10^19 - 1 < 2^64 <= 10^20 - 1.
inline constexpr int kMaxJegy = 19;

// 10^i as 64-bit integers, for i from 0 to kMaxJegy.
inline constexpr std::uint64_t kTiz[kMaxJegy + 1] = {1,
                                                     10,
                                                     100,
                                                     1000,
                                                     10000,
                                                     100000,
                                                     1000000,
                                                     10000000,
                                                     100000000,
                                                     1000000000,
                                                     10000000000,
                                                     100000000000,
                                                     1000000000000,
                                                     10000000000000,
                                                     100000000000000,
                                                     1000000000000000,
                                                     10000000000000000,
                                                     100000000000000000,
                                                     1000000000000000000,
                                                     10000000000000000000u};

static_assert(kTiz[kMaxJegy] == kOt[kMaxJegy] << kMaxJegy &&
              (kOt[kMaxJegy + 1] << (kMaxJegy + 1)) >> 64 != 0);

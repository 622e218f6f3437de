// Tizhatvany: the powers of ten the score reader computes with, and how far each kind is exact:
// as floats, as doubles, and as 64-bit integers.
#pragma once

#include <cfloat>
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

// w * 10^q with w >= 1 and q above this is at least 10^39, beyond the largest float.
inline constexpr int kLegnagyobbTizes = 38;
static_assert(1e38 < FLT_MAX && 1e39 > FLT_MAX);

// The greatest power of ten the number format multiplies by: 10^(5 - X) for the least
// subnormal, 1.4e-45, whose X is -45.
inline constexpr int kTizKozelMax = 50;

// The double nearest to 10^q, for q from -kReciprokMax to kTizKozelMax, at index q +
// kReciprokMax: from 10^0 to 10^22 the powers are exact, the others rounded once (a decimal
// literal is read to the nearest double).
inline constexpr Tabla<double, kReciprokMax + kTizKozelMax + 1> kTizKozel = {
    {1e-64, 1e-63, 1e-62, 1e-61, 1e-60, 1e-59, 1e-58, 1e-57, 1e-56, 1e-55, 1e-54, 1e-53, 1e-52,
     1e-51, 1e-50, 1e-49, 1e-48, 1e-47, 1e-46, 1e-45, 1e-44, 1e-43, 1e-42, 1e-41, 1e-40, 1e-39,
     1e-38, 1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26,
     1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13,
     1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,
     1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
     1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,
     1e27,  1e28,  1e29,  1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,
     1e40,  1e41,  1e42,  1e43,  1e44,  1e45,  1e46,  1e47,  1e48,  1e49,  1e50}};
static_assert(kTizKozel[kReciprokMax] == 1 && kTizKozel[kReciprokMax + kDoubleTizes] == 1e22);

// Egyszeres: the layout of a single-precision value (IEEE 754 binary32), decoded and built in
// one place for the score reader and the number format.
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>

// Both directions of conversion rely on binary32 arithmetic rounding to nearest, evaluated in
// float itself (FLT_EVAL_METHOD 0, as with SSE on x86-64): a wider evaluation would round twice.
static_assert(std::numeric_limits<float>::is_iec559);
static_assert(FLT_EVAL_METHOD == 0);

inline constexpr int kTortBitek = 23;          // stored fraction bits, the leading 1 implied
inline constexpr int kEltolas = 127;           // the exponent's bias
inline constexpr int kLegkisebbKitevo = -149;  // the least subnormal is 2^-149
inline constexpr std::uint32_t kVegtelenBitek = 0x7F800000u;

// What the bits u of a float are, its sign apart.
inline bool Negativ(std::uint32_t u) {
  return (u >> 31) != 0;
}
inline bool Veges(std::uint32_t u) {
  return (u & kVegtelenBitek) != kVegtelenBitek;
}
inline bool NaN(std::uint32_t u) {  // of the values that are not finite
  return !Veges(u) && (u & ((1u << kTortBitek) - 1)) != 0;
}
inline bool Nulla(std::uint32_t u) {
  return (u & ~(1u << 31)) == 0;
}

// A finite, nonzero, positive float as m * 2^k: m < 2^24, and m >= 2^23 unless subnormal.
struct Binaris {
  std::uint32_t m;
  int k;
};

// The value of the bits u of a finite float, its sign bit ignored.
inline Binaris Bont(std::uint32_t u) {
  const int tarolt = static_cast<int>((u >> kTortBitek) & 0xFF);
  const std::uint32_t tort = u & ((1u << kTortBitek) - 1);
  if (tarolt == 0) return {tort, kLegkisebbKitevo};
  return {tort | 1u << kTortBitek, tarolt - kEltolas - kTortBitek};
}

// The bits of m * 2^k, where m < 2^24 is already rounded and k is the least exponent that keeps
// m below 2^24 (or kLegkisebbKitevo): m = 2^24 after rounding up carries into the exponent, and
// a subnormal m of 2^23 becomes the least normal float, both by the one addition.
inline std::uint32_t Epit(std::uint32_t m, int k) {
  return (static_cast<std::uint32_t>(k - kLegkisebbKitevo) << kTortBitek) + m;
}

// x with its sign bit set when negativ, without a branch: on data of mixed signs a branch would
// be a guess.
inline float Elojellel(float x, bool negativ) {
  return std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) | std::uint32_t{negativ} << 31);
}

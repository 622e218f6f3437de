// Sorvege: where a line of the data file ends, the first line feed in a run of bytes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Bytes past the run that SorVege may read.
inline constexpr std::size_t kSorVegeTartalek = 15;

// The first line feed in [k, v), or nullptr when there is none: the library's search.
inline const char* SorVegeKonyvtarral(const char* k, const char* v) {
  return static_cast<const char*>(std::memchr(k, '\n', static_cast<std::size_t>(v - k)));
}

#if defined(__SSE2__)
// The same inline, with SSE2 (part of every x86-64): lines are short, and the library's search
// costs a call for each. Blocks of sixty-four lie within the run; the blocks of sixteen after
// them may read up to kSorVegeTartalek bytes past v, and a line feed there is not taken.
inline const char* SorVegeSse2(const char* k, const char* v) {
  const __m128i lf = _mm_set1_epi8('\n');
  auto talalat16 = [lf](const char* b) {
    const __m128i blokk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(blokk, lf)));
  };
  // Four blocks under one branch while they lie within the run: a line that ends within them,
  // as most do, takes the same way every time, where the count of blocks of sixteen varies with
  // its length and the loop's end would be a guess.
  for (; v - k >= 64; k += 64) {
    const std::uint64_t talalat = talalat16(k) | std::uint64_t{talalat16(k + 16)} << 16 |
                                  std::uint64_t{talalat16(k + 32)} << 32 |
                                  std::uint64_t{talalat16(k + 48)} << 48;
    if (talalat != 0) return k + std::countr_zero(talalat);
  }
  for (; k < v; k += 16) {
    const unsigned talalat = talalat16(k);
    if (talalat != 0) {
      const char* const t = k + std::countr_zero(talalat);
      return t < v ? t : nullptr;
    }
  }
  return nullptr;
}
#endif

inline const char* SorVege(const char* k, const char* v) {
#if defined(__SSE2__)
  return SorVegeSse2(k, v);
#else
  return SorVegeKonyvtarral(k, v);
#endif
}

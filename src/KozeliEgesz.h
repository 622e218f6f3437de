// KozeliEgesz: a double rounded to the nearest integer, ties to even, as the format takes its
// six digits from a quotient.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// For d from 0 to below 2^31, by adding 2^52 and taking it away again: the sum has no bits
// below the units, so the addition rounds d in the rounding mode, which the program never
// changes from to nearest, ties to even.
inline std::uint32_t KozeliEgeszOsszeadassal(double d) {
  return static_cast<std::uint32_t>(d + 0x1p52 - 0x1p52);
}

#if defined(__SSE2__)
// The same by one conversion in the rounding mode (SSE2 is part of every x86-64): two steps
// fewer for the total's digits to wait on.
inline std::uint32_t KozeliEgeszSse2(double d) {
  return static_cast<std::uint32_t>(_mm_cvtsd_si32(_mm_set_sd(d)));
}
#endif

inline std::uint32_t KozeliEgesz(double d) {
#if defined(__SSE2__)
  return KozeliEgeszSse2(d);
#else
  return KozeliEgeszOsszeadassal(d);
#endif
}

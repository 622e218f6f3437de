// Felezo: decimal values within a unit of their last digit of a float's midpoint, where a way of
// rounding used past its bound rounds twice and lands on the wrong side.
#pragma once

#include <cmath>

// The w at which w * 10^q comes nearest to the midpoint above the float nearest to x * 10^q; 0
// when that float is zero or not finite. Above the largest float, the midpoint is where values
// stop rounding to it: half its last unit above it.
inline long double FelezoW(long double x, int q) {
  const long double tiz = std::pow(10.0L, static_cast<long double>(q));
  const auto f = static_cast<float>(x * tiz);
  if (!std::isfinite(f) || f == 0) return 0;
  const auto also = static_cast<long double>(std::nextafter(f, 0.0f));
  const auto felette = static_cast<long double>(std::nextafter(f, INFINITY));
  const long double felezo = std::isfinite(felette) ? (f + felette) / 2 : f + (f - also) / 2;
  return std::round(felezo / tiz);
}

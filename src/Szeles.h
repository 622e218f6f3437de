// Szeles: the wide products behind exact decimal <-> binary conversion of single-precision
// values: a 64-bit integer times a 128-bit one, exactly, as 192 bits.
#pragma once

#include <bit>
#include <cstdint>

__extension__ typedef unsigned __int128 u128;

// A 192-bit value fent * 2^64 + lent.
struct Szorzat {
  u128 fent;
  std::uint64_t lent;
};

// a * b, exactly: below 2^192 since a < 2^64 and b < 2^128.
inline Szorzat Szoroz(std::uint64_t a, u128 b) {
  const u128 also = u128{a} * static_cast<std::uint64_t>(b);
  const u128 felso = u128{a} * static_cast<std::uint64_t>(b >> 64);
  // felso <= (2^64 - 1)^2 and also >> 64 < 2^64: the sum stays below 2^128.
  return {felso + (also >> 64), static_cast<std::uint64_t>(also)};
}

// The index of the highest set bit of v, which must not be zero.
inline int FelsoBit(u128 v) {
  const auto hi = static_cast<std::uint64_t>(v >> 64);
  return hi != 0 ? 127 - std::countl_zero(hi)
                 : 63 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// v >> n for any n from 0 to 255: zero once every bit is shifted out.
inline u128 Jobbra(u128 v, int n) {
  return n < 128 ? v >> n : 0;
}

// The bits of v below bit n (n from 0 to 255).
inline u128 Alatta(u128 v, int n) {
  return n < 128 ? v & ((u128{1} << n) - 1) : v;
}

// Bit n of v (n from 0 to 255).
inline bool Bit(u128 v, int n) {
  return n < 128 && ((v >> n) & 1) != 0;
}

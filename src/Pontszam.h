// Reading one score: the number grammar of the data file and its exact rounding to float.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Bytes that must be readable past the byte that ends a score's text: digits are read eight
// bytes at a time, and a read starts at most one byte past that byte (the word after a first
// byte that may be a sign is read with the first, before the sign is known), so it reaches eight
// bytes beyond it.
inline constexpr std::size_t kPontszamTartalek = 8;

// A score read: where its text ends, or nullptr when no score starts there, and its value.
struct Pontszam {
  const char* vege = nullptr;
  float ertek = 0;
};

// Reads the score that starts at p (no whitespace is skipped):
//   [+|-] digits [. [digits]] | [+|-] . digits,  then optionally  (e|E) [+|-] digits
// Reading is greedy: it takes every byte that can continue a number. The bytes taken must form a
// complete number and its value, rounded to the nearest float (ties to even), must be finite;
// otherwise the read fails. Values too small become subnormals or zero, keeping their sign.
// The text must be followed by a byte that cannot continue a number, such as the line feed the
// line reader leaves after each line, and by kPontszamTartalek more readable bytes after that:
// the reader stops at that byte without checking for the end.
Pontszam OlvasPontszam(const char* p);

// The same, and kulcs gets the key of the score's short shape, 0 when it has none: what the shape
// predictor notes (PontszamAlak).
Pontszam OlvasPontszam(const char* p, int& kulcs);

// The same as OlvasPontszam, with a sign stepped over without a branch: faster where signs come
// and go at random, as a guessed branch for each would often be wrong; a little slower on scores
// without signs.
Pontszam OlvasElojeles(const char* p);

// The number eight digits spell: each byte of y one digit from 0 to 9, the first digit in the
// lowest byte. No loop (the eight-digit SWAR conversion): neighbouring digits are paired, the
// pairs paired again, then summed.
inline std::uint64_t NyolcJegy(std::uint64_t y) {
  y = y * 10 + (y >> 8);  // each even byte: two digits as one number below 100
  constexpr std::uint64_t kPar = 0x000000FF000000FFu;
  constexpr std::uint64_t kSzaz = 100 + (std::uint64_t{1000000} << 32);
  constexpr std::uint64_t kTizezer = 1 + (std::uint64_t{10000} << 32);
  return ((y & kPar) * kSzaz + ((y >> 16) & kPar) * kTizezer) >> 32;
}

// The same for four digits, in the four bytes of y: half the steps, for the short shapes.
inline std::uint32_t NegyJegy(std::uint32_t y) {
  y = (y * 10 + (y >> 8)) & 0x00FF00FFu;  // the first and the last two digits, each below 100
  return (y * 100 + (y >> 16)) & 0xFFFFu;
}

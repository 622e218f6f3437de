// Kerekites: a decimal value rounded to the nearest float, ties to even. The reader scans a
// score into a Tizedes; this file holds the ladder of ways to round it, cheapest first, each
// exact where it answers and saying so where it cannot:
//   1. one float operation     w <= 2^24, |q| <= 10    (w and 10^|q| exact floats)
//   2. one double product      q from -64 to 38        (its error bounded; in doubt near a
//                                                       rounding boundary)
//   3. the wide products       any q                   (192 bits, or an exact division)
//   4. std::from_chars         the text again, where even those are in doubt
// Where digits were left out (csonka), a way answers only when w and w + 1 round alike. The first
// two are KerekitMuvelettel, the last two KerekitSzelesen: the reader returns from the first
// where it answers, and goes on to the next ones by a jump, so that the registers they take are
// saved only for the scores that need them.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

#include "Egyszeres.h"
#include "Tizhatvany.h"

// A score's value as the reader scanned it: w * 10^q, w its first significant digits (at most
// 19), and csonka when a nonzero digit was left out after them, so that the value lies in
// (w, w + 1) * 10^q. The text [eleje, vege), its sign included, is read again by the last way.
struct Tizedes {
  std::uint64_t w = 0;
  std::int64_t q = 0;
  bool csonka = false;
  bool negativ = false;
  const char* eleje = nullptr;
  const char* vege = nullptr;
};

// A value rounded: the float nearest to it, with its sign (a zero keeps it), when it is within the
// float range (veges); small enough to come back in a register.
struct Kerekitett {
  float ertek = 0;
  bool veges = false;
};

// The second way, one double product, its error bounded: d = double(w) * double(10^q), each factor
// and the product rounded once to the nearest double, so d is within (1 + 2^-53)^3 - 1 of the
// value, less than 3.01 units of d's last bit. Digits left out (csonka) widen that by less than
// 0.02 units while w has 19 digits, which it has unless leading zeros took some of them: then the
// wide products decide. The float nearest to d is the one nearest to the value unless a float's
// midpoint lies within that reach of d: in doubt when d's bits below the float's last one are
// within kReach of the midpoint's. The midpoints of a binade are 2^27 units or more from its
// ends, so the nearest one is always in d's own. d is a normal double (10^-64 <= d < 10^57),
// and its bits below the float's last bit are 29 for a normal float, more for a subnormal one.
inline constexpr std::uint64_t kReach = 4;
inline constexpr int kDoubleTortBitek = std::numeric_limits<double>::digits - 1;
inline constexpr int kDoubleEltolas = std::numeric_limits<double>::max_exponent - 1;

// Whether the bits b of d, below the float's last bit (alatta of them), are within kReach of a
// midpoint's.
inline bool Ketes(std::uint64_t b, int alatta) {
  const std::uint64_t maradek = b & ((std::uint64_t{1} << alatta) - 1);
  return maradek - ((std::uint64_t{1} << (alatta - 1)) - kReach) <= 2 * kReach;
}

// The same for a normal float, which has 29 bits of d below its last bit.
inline bool KetesNormal(std::uint64_t b) {
  return Ketes(b, kDoubleTortBitek - kTortBitek);
}

// The second way where the value is known to be a normal float, as a score's without an
// exponent is: q from -19 to 0, so that w * 10^q is zero or from 10^-19 to 10^19. True with the
// float nearest to it, its sign apart, unless in doubt, or digits were left out while w has
// fewer than 19. Inline: the reader ends such scores with it.
inline bool NormalDoubleSzorzattal(std::uint64_t w, bool csonka, int q, float& ertek) {
  if (csonka && w < kTiz[kMaxJegy - 1]) return false;
  const double d = static_cast<double>(w) * kTizKozel[q + kReciprokMax];
  if (KetesNormal(std::bit_cast<std::uint64_t>(d))) return false;  // zero is in no doubt
  ertek = static_cast<float>(d);
  return true;
}

// The first two ways: true with the float nearest to t (its sign included) in ertek, false when
// they leave it in doubt or do not apply. Cheap enough to inline where the scanner returns.
bool KerekitMuvelettel(const Tizedes& t, float& ertek);

// The ways past those, for when they are false.
Kerekitett KerekitSzelesen(const Tizedes& t);

// The whole ladder, as the reader runs it.
inline Kerekitett Kerekit(const Tizedes& t) {
  float ertek;
  if (KerekitMuvelettel(t, ertek)) return {ertek, true};
  return KerekitSzelesen(t);
}

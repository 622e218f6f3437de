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

#include <cstdint>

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

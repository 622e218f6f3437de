// Reading one score: the number grammar of the data file and its exact rounding to float.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Bytes that must be readable past the byte that ends a score's text: digits are read eight
// bytes at a time, and a read starts at most at that byte, so it reaches seven bytes beyond it.
inline constexpr std::size_t kPontszamTartalek = 7;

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

// The shape of a short score as people type them (7.25, 10, 21.15326): hossz bytes of digits
// with at most one point among them, one to seven digits, no sign and no exponent. The scores of
// a file mostly share a shape, so the reader notes the shape of each score it reads and, once
// kProba scores in a row have had the same, tries that shape first. Whether a score has it is
// one branch, then almost always guessed right, and its end is known without waiting for its
// bytes, so the next score's reading starts at once. Where shapes vary, runs of one shape are
// short, and once kLassu scores in a row went the long way, the reader leaves shapes aside for
// kSzunet lines: noting them would cost more than they save.
struct PontszamAlak {
  // Scores in a row with one shape before it is tried: where shapes vary at random, this many
  // rarely agree.
  static constexpr int kProba = 3;
  static constexpr int kLassu = 16;
  static constexpr int kSzunet = 1024;

  int kulcs = 0;       // the last score's shape: 9 * the point's place (the length without one) +
                       // the length; 0 when it had no short shape
  int egymas = 0;      // scores in a row that had it; from kProba on the shape below is tried
  int lassan = 0;      // scores in a row not read by the shape tried
  int szunet = 0;      // lines still to read without shapes
  bool friss = false;  // the shape tried was made so by the last score read

  // The shape tried, filled in when it has proved itself.
  std::uint64_t minta = 0;  // '0' at each digit of the shape, '.' at its point
  std::uint64_t hatar = 0;  // 0x76 at each digit, 0x7F at the point
  std::uint64_t jelek = 0;  // 0x80 in each byte of the shape
  std::uint64_t elott = 0;  // the bytes before the point: all of them without one
  int hossz = 0;
  int tolas = 0;    // 64 - 8 * digits: moves the digits to the top of the word
  float oszto = 1;  // 10 to the number of digits after the point

  // Whether the reader leaves shapes aside for the next line. Counts that line.
  bool Szunetel() {
    if (szunet == 0) return false;
    --szunet;
    return true;
  }

  // Whether the score at p has the shape tried: digits and the point where the shape has them,
  // then a byte below 0x21, which no number can continue. x holds the eight bytes at p.
  bool Illik(std::uint64_t x, const char* p) const {
    // Each byte of the shape 0 to 9 at a digit and 0 at the point when it fits. The sum then
    // leaves the top bits clear, and carries nothing; the first byte that does not fit sets its
    // own top bit, whatever it carries into the bytes after it.
    const std::uint64_t t = x ^ minta;
    return (((t + hatar) | t) & jelek) == 0 && static_cast<unsigned char>(p[hossz]) <= ' ';
  }

  // The value of a score with the shape tried (Illik): the digits without the point, as one
  // integer w below 10^7, and w / 10^k in one float division, exact as both are exact floats.
  float Ertek(std::uint64_t x) const {
    const std::uint64_t t = x ^ minta;
    const std::uint64_t w = NyolcJegy(((t & elott) | ((t >> 8) & ~elott)) << tolas);
    return static_cast<float>(w) / oszto;
  }
};

// Reads the score at p as OlvasPontszam does, when the shape tried, if any, was not its own; then
// notes its shape in alak.
Pontszam OlvasUjAlakkal(const char* p, PontszamAlak& alak);

// Reads the score at p exactly as OlvasPontszam does, first as having the shape alak tries, and
// notes its shape in alak for the next score. It reads up to p + 8 even where no score starts
// at p: the line reader's bytes past the line cover that for any p within the line.
inline Pontszam OlvasPontszam(const char* p, PontszamAlak& alak) {
  std::uint64_t x;
  std::memcpy(&x, p, 8);
  if (alak.egymas >= PontszamAlak::kProba && alak.Illik(x, p)) {
    alak.lassan = 0;
    return {p + alak.hossz, alak.Ertek(x)};
  }
  return OlvasUjAlakkal(p, alak);
}

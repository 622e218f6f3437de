// PontszamAlak: the shape predictor in front of the score reader. Most scores of a file share a
// shape; once a few in a row have had one, it is tried first, with one branch.
#pragma once

#include <cstdint>
#include <cstring>

#include "Pontszam.h"

// The shape of a short score as people type them (7.25, 10, 21.15326): hossz bytes of digits
// with at most one point among them, one to seven digits, no sign and no exponent. The scores of
// a file mostly share a shape, so the reader notes the shape of each score it reads and, once
// kProba scores in a row have had the same, tries that shape first. Whether a score has it is
// one branch, then almost always guessed right, and its end is known without waiting for its
// bytes, so the next score's reading starts at once. Where shapes vary, runs of one shape are
// short, and once kLassu scores in a row went the long way, the reader leaves shapes aside for
// kSzunet lines: noting them would cost more than they save.
class PontszamAlak {
 public:
  // Scores in a row with one shape before it is tried: where shapes vary at random, this many
  // rarely agree.
  static constexpr int kProba = 3;
  // Scores in a row read the long way before shapes are left aside, and the lines they are left
  // aside for. Measured with the report on make bench's data (1,000,000 lines to /dev/null,
  // median of 9 runs): never leaving shapes aside, mixed decimals take 1.29 times as long (194
  // against 150 ms) and 9-digit scores 1.09 times; 8 or 32 scores, or 256 or 4096 lines, stay
  // within 5% of these on mixed, two-decimal and 9-digit scores alike.
  static constexpr int kLassu = 16;
  static constexpr int kSzunet = 1024;

  // Whether the score at p has the shape tried: digits and the point where the shape has them,
  // then a byte below 0x21, which no number can continue. x holds the eight bytes at p.
  bool Illik(std::uint64_t x, const char* p) const {
    // Each byte of the shape 0 to 9 at a digit and 0 at the point when it fits. The sum then
    // leaves the top bits clear, and carries nothing; the first byte that does not fit sets its
    // own top bit, whatever it carries into the bytes after it.
    // No score fits while no shape is tried (kSemmi), so that this needs no test of its own.
    const std::uint64_t t = x ^ minta;
    return (((t + hatar) | t) & jelek) == 0 && static_cast<unsigned char>(p[hossz]) <= ' ';
  }

  // The score at p that has the shape tried (Illik), x its eight bytes: the digits without the
  // point, as one integer w below 10^7, and w / 10^k in one float division, exact as both are
  // exact floats. A shape of at most four digits, as most typed scores have, converts them in
  // half the steps (a branch each file takes one way).
  Pontszam Vesz(std::uint64_t x, const char* p) {
    lassan = 0;
    const std::uint64_t t = x ^ minta;
    const std::uint64_t jegyek = (t & elott) | ((t >> 8) & ~elott);
    const std::uint32_t w = tolas >= 32
                                ? NegyJegy(static_cast<std::uint32_t>(jegyek) << (tolas - 32))
                                : static_cast<std::uint32_t>(NyolcJegy(jegyek << tolas));
    return {p + hossz, static_cast<float>(w) / oszto};
  }

  // Notes the shape of a score the shape tried did not read: its key (0 when it had no short
  // shape), and whether it began with a minus.
  void Megjegyez(int kulcs, bool minusz);

  // Whether shapes are left aside on this line; Eltelt counts a line left so.
  bool Szunetel() const { return szunet != 0; }
  void Eltelt() { --szunet; }

  // Whether the shape noted is tried first.
  bool Probal() const { return egymas >= kProba; }

  // Whether the scores that began the pause, read the long way, had a minus among them: the
  // lines left aside are then read by OlvasElojeles, as signs in a file mostly come and go at
  // random. Noted on the long way only, so that no score read by its shape pays for it.
  bool Elojeles() const { return elojeles; }

 private:
  void Kitolt();

  int kulcs = 0;       // the last score's shape: 9 * the point's place (the length without one) +
                       // the length; 0 when it had no short shape
  int egymas = 0;      // scores in a row that had it; from kProba on the shape below is tried
  int lassan = 0;      // scores in a row not read by the shape tried
  int szunet = 0;      // lines still to read without shapes
  bool friss = false;  // the shape tried was made so by the last score read
  bool minuszVolt = false;  // among the scores read the long way since the last pause
  bool elojeles = false;

  // What no score fits: its first byte, plus 0x80 or itself, has its top bit set.
  static constexpr std::uint64_t kSemmi = 0x80;

  // The shape tried, filled in when it has proved itself.
  std::uint64_t minta = 0;       // '0' at each digit of the shape, '.' at its point
  std::uint64_t hatar = kSemmi;  // 0x76 at each digit, 0x7F at the point
  std::uint64_t jelek = kSemmi;  // 0x80 in each byte of the shape
  std::uint64_t elott = 0;       // the bytes before the point: all of them without one
  int hossz = 0;
  int tolas = 0;    // 64 - 8 * digits: moves the digits to the top of the word
  float oszto = 1;  // 10 to the number of digits after the point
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
  if (alak.Illik(x, p)) return alak.Vesz(x, p);
  return OlvasUjAlakkal(p, alak);
}

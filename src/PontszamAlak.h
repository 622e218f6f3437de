// PontszamAlak: the shape predictor in front of the score reader. Most scores of a file share a
// shape; once a few in a row have had one, it is tried first, with one branch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Pontszam.h"

// Bytes from a score's first that the predictor reads, wherever a score may start: the two words
// of an exponent shape.
inline constexpr std::size_t kAlakOlvasas = 16;

// The score [p, vege) of an exponent shape, w * 10^q: rounded by the quick ways, or else read
// again by OlvasPontszam.
Pontszam KitevosErtek(std::uint64_t w, int q, const char* p, const char* vege);

// The shape of a short score as people type them (7.25, 10, 21.15326): hossz bytes of digits
// with at most one point among them, one to seven digits, no sign and no exponent. The scores of
// a file mostly share a shape, so the reader notes the shape of each score it reads and, once
// kProba scores in a row have had the same, tries that shape first. Whether a score has it is
// one branch, then almost always guessed right, and its end is known without waiting for its
// bytes, so the next score's reading starts at once. Where shapes vary, runs of one shape are
// short, and once kLassu scores in a row went the long way, the reader leaves shapes aside for
// kSzunet lines: noting them would cost more than they save.
//
// Scores in exponent notation as programs print them (3.141593e+05, 1.23456789e-41) have an
// exponent shape: a digit, the point, six to nine digits, e or E, a sign and two or three
// digits, fifteen bytes at most, so that the shape and the byte after it are two words. Its
// key is kKitevos or more.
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
    return Nem(x, minta, hatar, jelek) == 0 && static_cast<unsigned char>(p[hossz]) <= ' ';
  }

  // Whether an exponent shape is tried: then no score fits Illik, and IllikKitevos and
  // VeszKitevos read those of the shape.
  bool Kitevos() const { return kitevos; }

  // Whether the score with the words x and x2 has the exponent shape tried. Its first word is
  // the same for every exponent shape; in x2 the letter is made lower case and must then be 'e',
  // and the byte after the shape must be at most ' ' (each by the same sum as a digit's). The
  // sign is tested on its own, as no such sum lets both signs through and nothing else.
  bool IllikKitevos(std::uint64_t x, std::uint64_t x2) const {
    const auto jel = static_cast<unsigned>(x2 >> jelHely) & 0xFF;
    return (Nem(x, kMinta, kHatar, kJelek) | Nem(x2 | kisbetu2, minta2, hatar2, jelek2)) == 0 &&
           ((jel - '+') & ~2u) == 0;
  }

  // The score at p that has the exponent shape tried: its digits as one integer w, the exponent
  // and the places after the point as q, rounded as the reader rounds w * 10^q. The rare value
  // that the quick ways leave in doubt, or that is out of range, is read again by the reader.
  Pontszam VeszKitevos(std::uint64_t x, std::uint64_t x2, const char* p) {
    lassan = 0;
    const std::uint64_t t = x ^ kMinta, t2 = (x2 | kisbetu2) ^ minta2;
    // The first digit and the six after the point, the point taken out; the rest from x2.
    const std::uint64_t hat = (t & 0xFF) | ((t >> 8) & ~std::uint64_t{0xFF});
    const std::uint64_t w =
        NyolcJegy(hat << 8) * szorzo2 + NegyJegy(static_cast<std::uint32_t>(t2 << farokTolas));
    const auto e =
        static_cast<int>(NegyJegy(static_cast<std::uint32_t>((t2 >> kitevoHely) << kitevoTolas)));
    // -1 for '-', which has the bit 4, 0 for '+'; the exponent negated by it without a branch,
    // as signs of exponents vary from score to score.
    const int minusz = -static_cast<int>((x2 >> jelHely >> 2) & 1);
    return KitevosErtek(w, ((e ^ minusz) - minusz) - tort, p, p + hossz);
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

  // Notes the shape of a score the shape tried did not read: its key (0 when it had no shape),
  // and whether it began with a minus.
  void Megjegyez(int kulcs, bool minusz);

  // The key of an exponent shape: tort digits after the point, kitevo digits of exponent.
  static constexpr int kKitevos = 81;  // past every short shape's key, 9 * 8 + 8 at most
  static constexpr int KitevosKulcs(int tort, int kitevo) {
    return kKitevos + 2 * (tort - kLegkevesebbTort) + (kitevo - 2);
  }
  static constexpr int kLegkevesebbTort = 6;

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

  // The top bit of each byte of the shape (in jelek) where x does not fit it, as Illik says.
  static std::uint64_t Nem(std::uint64_t x, std::uint64_t minta, std::uint64_t hatar,
                           std::uint64_t jelek) {
    const std::uint64_t t = x ^ minta;
    return ((t + hatar) | t) & jelek;
  }

  void KitoltKitevos(int tort, int kitevo);

  // The first word of every exponent shape: a digit, the point, six digits.
  static constexpr std::uint64_t kMinta = 0x3030303030302E30u;
  static constexpr std::uint64_t kHatar = 0x7676767676767F76u;
  static constexpr std::uint64_t kJelek = 0x8080808080808080u;

  // The shape tried, filled in when it has proved itself.
  std::uint64_t minta = 0;       // '0' at each digit of the shape, '.' at its point
  std::uint64_t hatar = kSemmi;  // 0x76 at each digit, 0x7F at the point
  std::uint64_t jelek = kSemmi;  // 0x80 in each byte of the shape
  std::uint64_t elott = 0;       // the bytes before the point: all of them without one
  int hossz = 0;
  int tolas = 0;    // 64 - 8 * digits: moves the digits to the top of the word
  float oszto = 1;  // 10 to the number of digits after the point

  // An exponent shape's second word, as a short shape's word above; kisbetu2 has 0x20 at the
  // letter.
  bool kitevos = false;
  std::uint64_t minta2 = 0;
  std::uint64_t hatar2 = 0;
  std::uint64_t jelek2 = 0;
  std::uint64_t kisbetu2 = 0;
  std::uint64_t szorzo2 = 1;  // 10 to the number of its digits before the letter
  int farokTolas = 32;        // moves those digits to the top of its low four bytes
  int jelHely = 0;            // 8 * the sign's place in it
  int kitevoHely = 0;         // 8 * the exponent's place in it
  int kitevoTolas = 0;        // moves the exponent's digits to the top of four bytes
  int tort = 0;               // digits after the point
};

// Reads the score at p as OlvasPontszam does, when the shape tried, if any, was not its own; then
// notes its shape in alak.
Pontszam OlvasUjAlakkal(const char* p, PontszamAlak& alak);

// Reads the score at p exactly as OlvasPontszam does, first as having the shape alak tries, and
// notes its shape in alak for the next score. It reads kAlakOlvasas bytes from p even where no
// score starts at p: the line reader's bytes past the line cover that for any p within the line.
inline Pontszam OlvasPontszam(const char* p, PontszamAlak& alak) {
  std::uint64_t x;
  std::memcpy(&x, p, 8);
  if (alak.Illik(x, p)) return alak.Vesz(x, p);
  if (alak.Kitevos()) {  // tested only where no short shape fits, so that those pay nothing
    std::uint64_t x2;
    std::memcpy(&x2, p + 8, 8);
    if (alak.IllikKitevos(x, x2)) return alak.VeszKitevos(x, x2, p);
  }
  return OlvasUjAlakkal(p, alak);
}

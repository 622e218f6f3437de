#include "Pontszam.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "Egyszeres.h"
#include "Kerekites.h"
#include "Tizhatvany.h"
#include "Ures.h"

namespace {

static_assert(std::endian::native == std::endian::little, "digits are read eight bytes at a time");

// An exponent this large decides overflow or underflow on its own, whatever the digits (no line
// holds 10^17 of them); capping it there keeps the arithmetic within 64 bits.
constexpr std::int64_t kKitevoKorlat = 100000000000000000;

// Eight bytes from p, the first in the lowest byte, with '0' to '9' turned into 0 to 9.
std::uint64_t Nyolc(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v ^ 0x3030303030303030u;
}

// The top bit of each byte of x that is no digit. A digit is now 0 to 9; every other byte is 10
// or more, or has its top bit set: adding 0x76 sets it. A carry out of a byte moves only into
// later bytes, and only from a byte of 0x8A or more, so every flag up to and including the first
// such byte is right (the point, 0x1E, carries nothing).
std::uint64_t NemJegy(std::uint64_t x) {
  return (x | (x + 0x7676767676767676u)) & 0x8080808080808080u;
}

// Whether the first byte of x that is no digit (flagged in nem, at byte n) is the point.
bool PontAz(std::uint64_t x, int n) {
  return n < 8 && ((x >> (8 * n)) & 0xFF) == ('.' ^ '0');
}

// x with its first byte that is no digit (the point) taken out: the bytes after it move down
// one, so that the digits on both sides of it run on.
std::uint64_t PontNelkul(std::uint64_t x, std::uint64_t nem) {
  const std::uint64_t elott = (nem ^ (nem - 1)) >> 8;  // the bytes before the first flag
  return (x & elott) | ((x >> 8) & ~elott);
}

// The number the first n digits of x spell (n from 1 to 8): moved to the top of the word, the
// missing digits become leading zeros.
std::uint64_t ElsoJegyek(std::uint64_t x, int n) {
  return NyolcJegy(x << 8 * (8 - n));
}

// The leading digits of a number as an integer: at most kMaxJegy of them, counting leading zeros;
// the digits past those are only counted, and whether any of them is nonzero noted.
struct Jegygyujto {
  std::uint64_t w = 0;
  int hely = kMaxJegy;        // digits w may still take
  std::int64_t kimaradt = 0;  // digits left out
  bool csonka = false;        // a nonzero digit among them

  // Takes the first n digits of x (n from 1 to 8).
  void Vesz(std::uint64_t x, int n) {
    if (n <= hely) {
      w = w * kTiz[n] + ElsoJegyek(x, n);
      hely -= n;
      return;
    }
    if (hely > 0) w = w * kTiz[hely] + ElsoJegyek(x, hely);
    const std::uint64_t kimarado = (x >> (8 * hely)) & (~std::uint64_t{0} >> (64 - 8 * (n - hely)));
    csonka |= kimarado != 0;
    kimaradt += n - hely;
    hely = 0;
  }
};

// The digits from p once w holds all it can: only counted, a nonzero one noted, eight at a time.
const char* CsakSzamol(const char* p, Jegygyujto& g) {
  for (;;) {
    const std::uint64_t x = Nyolc(p);
    const std::uint64_t nem = NemJegy(x);
    if (nem == 0) {
      g.csonka |= x != 0;
      g.kimaradt += 8;
      p += 8;
      continue;
    }
    const int n = std::countr_zero(nem) >> 3;
    g.csonka |= (x & (nem ^ (nem - 1)) >> 8) != 0;  // the bytes before the first flag
    g.kimaradt += n;
    return p + n;
  }
}

// Reads the digits from p, eight at a time, and returns where they end.
const char* JegyekVege(const char* p, Jegygyujto& g) {
  for (;;) {
    const std::uint64_t x = Nyolc(p);
    const int n = std::countr_zero(NemJegy(x)) >> 3;
    if (n == 0) return p;
    g.Vesz(x, n);
    p += n;
    if (n < 8) return p;
  }
}

// When leading zeros filled the first kMaxJegy digits: the digits again from the first nonzero
// one, in the runs [a, b) and [c, d) (the integer part and the fraction).
Jegygyujto Ertekesek(const char* a, const char* b, const char* c, const char* d) {
  while (a != b && *a == '0') ++a;
  Jegygyujto g;
  if (a != b) {
    JegyekVege(a, g);
    a = c;
  } else {
    a = c;
    while (a != d && *a == '0') ++a;
  }
  JegyekVege(a, g);
  return g;
}

// The score [p, q) once neither the float operation nor the double product rounds it: the ways past
// them, each reached by a jump (a tail call), so that the registers they take are saved only where
// they are needed.
[[gnu::noinline]] Pontszam Szelesen(const char* const p, const char* const q, const std::uint64_t w,
                                    const bool csonka, const std::int64_t tizes) {
  const Kerekitett k = KerekitSzelesen(
      {.w = w, .q = tizes, .csonka = csonka, .negativ = *p == '-', .eleje = p, .vege = q});
  if (!k.veges) return {};
  return {q, k.ertek};
}

// The score at p whose digits end at q, where an exponent may follow: w holds its first digits
// (`csonka`: a nonzero digit was left out after them) and tizes the power of ten they still need.
// The exponent read, the decimal value is rounded. Not kept out of line: where the enumerator
// inlines the ways that end here, scores with an exponent take 8% fewer instructions.
Pontszam Befejez(const char* const p, const char* q, const std::uint64_t w, const bool csonka,
                 std::int64_t tizes) {
  if ((*q | 0x20) == 'e') {
    const char* e = q + 1;
    const bool negativ = *e == '-';
    if (negativ || *e == '+') ++e;
    // One or two digits, as programs print them (e+05, e-41), without a loop; more go on in one.
    const unsigned elso = static_cast<unsigned char>(e[0] - '0');
    const unsigned masik = static_cast<unsigned char>(e[1] - '0');
    if (elso >= 10) return {};  // an exponent without digits
    std::int64_t kitevo = elso;
    ++e;
    if (masik < 10) {
      kitevo = kitevo * 10 + masik;
      for (unsigned d; (d = static_cast<unsigned char>(*++e - '0')) < 10;) {
        if (kitevo < kKitevoKorlat) kitevo = kitevo * 10 + d;
      }
    }
    q = e;
    tizes += negativ ? -kitevo : kitevo;
  }

  const Tizedes t{
      .w = w, .q = tizes, .csonka = csonka, .negativ = *p == '-', .eleje = p, .vege = q};
  float ertek;
  if (KerekitMuvelettel(t, ertek)) return {q, ertek};
  return Szelesen(p, q, w, csonka, tizes);
}

// Any score whose digits go on at q, where the words read so far filled up: eddig holds the
// `vett` digits they gave and egeszVege is the point among them (or null). The rest comes eight
// bytes at a time, the word that holds the point giving the digits on both sides of it in one
// conversion (its flags past the point are right too). Then an exponent, and the exact ways of
// rounding. Kept out of line so that the short path saves no registers for it.
[[gnu::noinline]] Pontszam OlvasTovabb(const char* const p, const char* const egeszEleje,
                                       std::uint64_t eddig, int vett, const char* egeszVege,
                                       const char* q) {
  Jegygyujto g{eddig, kMaxJegy - vett};
  for (;;) {
    const std::uint64_t x = Nyolc(q);
    const std::uint64_t nem = NemJegy(x);
    const int n = std::countr_zero(nem) >> 3;
    if (egeszVege == nullptr && PontAz(x, n)) {
      const int hossz = std::countr_zero(nem & (nem - 1)) >> 3;  // x's bytes up to the next flag
      if (hossz > 1) g.Vesz(PontNelkul(x, nem), hossz - 1);
      egeszVege = q + n;
      q += hossz;
      if (hossz == 8) continue;
      break;
    }
    if (n > 0) g.Vesz(x, n);
    q += n;
    if (n < 8) break;
    if (g.hely == 0 && egeszVege != nullptr) {
      q = CsakSzamol(q, g);
      break;
    }
  }
  const char* const tortEleje = egeszVege != nullptr ? egeszVege + 1 : q;
  if (egeszVege == nullptr) egeszVege = q;
  const char* const tortVege = q;
  if (egeszVege == egeszEleje && tortVege == tortEleje) return {};
  if (g.w == 0 && g.csonka) g = Ertekesek(egeszEleje, egeszVege, tortEleje, tortVege);
  return Befejez(p, q, g.w, g.csonka, g.kimaradt - (tortVege - tortEleje));
}

// The score at p whose digits end at q, w their first ones and tizes from -19 to 0, as a long
// fraction has them: its common end, where no exponent follows and the double product rounds
// the value, inline; anything else as Befejez reads it.
[[gnu::always_inline]] inline Pontszam TortVege(const char* const p, const char* const q,
                                                const std::uint64_t w, const bool csonka,
                                                const int tizes) {
  float ertek;
  if ((*q | 0x20) != 'e' && NormalDoubleSzorzattal(w, csonka, tizes, ertek))
    return {q, Elojellel(ertek, *p == '-')};
  return Befejez(p, q, w, csonka, tizes);
}

// The score at p whose fraction goes on past the sixteen bytes from q (seven digits, the point at
// q + pont, eight digits), which gave w, nonzero: x3, the eight bytes after them, holds n3 > 4
// more digits, of which w takes four, and past them the digits are only counted, as in
// 40-digit values. Out of line, so that the shorter fractions save no registers for it.
[[gnu::noinline]] Pontszam TortHosszan(const char* const p, const char* const q,
                                       const std::uint64_t w, const int pont,
                                       const std::uint64_t x3, const int n3) {
  Jegygyujto g{w, kMaxJegy - 15};
  g.Vesz(x3, n3);
  const char* vege = q + 16 + n3;
  if (n3 == 8) vege = CsakSzamol(vege, g);
  // w holds the first 19 digits, pont of them before the point, whatever was left out.
  return TortVege(p, vege, g.w, g.csonka, pont - kMaxJegy);
}

// The score at p whose eight bytes from q hold seven digits (w) and the point (at q + pont)
// while its fraction goes on, as programs print floats (9.47865391) and doubles
// (2521.4520074802658): when the next eight bytes end the digits, or the eight after them do
// while there are at most 7 + 8 + 4 digits, w takes them all in one conversion a word; then
// perhaps an exponent. Longer digits go on from the sixteen bytes with the fifteen they gave.
Pontszam TortFolytatva(const char* const p, const char* const q, const std::uint64_t w,
                       const int pont) {
  const std::uint64_t x2 = Nyolc(q + 8);
  const int n2 = std::countr_zero(NemJegy(x2)) >> 3;
  if (n2 < 8) {
    return TortVege(p, q + 8 + n2, n2 > 0 ? w * kTiz[n2] + ElsoJegyek(x2, n2) : w, false,
                    pont - 7 - n2);
  }
  const std::uint64_t x3 = Nyolc(q + 16);
  const int n3 = std::countr_zero(NemJegy(x3)) >> 3;
  const std::uint64_t w2 = w * 100000000 + ElsoJegyek(x2, 8);
  if (n3 <= 4) {
    return TortVege(p, q + 16 + n3, n3 > 0 ? w2 * kTiz[n3] + ElsoJegyek(x3, n3) : w2, false,
                    pont - 15 - n3);
  }
  if (w2 == 0) return OlvasTovabb(p, q, w2, 15, q + pont, q + 16);  // leading zeros take digits
  return TortHosszan(p, q, w2, pont, x3, n3);
}

// The short way, at q with x its eight bytes (q is p, or p's sign is before it): a number as
// people type scores (7.25, 10, 5., .5, 21.15326), at most seven digits and a point, then a byte
// that is no digit; an exponent after them, or a fraction that goes on, is handed straight on,
// and any other shape to `kulonben`. The branch depends on nothing but the shape, and everything
// else is one call away, so that where this is inlined it costs few registers. A sign is a first
// byte that is no digit and no point, so it leaves n at 0. A number without a sign that a byte
// below 0x21 ends has a short shape, and its key goes into kulcs; kulcs is left as it is for
// any other.
template <class Kulonben>
[[gnu::always_inline]] inline Pontszam Rovid(const char* const p, const char* const q,
                                             const std::uint64_t x, const bool negativ,
                                             Kulonben kulonben, int& kulcs) {
  const std::uint64_t nem = NemJegy(x);
  if (nem != 0) {
    const int pont = std::countr_zero(nem) >> 3;
    const std::uint64_t tobbi = nem & (nem - 1);  // the flags after the first
    int vanPont;                                  // 1 with a point, else 0
    int hossz;                                    // x's bytes taken
    unsigned zaro;                                // the byte after them
    int alacsony;                                 // x's first byte below 0x21
    if (tobbi == 0) {
      // One byte of x is no digit: the point after which a longer fraction goes on, as in
      // 9.47865391, or the end of a number without one. The byte after a point is the next one,
      // a read the caller allows, as the number ends at q + 8 or later; it may be a digit.
      vanPont = PontAz(x, pont);
      hossz = vanPont ? 8 : pont;
      zaro = vanPont ? static_cast<unsigned char>(q[8] ^ '0')
                     : static_cast<unsigned>(x >> (8 * pont)) & 0xFF;
      alacsony = hossz;  // taken below only where the byte there is below 0x21
    } else {
      // Where the number ends within x, it mostly ends at a space or the line's end: then at the
      // first byte below 0x21, which takes five steps from x where hossz takes a dozen. The next
      // score's reading waits on the end, so it is taken from there (mixed decimals 5% faster),
      // kept from the compiler as a value, as the two are equal where it is taken.
      alacsony = std::countr_zero(AlacsonyBajtok(x ^ 0x3030303030303030u)) >> 3;
      asm("" : "+r"(alacsony));
      // The number ends within x. Whether it has a point is taken as a value the compiler cannot
      // see through to make a jump of it: where scores are typed with and without one (7, 7.5),
      // a guess would often be wrong. It is taken here and in the branch above, not once before
      // them: there the compiler makes the jump again (mixed decimals 22% slower).
      vanPont = PontAz(x, pont);
      asm("" : "+r"(vanPont));
      hossz = pont + (((std::countr_zero(tobbi) >> 3) - pont) & -vanPont);
      zaro = static_cast<unsigned>(x >> (8 * hossz)) & 0xFF;
    }
    const int n = hossz - vanPont;
    if ((n > 0) & (n < 8)) {
      // Without a point, PontNelkul changes nothing before the first byte that is no digit.
      const std::uint64_t w = ElsoJegyek(PontNelkul(x, nem), n);
      const int tort = hossz - pont - vanPont;             // digits after the point
      if (zaro < 10) return TortFolytatva(p, q, w, pont);  // only when hossz is 8, so n is 7
      if ((zaro | 0x20) != (('e' ^ '0') | 0x20)) {
        // w < 10^7 < 2^24 and 10^7 < 2^24 are exact floats: one division rounds the value.
        if (q == p && (zaro ^ '0') <= ' ') kulcs = 9 * pont + hossz;
        const float v = Elojellel(static_cast<float>(w) / kTizF[tort], negativ);
        if ((zaro ^ '0') <= ' ') return {q + alacsony, v};  // the bytes before zaro are above 0x20
        return {q + hossz, v};
      }
      return Befejez(p, q + hossz, w, false, -tort);  // an exponent follows, as in 7.769307e+03
    }
  }
  return kulonben();
}

// Any score the short way did not take at p: one with a sign, whose rest may take it; one of
// eight digits or more; or no number at all.
[[gnu::noinline]] Pontszam OlvasHosszabb(const char* const p) {
  const auto elso = static_cast<unsigned char>(*p);
  const char* const q = p + (elso == '-' || elso == '+');
  int kulcs;  // a score with a sign has no short shape
  return Rovid(
      p, q, Nyolc(q), elso == '-', [p, q] { return OlvasTovabb(p, q, 0, 0, nullptr, q); }, kulcs);
}

// The score at p, by the short way or else the longer ones; kulcs gets its short shape's key.
[[gnu::always_inline]] inline Pontszam Olvas(const char* const p, int& kulcs) {
  return Rovid(
      p, p, Nyolc(p), false, [p] { return OlvasHosszabb(p); }, kulcs);
}

}  // namespace

Pontszam OlvasPontszam(const char* const p) {
  int kulcs;  // not needed here
  return Olvas(p, kulcs);
}

Pontszam OlvasPontszam(const char* const p, int& kulcs) {
  kulcs = 0;
  return Olvas(p, kulcs);
}

// Both words are read at once, and the one past the sign chosen: the short way waits on that
// choice, where OlvasPontszam starts on its word at once and goes another way for a sign.
Pontszam OlvasElojeles(const char* const p) {
  const std::uint64_t x = Nyolc(p), utana = Nyolc(p + 1);
  const auto elso = static_cast<unsigned char>(x ^ '0');
  const bool elojel = (elso == '-') | (elso == '+');
  const char* const q = p + elojel;
  // Chosen by a mask the compiler cannot make a jump of, as it has made of the plain selection.
  std::uint64_t maszk = 0 - std::uint64_t{elojel};
  asm("" : "+r"(maszk));
  int kulcs;  // not needed here
  return Rovid(
      p, q, (utana & maszk) | (x & ~maszk), elso == '-',
      [p, q] { return OlvasTovabb(p, q, 0, 0, nullptr, q); }, kulcs);
}

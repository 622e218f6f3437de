#include "Szamformatum.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Egyszeres.h"
#include "KozeliEgesz.h"
#include "Otoshatvany.h"
#include "Tizhatvany.h"

namespace {

static_assert(std::endian::native == std::endian::little, "digits are tested eight at a time");

// x * 10^s for x = m * 2^k, as its integer part q, how the rest compares with one half (-1, 0,
// 1), and whether there is no rest at all.
struct Hanyados {
  std::uint64_t q;
  int fel;
  bool egesz;
};

// v / 2^t rounded down, with the rest against one half, for v exact (t from 0 to 191).
Hanyados Levag(Szorzat v, int t) {
  if (t == 0) return {v.lent, -1, true};
  bool felBit, alatta;
  std::uint64_t q;
  if (t <= 64) {
    felBit = ((v.lent >> (t - 1)) & 1) != 0;
    alatta = (v.lent & ((std::uint64_t{1} << (t - 1)) - 1)) != 0;
    q = t == 64 ? static_cast<std::uint64_t>(v.fent)
                : static_cast<std::uint64_t>(v.fent << (64 - t)) | v.lent >> t;
  } else {
    felBit = Bit(v.fent, t - 65);
    alatta = v.lent != 0 || Alatta(v.fent, t - 65) != 0;
    q = static_cast<std::uint64_t>(Jobbra(v.fent, t - 64));
  }
  return {q, !felBit ? -1 : (alatta ? 1 : 0), !felBit && !alatta};
}

// s >= 0: x * 10^s = m * 5^s * 2^(k + s), exact, and k + s <= 0 because the quotient is below
// 10^7 while m * 5^s is at least 2^23 * 5^s (or s >= 43 for subnormals).
Hanyados Szorzas(std::uint32_t m, int k, int s) {
  const int t = -(k + s);
  if (s <= 17 && t > 0 && t < 64) {  // one word: m * 5^s < 2^24 * 5^17 < 2^64
    const std::uint64_t v = m * static_cast<std::uint64_t>(kOt[s]);
    const std::uint64_t maradek = v & ((std::uint64_t{1} << t) - 1);
    const std::uint64_t fel = std::uint64_t{1} << (t - 1);
    return {v >> t, (maradek > fel) - (maradek < fel), maradek == 0};
  }
  return Levag(Szoroz(m, kOt[s]), t);
}

// s < 0, p = -s from 1 to 33 (x >= 10^6): x * 10^s = Y * 2^(k + kitevo) with Y = m * 5^-p *
// 2^(127 + z + p), and P = m * r is Y plus less than m < 2^24. Y is never that close to a
// multiple of the round bit unless 5^p divides m: otherwise Y - j * 2^(t - 1) is a nonzero
// multiple of 2^min(127 + z, t - 1) / 5^p, at least 2^(126 + p - k) > 2^24 since k - p <= 71 for
// every float. When 5^p divides m (p <= 10, as 5^11 > 2^24), x * 10^s = (m / 5^p) * 2^(k - p).
Hanyados Osztas(std::uint32_t m, int k, int p) {
  const Reciprok& r = kReciprok[p];
  const Szorzat v = Szoroz(m, r.r);
  const int t = -(k + r.kitevo);  // at least 126: the quotient is below 2^24, P above 2^150
  if (v.lent < m && Alatta(v.fent, t - 65) == 0) {
    const std::uint32_t egesz = m / static_cast<std::uint32_t>(kOt[p]);
    if (k >= p) return {std::uint64_t{egesz} << (k - p), -1, true};
    return Levag({0, egesz}, p - k);
  }
  const bool felBit = Bit(v.fent, t - 65);
  return {static_cast<std::uint64_t>(Jobbra(v.fent, t - 64)), felBit ? 1 : -1, false};
}

// floor(e * log10 2) as (e * 78913) >> 18: 78913 / 2^18 is below log10 2, by 7.9e-7, too little
// to move the floor for any float's e, -149 to 127, as the static_assert below checks exactly
// for each of them (Ryu uses the same constant).
constexpr int AlsoTizesKitevo(int e) {
  return (e * 78913) >> 18;
}

// Whether 10^X <= 2^e < 10^(X + 1) for X = AlsoTizesKitevo(e): each side as 5^i * 2^j, the
// powers of two cancelled, compared in 128 bits (the largest side is 5^45 or 2^104).
constexpr bool TizesKitevoPontos(int e) {
  auto legfeljebb = [](int x5, int x2, int y5, int y2) {  // 5^x5 * 2^x2 <= 5^y5 * 2^y2
    const int kozos = x2 < y2 ? x2 : y2;
    x2 -= kozos, y2 -= kozos;
    const int ot = x5 < y5 ? x5 : y5;
    x5 -= ot, y5 -= ot;
    return (kOt[x5] << x2) <= (kOt[y5] << y2);
  };
  const int X = AlsoTizesKitevo(e);
  // 10^X = 5^X * 2^X; a negative power moves to the other side.
  const bool alul =
      X >= 0 ? legfeljebb(X, X, 0, e > 0 ? e : 0) && e >= 0 : legfeljebb(0, e < 0 ? -e : 0, -X, -X);
  const int Y = X + 1;
  const bool felul =
      Y > 0 ? !legfeljebb(Y, Y, 0, e > 0 ? e : 0) : !legfeljebb(0, e < 0 ? -e : 0, -Y, -Y);
  return alul && felul;
}

static_assert([] {
  for (int e = -149; e <= 127; ++e) {
    if (!TizesKitevoPontos(e)) return false;
  }
  return true;
}());

constexpr char kKetJegy[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// n / 10, n / 10000 and n / 100 by multiplication, so that the digits are built without a
// division: the compiler turns a constant division into a division instruction on paths it
// deems rare. (Osztas divides once, by 5^p, only when 5^p divides the significand exactly.)
// Per10 is exact for every n: its multiplier exceeds 2^35 / 10 by 0.2, which adds less than
// 2^32 * 0.2 / 2^35 = 0.025 to n / 10, whose fraction is at most 0.9.
constexpr std::uint32_t Per10(std::uint32_t n) {
  return static_cast<std::uint32_t>((std::uint64_t{n} * 0xCCCCCCCDu) >> 35);
}
constexpr std::uint32_t Per10000(std::uint32_t n) {  // exact for n below 10^6
  return static_cast<std::uint32_t>((std::uint64_t{n} * 429497) >> 32);
}
constexpr std::uint32_t Per100(std::uint32_t n) {  // exact for n below 10^6
  return static_cast<std::uint32_t>((std::uint64_t{n} * 42949673) >> 32);
}

// Both multipliers are a little above the exact reciprocal, so the quotient can only come out
// too high, and only at the top of a block of equal quotients, where the fraction and the excess
// are largest: the ends of the blocks are checked.
static_assert(std::uint64_t{429497} * 10000 > std::uint64_t{1} << 32 &&
              std::uint64_t{42949673} * 100 > std::uint64_t{1} << 32);
static_assert([] {
  for (std::uint32_t n = 9999; n < 1000000; n += 10000) {
    if (Per10000(n) != n / 10000) return false;
  }
  for (std::uint32_t n = 99; n < 1000000; n += 100) {
    if (Per100(n) != n / 100) return false;
  }
  return true;
}());

// n (10^5 to 10^6 - 1) as six digit characters, the first in the lowest byte of the word, then
// two '0's; and how many digits remain once trailing zeros are dropped (at least one). The word
// is built in a register: written as pieces and read back whole, it would wait for the pieces
// to reach memory.
struct HatJegy {
  std::uint64_t szo;
  int db;
};

HatJegy Jegyei(std::uint32_t n) {
  // The first two digits and the first four from n itself, side by side, so that the last two
  // pairs do not wait on the first.
  const std::uint32_t a = Per10000(n), negy = Per100(n);
  const std::uint32_t b = negy - a * 100, c = n - negy * 100;
  auto par = [](std::uint32_t k) {
    std::uint16_t v;
    std::memcpy(&v, kKetJegy + 2 * k, 2);
    return std::uint64_t{v};
  };
  const std::uint64_t szo = par(a) | par(b) << 16 | par(c) << 32 | std::uint64_t{0x3030} << 48;
  // A zero digit is now a zero byte, and the last digit is the highest byte.
  return {szo, 8 - (std::countl_zero(szo ^ 0x3030303030303030u) >> 3)};
}

// A finite, nonzero value b rounded to six significant digits, ties to even: n from 100000 to
// 999999, the value n * 10^(X - 5).
struct HatJegyre {
  std::uint32_t n;
  int X;
};

// The six digits from the quotient x * 10^(5 - X) and, for when X was one too low, x * 10^(4 -
// X), each given as a double that rounds to the integer the quotient rounds to (KozeliEgesz), ties
// to even, as the wider way below does. Which of the two holds the digits is chosen by a mask:
// it depends on the total, so a branch would be a guess, and one guessed wrong waits for the
// whole sum and its product.
[[gnu::always_inline]] inline HatJegyre Hanyadosbol(double otodik, double negyedik, int X) {
  const bool tobb = otodik >= 1e6;
  const std::uint32_t n5 = KozeliEgesz(otodik), n4 = KozeliEgesz(negyedik);
  std::uint32_t maszk = 0u - tobb;
  asm("" : "+r"(maszk));  // kept a mask: the compiler would make the selection a branch again
  std::uint32_t n = (n4 & maszk) | (n5 & ~maszk);
  X += tobb;
  if (n == 1000000) {
    n = 100000;
    ++X;
  }
  return {n, X};
}

// How near a product may come to a half-integer before its rounding is in doubt: over four
// times the products' error below.
constexpr double kKetesFel = 1e-8;

// Whether the double d (from 10^4 to below 10^7) lies within kKetesFel of a half-integer.
bool FelKozeleben(double d) {
  return 0.5 - std::fabs(d - KozeliEgesz(d)) <= kKetesFel;
}

// The short ways below by a normal float's stored exponent (1 to 254): the first guess at X for
// e = the stored exponent less the bias, and the two powers of ten, so that the total's
// quotient waits on one load from its bits, not on the steps that reach X and then the power.
enum class Ut { szeles, szorozva, osztva };  // the wide way, a product, a division
struct RovidUt {
  double otodik, negyedik;  // for X and for X + 1
  int X;
  Ut ut;
};

constexpr auto kRovidUtak = [] {
  std::array<RovidUt, 256> t{};
  for (int tarolt = 1; tarolt < 255; ++tarolt) {
    const int X = AlsoTizesKitevo(tarolt - kEltolas);
    if (X >= -5 && X <= 4) {
      t[static_cast<std::size_t>(tarolt)] = {kTizD[5 - X], kTizD[4 - X], X, Ut::szorozva};
    } else if (X >= 5 && X <= 15) {
      t[static_cast<std::size_t>(tarolt)] = {kTizD[X - 5], kTizD[X - 4], X, Ut::osztva};
    }
  }
  return t;
}();

// x (positive, finite, nonzero, its bits u) to six digits.
[[gnu::always_inline]] inline HatJegyre Kerekitve(std::uint32_t u, float x) {
  // X is C's own name for the %g exponent: the decimal exponent of the rounded value. For x in
  // [2^e, 2^(e+1)), e = floor(log2 x), floor(e * log10 2) is floor(log10 x) or one less, so the
  // first guess is never too high and at most one too low; the six-digit quotient
  // x * 10^(5 - X) then says which (below 10^6, or one digit too many).
  // For a normal float the guess and the short way's powers are in kRovidUtak; the wide way
  // finds e for subnormals as well.
  const RovidUt& r = kRovidUtak[u >> kTortBitek];
  // Totals as scores add up: x * 10^(5 - X) and x * 10^(4 - X) are exact doubles (24 bits times
  // 5^10 < 2^24 at most).
  if (r.ut == Ut::szorozva) {
    return Hanyadosbol(static_cast<double>(x) * r.otodik, static_cast<double>(x) * r.negyedik, r.X);
  }
  // Larger totals, as scores in exponent notation add up: x / 10^(X - 5), the divisor an exact
  // double, rounded once. A quotient that is not a half-integer lies at least 5e-14 of itself
  // from one (x = m * 2^k, and x - (j + 1/2) * 10^(X - 5) is a nonzero multiple of the lesser of
  // 2^k and 2^(X - 6)), far past the division's 2^-53, so the double rounds to the integer the
  // quotient rounds to; a half-integer is exact.
  if (r.ut == Ut::osztva) {
    return Hanyadosbol(static_cast<double>(x) / r.otodik, static_cast<double>(x) / r.negyedik, r.X);
  }
  const Binaris b = Bont(u);
  const int e = b.k + 31 - std::countl_zero(b.m);
  int X = AlsoTizesKitevo(e);
  const int s = 5 - X;
  // The rest, far from 1, and the subnormals: each quotient as one double product by the power
  // of ten rounded to the nearest double. Two roundings of at most 2^-53 each leave it less
  // than 2.3e-9 from a quotient below 10^7: further than kKetesFel from a half-integer, it
  // rounds to the integer the quotient rounds to; nearer, the wide way below decides (55 floats
  // and their negatives). make verify checks every float.
  const double otodik = static_cast<double>(x) * kTizKozel[s + kReciprokMax];
  const double negyedik = static_cast<double>(x) * kTizKozel[s - 1 + kReciprokMax];
  if (!FelKozeleben(otodik) && !FelKozeleben(negyedik)) return Hanyadosbol(otodik, negyedik, X);
  Hanyados h = s >= 0 ? Szorzas(b.m, b.k, s) : Osztas(b.m, b.k, -s);
  // One digit too many (a quotient below 10^7) drops into the rest. Without a branch: which
  // way it goes depends on the digits, so a branch would be a guess; written as arithmetic,
  // because the compiler makes branches of the plain selections.
  const auto q = static_cast<std::uint32_t>(h.q);
  const bool tobb = q >= 1000000;
  const std::uint32_t tized = Per10(q);
  const auto utolso = static_cast<int>(q - 10 * tized);
  const int fel10 = (utolso > 5) - (utolso < 5) + ((utolso == 5) & !h.egesz);
  const std::uint32_t maszk = 0u - tobb;
  std::uint32_t n = (tized & maszk) | (q & ~maszk);
  const int fel = h.fel + ((fel10 - h.fel) & -static_cast<int>(tobb));
  X += tobb;
  n += static_cast<std::uint32_t>((fel > 0) | ((fel == 0) & static_cast<int>(n & 1)));
  if (n == 1000000) {
    n = 100000;
    ++X;
  }
  return {n, X};
}

// The text of n * 10^(X - 5), as %g writes it: fixed notation for X from -4 to 5, exponent
// notation otherwise, trailing zeros dropped; exponents get at least kitevoJegyek digits.
[[gnu::always_inline]] inline char* Elrendez(HatJegyre h, int kitevoJegyek, char* hova) {
  const std::uint32_t n = h.n;
  const int X = h.X;
  const HatJegy j = Jegyei(n);
  const int db = j.db;

  // Fixed-size copies: the bytes past the text are scribbles within kFormazMax.
  auto ir8 = [](char* cel, std::uint64_t v) { std::memcpy(cel, &v, 8); };
  if (X >= -4 && X < 6) {
    if (X >= 0) {
      ir8(hova, j.szo);
      hova += X + 1;
      if (db > X + 1) {
        *hova = '.';
        ir8(hova + 1, j.szo >> (8 * (X + 1)));
        hova += db - X;
      }
    } else {
      std::memcpy(hova, "0.000", 5);
      hova += 1 - X;
      ir8(hova, j.szo);
      hova += db;
    }
    return hova;
  }

  *hova = static_cast<char>(j.szo);
  hova[1] = '.';
  ir8(hova + 2, j.szo >> 8);
  hova += db > 1 ? db + 1 : 1;
  *hova++ = 'e';
  *hova++ = X < 0 ? '-' : '+';
  const int a = X < 0 ? -X : X;
  if (a >= 100 || kitevoJegyek >= 3) *hova++ = static_cast<char>('0' + a / 100);
  std::memcpy(hova, kKetJegy + 2 * (a % 100), 2);
  return hova + 2;
}

}  // namespace

// Kerekitve and Elrendez are always inlined: where Formaz is itself inlined into a caller's loop,
// the compiler would otherwise keep them as two calls, 14% slower per float (any float).
char* Formaz(float x, int kitevoJegyek, char* hova) {
  const std::uint32_t u = std::bit_cast<std::uint32_t>(x);
  *hova = '-';  // kept only for a negative value: a sign that varies is no branch
  hova += Negativ(u);
  if (!Veges(u)) {
    std::memcpy(hova, NaN(u) ? "nan" : "inf", 3);
    return hova + 3;
  }
  if (Nulla(u)) {
    *hova = '0';
    return hova + 1;
  }
  const std::uint32_t abszolut = u & 0x7FFFFFFFu;
  return Elrendez(Kerekitve(abszolut, std::bit_cast<float>(abszolut)), kitevoJegyek, hova);
}

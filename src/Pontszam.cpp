#include "Pontszam.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

#include "Egyszeres.h"
#include "Otoshatvany.h"

namespace {

static_assert(std::endian::native == std::endian::little, "digits are read eight bytes at a time");

// Every integer up to 2^24 is a float, and up to 2^53 a double.
constexpr std::uint64_t kFloatEgesz = std::uint64_t{1} << std::numeric_limits<float>::digits;
constexpr std::uint64_t kDoubleEgesz = std::uint64_t{1} << std::numeric_limits<double>::digits;
static_assert(kFloatEgesz == 1 << 24 && kDoubleEgesz == std::uint64_t{1} << 53);

// 10^k = 5^k * 2^k is exact in a binary format while 5^k is one of its integers: up to 10^10 in
// a float (5^10 < 2^24 < 5^11), up to 10^22 in a double (5^22 < 2^53 < 5^23).
constexpr int kFloatTizes = 10;
constexpr int kDoubleTizes = 22;
static_assert(kOt[kFloatTizes] <= kFloatEgesz && kOt[kFloatTizes + 1] > kFloatEgesz);
static_assert(kOt[kDoubleTizes] <= kDoubleEgesz && kOt[kDoubleTizes + 1] > kDoubleEgesz);

constexpr float kTizF[kFloatTizes + 1] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                          1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr double kTizD[kDoubleTizes + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// w * 5^q for any w below 2^64 takes 128 bits while 5^q is below 2^64: up to q = 27.
constexpr int kSzoOt = 27;
static_assert(kOt[kSzoOt] >> 64 == 0 && kOt[kSzoOt + 1] >> 64 != 0);

// w * 10^q with w >= 1 and q above this is at least 10^39, beyond the largest float; up to it,
// w * 5^q takes the 192 bits of one wide product (5^38 < 2^89 < 2^128).
constexpr int kLegnagyobbTizes = 38;
static_assert(1e38 < FLT_MAX && 1e39 > FLT_MAX && kOt[kLegnagyobbTizes] >> 89 == 0);

constexpr std::uint64_t kTiz[20] = {1,
                                    10,
                                    100,
                                    1000,
                                    10000,
                                    100000,
                                    1000000,
                                    10000000,
                                    100000000,
                                    1000000000,
                                    10000000000,
                                    100000000000,
                                    1000000000000,
                                    10000000000000,
                                    100000000000000,
                                    1000000000000000,
                                    10000000000000000,
                                    100000000000000000,
                                    1000000000000000000,
                                    10000000000000000000u};

// The most significant digits kept in a 64-bit integer: 10^19 - 1 < 2^64 <= 10^20 - 1.
constexpr int kMaxJegy = 19;
static_assert(kTiz[kMaxJegy] == kOt[kMaxJegy] << kMaxJegy &&
              (kOt[kMaxJegy + 1] << (kMaxJegy + 1)) >> 64 != 0);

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
std::uint64_t Ertek(std::uint64_t x, int n) {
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
      w = w * kTiz[n] + Ertek(x, n);
      hely -= n;
      return;
    }
    if (hely > 0) w = w * kTiz[hely] + Ertek(x, hely);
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

// The float nearest to v * 2^k (v nonzero), ties to even, with `tobb` telling whether anything
// nonzero was left out below v. Infinite when too large; zero when too small.
std::uint32_t KozeliBitek(u128 v, bool tobb, int k) {
  const int felso = FelsoBit(v);
  // Bits to drop: down to 24 significant ones, or to the subnormals' fixed last bit 2^-149.
  int el = felso - kTortBitek;
  if (el < kLegkisebbKitevo - k) el = kLegkisebbKitevo - k;
  if (el <= 0) return Epit(static_cast<std::uint32_t>(v << -el), k + el);
  auto m = static_cast<std::uint32_t>(Jobbra(v, el));
  const bool fel = Bit(v, el - 1);
  if (fel && (tobb || Alatta(v, el - 1) != 0 || (m & 1) != 0)) ++m;
  const std::uint32_t u = Epit(m, k + el);
  return u < kVegtelenBitek ? u : kVegtelenBitek;
}

// x with its sign bit set when negativ, without a branch: on data of mixed signs a branch would
// be a guess.
float Elojellel(float x, bool negativ) {
  return std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) | std::uint32_t{negativ} << 31);
}

// What BitekEgySzorzattal gives when it cannot tell: the bits of a NaN, never a score's value.
constexpr std::uint32_t kKetes = 0xFFFFFFFF;

// The bits of the float nearest to w * 10^-p (p from 1 to 64) from one 64-bit product, or kKetes
// when that leaves them in doubt (the product method after Eisel and Lemire): w moved to the top
// of its word times the reciprocal's top 64 bits. With X = w * 2^(127 + z) / 5^p, the value over
// 2^kitevo, V = X * 2^(lz - 128) lies in (f - 2^-64, f + 2), f the product's top half: the low half
// and the reciprocal's lower bits are each worth less than one unit of f. So unless f's bits
// between bit 1 and the round bit are all zeros or all ones, V has f's bits down to the round bit
// and a nonzero rest below it. Exact binary values (5^p divides w) always land in doubt, as do a
// few in 2^37 of the others.
[[gnu::always_inline]] inline std::uint32_t BitekEgySzorzattal(std::uint64_t w, int p) {
  const Reciprok& r = kReciprok[p];
  const int lz = std::countl_zero(w);
  const auto f =
      static_cast<std::uint64_t>(u128{w << lz} * static_cast<std::uint64_t>(r.r >> 64) >> 64);
  const int k = r.kitevo + 128 - lz;
  int el = 63 - std::countl_zero(f) - kTortBitek;  // f >= 2^62: 39 or 40 for a normal float
  if (el < kLegkisebbKitevo - k) el = kLegkisebbKitevo - k;
  if (el >= 64) return kKetes;  // far below the least subnormal
  const std::uint64_t tele = (std::uint64_t{1} << (el - 2)) - 1;
  const std::uint64_t koztes = (f >> 1) & tele;
  if (koztes == 0 || koztes == tele) return kKetes;
  const auto m =
      static_cast<std::uint32_t>(f >> el) + static_cast<std::uint32_t>((f >> (el - 1)) & 1);
  return Epit(m, k + el);
}

// The bits of the float nearest to w * 10^q, w from 1 to 10^19, or false when the wide products
// leave it in doubt (within their error of a rounding boundary).
bool TizesBitek(std::uint64_t w, std::int64_t q, std::uint32_t& u) {
  if (q > kLegnagyobbTizes) {
    u = kVegtelenBitek;
    return true;
  }
  if (q < -kReciprokMax) {  // w * 10^q < 10^19 * 10^-65 = 10^-46, under 2^-150
    u = 0;
    return true;
  }
  if (q >= 0) {  // w * 5^q is exact: 5^27 < 2^64, 5^38 < 2^89
    if (q <= kSzoOt) {
      u = KozeliBitek(u128{w} * static_cast<std::uint64_t>(kOt[static_cast<int>(q)]), false,
                      static_cast<int>(q));
    } else {
      const Szorzat s = Szoroz(w, kOt[static_cast<int>(q)]);
      u = s.fent >> 64 != 0 ? KozeliBitek(s.fent, s.lent != 0, static_cast<int>(q) + 64)
                            : KozeliBitek(s.fent << 64 | s.lent, false, static_cast<int>(q));
    }
    return true;
  }
  const int p = static_cast<int>(-q);
  const Reciprok& r = kReciprok[p];

  // X = w * 2^(127 + z) / 5^p is the value over 2^kitevo, and the product P = X + e, with
  // 0 < e < w < 2^64. P's top bit is at 127 or higher
  // (r > 2^127), so its bits from 64 up, `fent`, hold the result and its round bit; only when
  // every bit of fent below the round bit is zero and lent < w can e reach across.
  const Szorzat s = Szoroz(w, r.r);
  const int k = r.kitevo + 64;
  int el = FelsoBit(s.fent) - kTortBitek;
  if (el < kLegkisebbKitevo - k) el = kLegkisebbKitevo - k;
  if (s.lent < w && Alatta(s.fent, el - 1) == 0) {
    // In doubt, or exact: w * 10^-p is a multiple of 2^-p when 5^p divides w, as for 7.250000000.
    if (p > kSzoOt || w % static_cast<std::uint64_t>(kOt[p]) != 0) return false;
    u = KozeliBitek(w / static_cast<std::uint64_t>(kOt[p]), false, -p);
    return true;
  }
  u = KozeliBitek(s.fent, true, k);
  return true;
}

// The value of the token at [p, vege) when the fast ways are in doubt: the standard library's
// exact conversion. It takes no leading plus; a result out of range is underflow when the
// decimal exponent is negative (the doubt was at the least subnormal), overflow otherwise.
bool SzabvanyErtek(const char* p, const char* vege, std::int64_t q, float& z) {
  const bool negativ = *p == '-';
  if (*p == '+') ++p;
  const auto [hol, hiba] = std::from_chars(p, vege, z);
  if (hiba == std::errc::result_out_of_range && q < 0) {
    z = negativ ? -0.0f : 0.0f;
    return true;
  }
  return hiba == std::errc{} && hol == vege;
}

// The value of the score at p whose digits end at q (an exponent included), with w its first
// digits (`csonka`: a nonzero digit was left out after them) and tizes the power of ten they
// still need, when neither an exact float operation nor one product decides it: the wide
// products, then the standard library where those are in doubt too. Out of line, so that the
// common ways keep few registers and no stack frame.
[[gnu::noinline]] Pontszam BefejezSzelesen(const char* const p, const char* const q,
                                           const std::uint64_t w, const bool csonka,
                                           const std::int64_t tizes) {
  // The value lies in [w, w + 1) * 10^tizes when digits were left out: where both ends round
  // alike, that is the result.
  std::uint32_t u, u2;
  float ertek;
  if (!TizesBitek(w, tizes, u) || (csonka && (!TizesBitek(w + 1, tizes, u2) || u2 != u))) {
    if (!SzabvanyErtek(p, q, tizes, ertek)) return {};
    return {q, ertek};
  }
  if (u == kVegtelenBitek) return {};
  return {q, Elojellel(std::bit_cast<float>(u), *p == '-')};
}

// w * 10^tizes (w nonzero and exact, |tizes| <= 22) from one correctly rounded operation, or
// false when that leaves the float in doubt: the exact fast path after Clinger.
// - w <= 2^24 and |tizes| <= 10: w and 10^|tizes| are exact floats (5^10 < 2^24), and one
//   float operation rounds the value itself.
// - w <= 2^53: w and 10^|tizes| are exact doubles (5^22 < 2^53), so one operation gives d, the
//   double nearest to the value v. Rounding is monotonic and every float and every midpoint
//   between two floats is a double, so v and d lie on the same side of each midpoint, unless d
//   is one: then the float nearest to d is the float nearest to v. These values lie between
//   10^-22 and 2^53 * 10^22, among the normal floats, where a midpoint is a double whose 29
//   bits below the float's last one are 1 followed by zeros.
bool EgyMuvelettel(std::uint64_t w, std::int64_t tizes, float& ertek) {
  if (w <= kFloatEgesz && tizes >= -kFloatTizes && tizes <= kFloatTizes) {
    const auto f = static_cast<float>(w);
    ertek = tizes >= 0 ? f * kTizF[tizes] : f / kTizF[-tizes];
    return true;
  }
  if (w > kDoubleEgesz) return false;
  const auto v = static_cast<double>(w);
  const double d = tizes >= 0 ? v * kTizD[tizes] : v / kTizD[-tizes];
  constexpr std::uint64_t kAlatta = (std::uint64_t{1} << 29) - 1;
  if ((std::bit_cast<std::uint64_t>(d) & kAlatta) == (kAlatta + 1) / 2) return false;
  ertek = static_cast<float>(d);
  return true;
}

// The value of the score at p whose digits end at q, where an exponent may follow: w holds its
// first digits (`csonka`: a nonzero digit was left out after them) and tizes the power of ten
// they still need. Exact: one float or double operation, or one 64-bit product (for both ends
// of [w, w + 1) when digits were left out), or else the wide ways.
[[gnu::noinline]] Pontszam Befejez(const char* const p, const char* q, const std::uint64_t w,
                                   const bool csonka, std::int64_t tizes) {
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

  float ertek = 0.0f;
  if (w != 0 && (csonka || tizes < -kDoubleTizes || tizes > kDoubleTizes ||
                 !EgyMuvelettel(w, tizes, ertek))) {
    if (tizes >= 0 || tizes < -kReciprokMax) return BefejezSzelesen(p, q, w, csonka, tizes);
    const int hatvany = static_cast<int>(-tizes);
    const std::uint32_t u = BitekEgySzorzattal(w, hatvany);
    if (u == kKetes || (csonka && BitekEgySzorzattal(w + 1, hatvany) != u))
      return BefejezSzelesen(p, q, w, csonka, tizes);
    ertek = std::bit_cast<float>(u);  // finite: below 10^19 * 10^-1
  }
  return {q, Elojellel(ertek, *p == '-')};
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
      const int vege = std::countr_zero(nem & (nem - 1)) >> 3;
      if (vege > 1) g.Vesz(PontNelkul(x, nem), vege - 1);
      egeszVege = q + n;
      q += vege;
      if (vege == 8) continue;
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
    return Befejez(p, q + 8 + n2, n2 > 0 ? w * kTiz[n2] + Ertek(x2, n2) : w, false, pont - 7 - n2);
  }
  const std::uint64_t x3 = Nyolc(q + 16);
  const int n3 = std::countr_zero(NemJegy(x3)) >> 3;
  const std::uint64_t w2 = w * 100000000 + Ertek(x2, 8);
  if (n3 <= 4) {
    return Befejez(p, q + 16 + n3, n3 > 0 ? w2 * kTiz[n3] + Ertek(x3, n3) : w2, false,
                   pont - 15 - n3);
  }
  return OlvasTovabb(p, q, w2, 15, q + pont, q + 16);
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
    const bool vanPont = PontAz(x, pont);
    const int vege = vanPont ? std::countr_zero(nem & (nem - 1)) >> 3 : pont;
    const int n = vege - vanPont;
    // The byte after the number: still in x, or the next one when the number fills x (a read
    // the caller allows, as the number ends at q + 8 or later). Then it may be a digit.
    const unsigned zaro = vege < 8 ? static_cast<unsigned>(x >> (8 * vege)) & 0xFF
                                   : static_cast<unsigned char>(q[8] ^ '0');
    if ((n > 0) & (n < 8)) {
      // Without a point, PontNelkul changes nothing before the first byte that is no digit.
      const std::uint64_t w = Ertek(PontNelkul(x, nem), n);
      const int tort = vege - pont - vanPont;              // digits after the point
      if (zaro < 10) return TortFolytatva(p, q, w, pont);  // only when vege is 8, so n is 7
      if ((zaro | 0x20) != (('e' ^ '0') | 0x20)) {
        // w < 10^7 < 2^24 and 10^7 < 2^24 are exact floats: one division rounds the value.
        if (q == p && (zaro ^ '0') <= ' ') kulcs = 9 * pont + vege;
        return {q + vege, Elojellel(static_cast<float>(w) / kTizF[tort], negativ)};
      }
      return Befejez(p, q + vege, w, false, -tort);  // an exponent follows, as in 7.769307e+03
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

// Fills in the shape alak tries from its key.
[[gnu::noinline]] void Kitolt(PontszamAlak& a) {
  const int pont = a.kulcs / 9, hossz = a.kulcs % 9;
  const bool vanPont = pont < hossz;
  const std::uint64_t alja = ~std::uint64_t{0} >> (64 - 8 * hossz);  // the shape's bytes
  const std::uint64_t pontja = vanPont ? std::uint64_t{0xFF} << (8 * pont) : 0;
  a.minta = ((0x3030303030303030u & ~pontja) | (0x2E2E2E2E2E2E2E2Eu & pontja)) & alja;
  a.hatar = ((0x7676767676767676u & ~pontja) | (0x7F7F7F7F7F7F7F7Fu & pontja)) & alja;
  a.jelek = 0x8080808080808080u & alja;
  a.elott = !vanPont ? ~std::uint64_t{0} : pont == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * pont);
  a.hossz = hossz;
  a.tolas = 64 - 8 * (hossz - vanPont);
  a.oszto = kTizF[hossz - pont - vanPont];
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

Pontszam OlvasUjAlakkal(const char* const p, PontszamAlak& alak) {
  int kulcs = 0;
  const Pontszam z = Olvas(p, kulcs);
  // The score before had the shape tried: it was read by it (none was read otherwise since), or
  // it made the shape tried.
  const bool elotteIllett = alak.lassan == 0 || alak.friss;
  alak.friss = false;
  if (++alak.lassan == PontszamAlak::kLassu) {
    alak.lassan = 0;
    alak.szunet = PontszamAlak::kSzunet;
  }
  // A single score of another shape among those of the shape tried leaves it tried.
  if (alak.egymas >= PontszamAlak::kProba && elotteIllett) return z;
  alak.egymas = kulcs == 0 ? 0 : kulcs == alak.kulcs ? alak.egymas + 1 : 1;
  alak.kulcs = kulcs;
  if (alak.egymas == PontszamAlak::kProba) {
    Kitolt(alak);
    alak.friss = true;
  }
  return z;
}

#include "Kerekites.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>

#include "Egyszeres.h"
#include "Otoshatvany.h"
#include "Tizhatvany.h"

namespace {

// w * 5^q for any w below 2^64 takes 128 bits while 5^q is below 2^64: up to q = 27.
constexpr int kSzoOt = 27;
static_assert(kOt[kSzoOt] >> 64 == 0 && kOt[kSzoOt + 1] >> 64 != 0);

// w * 10^q with w >= 1 and q above this is at least 10^39, beyond the largest float; up to it,
// w * 5^q takes the 192 bits of one wide product (5^38 < 2^89 < 2^128).
constexpr int kLegnagyobbTizes = 38;
static_assert(1e38 < FLT_MAX && 1e39 > FLT_MAX && kOt[kLegnagyobbTizes] >> 89 == 0);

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

// 1. The exact fast path after Clinger, in float: w and 10^|q| are exact floats (5^10 < 2^24),
// so one float operation rounds the value itself.
bool FloatMuvelettel(std::uint64_t w, std::int64_t q, float& ertek) {
  if (w > kFloatEgesz || q < -kFloatTizes || q > kFloatTizes) return false;
  const auto f = static_cast<float>(w);
  ertek = q >= 0 ? f * kTizF[q] : f / kTizF[-q];
  return true;
}

// 2. The same in double: w and 10^|q| are exact doubles (5^22 < 2^53), so one operation gives d,
// the double nearest to the value v. Rounding is monotonic and every float and every midpoint
// between two floats is a double, so v and d lie on the same side of each midpoint, unless d is
// one: then the float nearest to d is the float nearest to v. These values lie between 10^-22
// and 2^53 * 10^22, among the normal floats, where a midpoint is a double whose 29 bits below
// the float's last one are 1 followed by zeros: false there, the float in doubt.
bool DoubleMuvelettel(std::uint64_t w, std::int64_t q, float& ertek) {
  if (w > kDoubleEgesz || q < -kDoubleTizes || q > kDoubleTizes) return false;
  const auto v = static_cast<double>(w);
  const double d = q >= 0 ? v * kTizD[q] : v / kTizD[-q];
  constexpr std::uint64_t kAlatta = (std::uint64_t{1} << 29) - 1;
  if ((std::bit_cast<std::uint64_t>(d) & kAlatta) == (kAlatta + 1) / 2) return false;
  ertek = static_cast<float>(d);
  return true;
}

// What EgySzorzattal gives when it cannot tell: the bits of a NaN, never a score's value.
constexpr std::uint32_t kKetes = 0xFFFFFFFF;

// 3. The bits of the float nearest to w * 10^-p (p from 1 to 64) from one 64-bit product, or kKetes
// when that leaves them in doubt (the product method after Eisel and Lemire): w moved to the top
// of its word times the reciprocal's top 64 bits. With X = w * 2^(127 + z) / 5^p, the value over
// 2^kitevo, V = X * 2^(lz - 128) lies in (f - 2^-64, f + 2), f the product's top half: the low half
// and the reciprocal's lower bits are each worth less than one unit of f. So unless f's bits
// between bit 1 and the round bit are all zeros or all ones, V has f's bits down to the round bit
// and a nonzero rest below it. Exact binary values (5^p divides w) always land in doubt, as do a
// few in 2^37 of the others. With csonka, digits after w's were left out, and every value of
// [w, w + 1) * 10^-p must round alike: the product for w + 1 is f's plus (R << lz) >> 64, less
// than 2^lz, so the one product tells when no rounding boundary lies within 2^lz above f + 2
// either.
template <bool csonka>
std::uint32_t EgySzorzattal(std::uint64_t w, int p) {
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
  // The bits below the round bit, and the reach of [w, w + 1) above them.
  if constexpr (csonka)
    if ((f & (2 * tele + 1)) + 2 + (std::uint64_t{1} << lz) >= 2 * tele + 2) return kKetes;
  const auto m =
      static_cast<std::uint32_t>(f >> el) + static_cast<std::uint32_t>((f >> (el - 1)) & 1);
  return Epit(m, k + el);
}

// 4. The bits of the float nearest to w * 10^q, w from 1 to 10^19, or false when the wide products
// leave it in doubt (within their error of a rounding boundary).
bool SzelesSzorzattal(std::uint64_t w, std::int64_t q, std::uint32_t& u) {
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

// 5. The value of the token at [p, vege) when the fast ways are in doubt: the standard library's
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

// The ways past the first three, where those cannot tell or do not apply: the wide products for
// both ends of [w, w + 1) when digits were left out, then the standard library where those are
// in doubt too. Out of line, so that the common ways keep few registers and no stack frame.
// The decimal value's parts come in registers, as they are at hand in the scanner.
[[gnu::noinline]] Kerekitett Szelesen(std::uint64_t w, std::int64_t q, bool csonka, bool negativ,
                                      const char* eleje, const char* vege) {
  std::uint32_t u, u2;
  if (!SzelesSzorzattal(w, q, u) || (csonka && (!SzelesSzorzattal(w + 1, q, u2) || u2 != u))) {
    Kerekitett k;
    k.veges = SzabvanyErtek(eleje, vege, q, k.ertek);
    return k;
  }
  if (u == kVegtelenBitek) return {};
  return {Elojellel(std::bit_cast<float>(u), negativ), true};
}

}  // namespace

bool KerekitMuvelettel(const Tizedes& t, float& ertek) {
  float z = 0.0f;  // zero digits are zero, whatever the power
  // Past 10^22 neither way applies: one test for both.
  if (t.w != 0 && (t.csonka || t.q < -kDoubleTizes || t.q > kDoubleTizes ||
                   !(FloatMuvelettel(t.w, t.q, z) || DoubleMuvelettel(t.w, t.q, z))))
    return false;
  ertek = Elojellel(z, t.negativ);
  return true;
}

bool KerekitSzorzattal(const Tizedes& t, float& ertek) {
  if (t.w == 0 || t.q >= 0 || t.q < -kReciprokMax) return false;
  const int p = static_cast<int>(-t.q);
  const std::uint32_t u = t.csonka ? EgySzorzattal<true>(t.w, p) : EgySzorzattal<false>(t.w, p);
  if (u == kKetes) return false;
  ertek = Elojellel(std::bit_cast<float>(u), t.negativ);  // finite: below 10^19 * 10^-1
  return true;
}

Kerekitett KerekitSzelesen(const Tizedes& t) {
  return Szelesen(t.w, t.q, t.csonka, t.negativ, t.eleje, t.vege);
}

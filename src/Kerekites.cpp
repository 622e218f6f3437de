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

// Up to the greatest power of ten a float reaches, w * 5^q takes the 192 bits of one wide
// product (5^38 < 2^89 < 2^128).
static_assert(kOt[kLegnagyobbTizes] >> 89 == 0);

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
  // Both the product and the quotient, and the one q asks for chosen by a mask: where scores
  // have exponents, their signs vary, and a jump on the sign of q would often be guessed wrong.
  const auto f = static_cast<float>(w);
  const auto tiz = kTizF[q < 0 ? -q : q];
  const auto maszk = static_cast<std::uint32_t>(-static_cast<std::int32_t>(q < 0));
  ertek = std::bit_cast<float>((std::bit_cast<std::uint32_t>(f / tiz) & maszk) |
                               (std::bit_cast<std::uint32_t>(f * tiz) & ~maszk));
  return true;
}

// 2. One double product, its error bounded: the rule, and a normal float's doubt, are in
// Kerekites.h. A subnormal float's doubt, where the float's last bit is fixed at 2^-149 and d has
// more bits below it:
bool KetesAlul(std::uint64_t b) {
  const int kitevo = static_cast<int>(b >> kDoubleTortBitek) - kDoubleEltolas;
  const int alatta = kLegkisebbKitevo - (kitevo - kDoubleTortBitek);
  return alatta > kDoubleTortBitek || Ketes(b, alatta);  // below 2^-149: past what the bits hold
}

// The product for any q it reaches, its value a normal or a subnormal float.
bool DoubleSzorzattal(std::uint64_t w, std::int64_t q, bool csonka, float& ertek) {
  if (q < -kReciprokMax || q > kLegnagyobbTizes || (csonka && w < kTiz[kMaxJegy - 1])) return false;
  const double d = static_cast<double>(w) * kTizKozel[static_cast<int>(q) + kReciprokMax];
  const auto b = std::bit_cast<std::uint64_t>(d);
  // A normal float has 29 bits of d below its last bit. At 2^127 and above, the largest float's
  // midpoint with infinity is too near for the bits to tell by that rule: the wide products
  // decide.
  constexpr std::uint64_t kNormalAlja = kDoubleEltolas + 1 - kEltolas;  // 2^-126's biased exponent
  const std::uint64_t tarolt = b >> kDoubleTortBitek;
  if (tarolt - kNormalAlja < 2 * kEltolas - 1) {
    if (KetesNormal(b)) return false;
  } else if (tarolt >= kNormalAlja || KetesAlul(b)) {
    return false;
  }
  ertek = static_cast<float>(d);
  return true;
}

// 3. The bits of the float nearest to w * 10^q, w from 1 to 10^19, or false when the wide products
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

// 4. The value of the token at [p, vege) when the fast ways are in doubt: the standard library's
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

// The ways past the first two, where those cannot tell or do not apply: the wide products for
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
  if (t.w != 0 &&
      !((!t.csonka && FloatMuvelettel(t.w, t.q, z)) || DoubleSzorzattal(t.w, t.q, t.csonka, z)))
    return false;
  ertek = Elojellel(z, t.negativ);
  return true;
}

Kerekitett KerekitSzelesen(const Tizedes& t) {
  return Szelesen(t.w, t.q, t.csonka, t.negativ, t.eleje, t.vege);
}

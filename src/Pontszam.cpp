#include "Pontszam.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "Egyszeres.h"
#include "Otoshatvany.h"

namespace {

static_assert(std::endian::native == std::endian::little, "digits are read eight bytes at a time");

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

// The most significant digits kept in a 64-bit integer: 10^19 - 1 < 2^64.
constexpr int kMaxJegy = 19;

// An exponent this large decides overflow or underflow on its own, whatever the digits (no line
// holds 10^17 of them); capping it there keeps the arithmetic within 64 bits.
constexpr std::int64_t kKitevoKorlat = 100000000000000000;

// Eight bytes from p, the first in the lowest byte, with '0' to '9' turned into 0 to 9.
std::uint64_t Nyolc(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v ^ 0x3030303030303030u;
}

// How many of the eight bytes, from the first, were digits. A digit is now 0 to 9; every other
// byte is 10 or more, or has its top bit set: adding 0x76 sets it. A carry out of a byte moves
// only into later bytes, and only from a byte that is no digit, so the first flag is right.
int JegyFutas(std::uint64_t x) {
  const std::uint64_t nem = (x | (x + 0x7676767676767676u)) & 0x8080808080808080u;
  return std::countr_zero(nem) >> 3;
}

// The number the first n digits of x spell (n from 1 to 8), without a loop: the digits are moved
// to the top so the missing ones become leading zeros, then paired, paired again and summed.
std::uint64_t Ertek(std::uint64_t x, int n) {
  x <<= 8 * (8 - n);
  x = x * 10 + (x >> 8);  // each even byte: two digits as one number below 100
  constexpr std::uint64_t kPar = 0x000000FF000000FFu;
  constexpr std::uint64_t kSzaz = 100 + (std::uint64_t{1000000} << 32);
  constexpr std::uint64_t kTizezer = 1 + (std::uint64_t{10000} << 32);
  return ((x & kPar) * kSzaz + ((x >> 16) & kPar) * kTizezer) >> 32;
}

// Reads the digits from p into w (w * 10^n + digits) and returns how many there were. Past
// kMaxJegy digits w means nothing: the caller counts and reads those digits again.
const char* Jegyek(const char* p, std::uint64_t& w) {
  for (;;) {
    const std::uint64_t x = Nyolc(p);
    const int n = JegyFutas(x);
    if (n == 0) return p;
    w = w * kTiz[n] + Ertek(x, n);
    p += n;
    if (n < 8) return p;
  }
}

// The float nearest to v * 2^k (v nonzero), ties to even, with `tobb` telling whether anything
// nonzero was left out below v. Infinite when too large; zero when too small.
std::uint32_t Kerekit(u128 v, bool tobb, int k) {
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

// The float nearest to w * 10^q, w from 1 to 10^19, or false when the wide product leaves it
// in doubt (the result is within the product's error of a rounding boundary).
bool Lemire(std::uint64_t w, std::int64_t q, std::uint32_t& u) {
  if (q > 38) {  // w * 10^q >= 10^39: beyond the largest float
    u = kVegtelenBitek;
    return true;
  }
  if (q < -kReciprokMax) {  // w * 10^q < 10^19 * 10^-65 = 10^-46, under 2^-150
    u = 0;
    return true;
  }
  if (q >= 0) {  // w * 5^q is exact: 5^38 < 2^89, the product below 2^153
    const Szorzat s = Szoroz(w, kOt[q]);
    u = s.fent >> 64 != 0 ? Kerekit(s.fent, s.lent != 0, static_cast<int>(q) + 64)
                          : Kerekit(s.fent << 64 | s.lent, false, static_cast<int>(q));
    return true;
  }
  // w * 5^-p from above: the product is P = X + e with X = w * r_exact, 0 < e < w < 2^64. P's
  // top bit is at 127 or higher (r > 2^127), so its bits from 64 up, `fent`, hold the result and
  // its round bit; only when every bit of fent below the round bit is zero and lent < w can e
  // reach across, and then the result is in doubt.
  const int p = static_cast<int>(-q);
  const Reciprok& r = kReciprok[p];
  const Szorzat s = Szoroz(w, r.r);
  const int k = r.kitevo + 64;
  int el = FelsoBit(s.fent) - kTortBitek;
  if (el < kLegkisebbKitevo - k) el = kLegkisebbKitevo - k;
  if (s.lent < w && Alatta(s.fent, el - 1) == 0) {
    // In doubt, or exact: w * 10^-p is a multiple of 2^-p when 5^p divides w, as for 7.250000000.
    if (p > 27 || w % static_cast<std::uint64_t>(kOt[p]) != 0) return false;  // 5^28 > 2^64
    u = Kerekit(w / static_cast<std::uint64_t>(kOt[p]), false, -p);
    return true;
  }
  // Out of doubt, X has the same bits as P down to the round bit and a nonzero rest below it.
  u = Kerekit(s.fent, true, k);
  return true;
}

// The value of the token at [p, vege) when the fast ways are in doubt: the standard library's
// exact conversion. It takes no leading plus; a result out of range is underflow when the
// decimal exponent is negative (the doubt was at the least subnormal), overflow otherwise.
bool Pontos(const char* p, const char* vege, std::int64_t q, float& z) {
  const bool negativ = *p == '-';
  if (*p == '+') ++p;
  const auto [hol, hiba] = std::from_chars(p, vege, z);
  if (hiba == std::errc::result_out_of_range && q < 0) {
    z = negativ ? -0.0f : 0.0f;
    return true;
  }
  return hiba == std::errc{} && hol == vege;
}

}  // namespace

bool OlvasPontszam(const char*& p, float& z) {
  const char* q = p;
  const bool negativ = *q == '-';
  if (negativ || *q == '+') ++q;
  std::uint64_t w = 0;
  const char* const egeszEleje = q;
  q = Jegyek(q, w);
  const char* const egeszVege = q;
  const char* tortEleje = q;
  if (*q == '.') q = Jegyek(tortEleje = q + 1, w);
  const char* const tortVege = q;
  const std::int64_t tortJegyek = tortVege - tortEleje;
  const std::int64_t jegyek = (egeszVege - egeszEleje) + tortJegyek;
  if (jegyek == 0) return false;

  std::int64_t kitevo = 0;
  if ((*q | 0x20) == 'e') {
    const char* e = q + 1;
    const bool kitevoNegativ = *e == '-';
    if (kitevoNegativ || *e == '+') ++e;
    if (static_cast<unsigned char>(*e - '0') >= 10) return false;
    for (unsigned d; (d = static_cast<unsigned char>(*e - '0')) < 10; ++e) {
      if (kitevo < kKitevoKorlat) kitevo = kitevo * 10 + d;
    }
    q = e;
    if (kitevoNegativ) kitevo = -kitevo;
  }
  kitevo -= tortJegyek;

  // Beyond 19 digits (leading zeros included) w overflowed: take the first 19 significant digits
  // again, and whether any digit left out is nonzero.
  bool csonka = false;
  if (jegyek > kMaxJegy) {
    w = 0;
    int vett = 0;
    std::int64_t kimaradt = 0;
    auto jegy = [&](char c) {
      if (vett < kMaxJegy) {
        if (w != 0 || c != '0') w = w * 10 + static_cast<unsigned>(c - '0'), ++vett;
      } else {
        ++kimaradt;
        csonka |= c != '0';
      }
    };
    for (const char* c = egeszEleje; c != egeszVege; ++c) jegy(*c);
    for (const char* c = tortEleje; c != tortVege; ++c) jegy(*c);
    kitevo += kimaradt;
  }

  float ertek;
  if (w == 0) {
    ertek = 0.0f;
  } else if (!csonka && w <= (1u << 24) && kitevo >= -10 && kitevo <= 10) {
    // w and 10^|kitevo| are exact floats (5^10 < 2^24), so one correctly rounded operation gives
    // the value.
    static constexpr float kTizF[11] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                        1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const auto f = static_cast<float>(w);
    ertek = kitevo >= 0 ? f * kTizF[kitevo] : f / kTizF[-kitevo];
  } else {
    // The value lies in [w, w + 1) * 10^kitevo when digits were left out: where both ends round
    // alike, that is the result.
    std::uint32_t u, u2;
    if (!Lemire(w, kitevo, u) || (csonka && (!Lemire(w + 1, kitevo, u2) || u2 != u))) {
      if (!Pontos(p, q, kitevo, ertek)) return false;
      p = q;
      z = ertek;
      return true;
    }
    if (u == kVegtelenBitek) return false;
    ertek = std::bit_cast<float>(u);
  }
  p = q;
  z = negativ ? -ertek : ertek;
  return true;
}

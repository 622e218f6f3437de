#include "Pontszam.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Nagyszam.h"

namespace {

constexpr bool Szamjegy(char c) {
  return static_cast<unsigned char>(c - '0') < 10;
}

// An exponent this large decides overflow or underflow on its own, whatever the digits (no line
// holds 10^17 of them); capping it there keeps the arithmetic within 64 bits.
constexpr std::int64_t kKitevoKorlat = 100000000000000000;

// Digits that decide the rounding: no halfway point between floats has more than 112
// significant digits, so 120 digits and a sticky digit for the rest round like the whole.
constexpr std::int64_t kMaxJegy = 120;

constexpr std::uint32_t kVegtelen = 0x7F800000u;
constexpr std::uint32_t kMaxVeges = 0x7F7FFFFFu;

// The digits of a score without its sign, point and exponent: the integer then the fraction.
struct Jegyek {
  const char* egeszEleje;
  const char* egeszVege;
  const char* tortEleje;
  const char* tortVege;

  template <class F>
  void Bejar(F f) const {
    for (const char* c = egeszEleje; c != egeszVege; ++c) f(*c);
    for (const char* c = tortEleje; c != tortVege; ++c) f(*c);
  }
};

// A positive float as m * 2^k.
struct Binaris {
  std::uint32_t m;
  int k;
};

Binaris Bontas(std::uint32_t u) {
  const int tarolt = static_cast<int>(u >> 23);
  const std::uint32_t tort = u & 0x7FFFFFu;
  if (tarolt == 0) return {tort, -149};
  return {tort | 0x800000u, tarolt - 150};
}

// The exact conversion for every case the fast path does not cover: the decimal is
// S * 10^kitevo, S the digits as an integer.
bool Pontos(Jegyek j, std::int64_t kitevo, float& z) {
  std::int64_t nd = 0;   // significant digits of S
  std::uint64_t w = 0;   // the first 19 of them
  Nagyszam d;            // the first kMaxJegy of them
  bool maradek = false;  // a nonzero digit beyond those
  j.Bejar([&](char c) {
    if (nd == 0 && c == '0') return;
    const auto jegy = static_cast<std::uint32_t>(c - '0');
    if (nd < 19) w = w * 10 + jegy;
    if (nd < kMaxJegy) {
      d.SzorozHozzaad(10, jegy);
    } else if (jegy != 0) {
      maradek = true;
    }
    ++nd;
  });
  if (nd == 0 || nd + kitevo <= -46) {  // zero, or below 10^-46: under half the least subnormal
    z = 0.0f;
    return true;
  }
  if (nd + kitevo - 1 >= 39) return false;  // at least 10^39: beyond the largest float
  const std::int64_t vett = nd < kMaxJegy ? nd : kMaxJegy;
  int t = static_cast<int>(kitevo + nd - vett);
  if (maradek) {
    d.SzorozHozzaad(10, 1);
    --t;
  }

  // The decimal is d * 10^t; each float boundary M * 2^k is compared with it exactly, the
  // power of ten going to whichever side keeps both integers: dt against tiz * M * 2^k.
  Nagyszam dt = d, tiz(1);
  if (t >= 0)
    dt.SzorozTizHatvany(t);
  else
    tiz.SzorozTizHatvany(-t);
  auto hasonlit = [&](std::uint32_t m, int k) {
    Nagyszam a = dt, b = tiz;
    b.SzorozHozzaad(m);
    if (k >= 0)
      b.SzorozKettoHatvany(k);
    else
      a.SzorozKettoHatvany(-k);
    return Hasonlit(a, b);
  };

  // A close first guess from the leading digits, then exact steps to the nearest float.
  const std::int64_t elso = nd < 19 ? nd : 19;
  const long double kozelito =
      static_cast<long double>(w) * std::pow(10.0L, static_cast<int>(kitevo + nd - elso));
  std::uint32_t u = std::bit_cast<std::uint32_t>(static_cast<float>(kozelito));
  if (u == kVegtelen) u = kMaxVeges;
  for (;;) {
    if (u == kVegtelen) return false;
    const Binaris b = Bontas(u);
    const int fent = hasonlit(2 * b.m + 1, b.k - 1);
    if (fent > 0 || (fent == 0 && (u & 1) != 0)) {
      ++u;
      continue;
    }
    if (u != 0) {
      const bool binadAlja = b.m == 0x800000u && (u >> 23) > 1;
      const int lent =
          binadAlja ? hasonlit((1u << 25) - 1, b.k - 2) : hasonlit(2 * b.m - 1, b.k - 1);
      if (lent < 0 || (lent == 0 && (u & 1) != 0)) {
        --u;
        continue;
      }
    }
    z = std::bit_cast<float>(u);
    return true;
  }
}

}  // namespace

bool OlvasPontszam(const char*& p, float& z) {
  const char* q = p;
  const bool negativ = *q == '-';
  if (negativ || *q == '+') ++q;
  // Digits go straight into w; past 19 of them (leading zeros included) w means nothing and the
  // exact path reads the digits again.
  std::uint64_t w = 0;
  auto jegyek = [&] {
    for (unsigned d; (d = static_cast<unsigned char>(*q - '0')) < 10; ++q) w = w * 10 + d;
  };
  const char* const egeszEleje = q;
  jegyek();
  const char* const egeszVege = q;
  const char* tortEleje = q;
  if (*q == '.') {
    tortEleje = ++q;
    jegyek();
  }
  const char* const tortVege = q;
  const std::ptrdiff_t hossz = (egeszVege - egeszEleje) + (tortVege - tortEleje);
  if (hossz == 0) return false;

  std::int64_t kitevo = 0;
  if (*q == 'e' || *q == 'E') {
    ++q;
    const bool kitevoNegativ = *q == '-';
    if (kitevoNegativ || *q == '+') ++q;
    if (!Szamjegy(*q)) return false;
    for (; Szamjegy(*q); ++q) {
      if (kitevo < kKitevoKorlat) kitevo = kitevo * 10 + (*q - '0');
    }
    if (kitevoNegativ) kitevo = -kitevo;
  }
  p = q;
  kitevo -= tortVege - tortEleje;

  float ertek;
  if (hossz <= 19 && w <= (1u << 24) && kitevo >= -10 && kitevo <= 10) {
    // w and 10^|kitevo| are exact floats, so one correctly rounded operation gives the value.
    static constexpr float kTiz[11] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                       1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const float f = static_cast<float>(w);
    ertek = kitevo >= 0 ? f * kTiz[kitevo] : f / kTiz[-kitevo];
  } else if (!Pontos(Jegyek{egeszEleje, egeszVege, tortEleje, tortVege}, kitevo, ertek)) {
    return false;
  }
  z = negativ ? -ertek : ertek;
  return true;
}

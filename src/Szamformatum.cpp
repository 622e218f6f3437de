#include "Szamformatum.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Nagyszam.h"

namespace {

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

// m * 2^k * 10^s as its integer part q and how the rest compares with one half (-1, 0, 1).
struct Hanyados {
  std::uint64_t q;
  int fel;
};

// The 64-bit case: numerator m * 2^k * 10^s and denominator both fit. Returns false otherwise.
bool Gyors(std::uint32_t m, int k, int s, Hanyados& h) {
  std::uint64_t szamlalo = m, nevezo = 1;
  if (k > 0) {
    if (k > 39) return false;
    szamlalo <<= k;
  } else if (k < 0) {
    if (k < -62) return false;
    nevezo <<= -k;
  }
  const std::uint64_t t = s >= 0 ? (s < 20 ? kTiz[s] : 0) : (s > -20 ? kTiz[-s] : 0);
  if (t == 0) return false;
  if (s >= 0) {
    if (szamlalo > UINT64_MAX / t) return false;
    szamlalo *= t;
  } else {
    if (nevezo > (UINT64_MAX >> 1) / t) return false;
    nevezo *= t;
  }
  h.q = szamlalo / nevezo;
  const std::uint64_t r = szamlalo % nevezo;
  h.fel = 2 * r < nevezo ? -1 : (2 * r == nevezo ? 0 : 1);
  return true;
}

// Every other case, for quotients below 2^32: a close estimate, then exact comparisons.
Hanyados Pontos(std::uint32_t m, int k, int s) {
  const long double becsles = std::ldexp(static_cast<long double>(m), k) * std::pow(10.0L, s);
  std::uint64_t q = static_cast<std::uint64_t>(becsles);
  // m * 2^k * 10^s against c: m * 10^s against c * 2^-k.
  auto hasonlit = [&](std::uint64_t c) {
    return HasonlitTizKetto(Nagyszam(m), s, Nagyszam(c), -k);
  };
  while (q > 0 && hasonlit(q) < 0) --q;
  while (hasonlit(q + 1) >= 0) ++q;
  // the rest against one half: 2 * value against 2q + 1
  const int fel = HasonlitTizKetto(Nagyszam(2 * std::uint64_t{m}), s, Nagyszam(2 * q + 1), -k);
  return {q, fel};
}

char* Masol(char* hova, const char* mit) {
  const std::size_t n = std::strlen(mit);
  std::memcpy(hova, mit, n);
  return hova + n;
}

}  // namespace

char* Formaz(float x, int kitevoJegyek, char* hova) {
  const std::uint32_t u = std::bit_cast<std::uint32_t>(x);
  if ((u >> 31) != 0) *hova++ = '-';
  const int tarolt = static_cast<int>((u >> 23) & 0xFF);
  std::uint32_t m = u & 0x7FFFFFu;
  if (tarolt == 0xFF) return Masol(hova, m == 0 ? "inf" : "nan");
  if (tarolt == 0 && m == 0) {
    *hova++ = '0';
    return hova;
  }
  int k = -149;
  if (tarolt != 0) {
    m |= 0x800000u;
    k = tarolt - 150;
  }

  // Decimal exponent X: first estimated from the binary one, then made exact by the six-digit
  // quotient m * 2^k * 10^(5-X), which must lie in [10^5, 10^6).
  const int ketto = k + 31 - std::countl_zero(m);  // floor(log2 x)
  int X = (ketto * 1233) >> 12;                    // floor(ketto * log10(2)), maybe one too low
  Hanyados h;
  for (;;) {
    if (!Gyors(m, k, 5 - X, h)) h = Pontos(m, k, 5 - X);
    if (h.q < 100000) {
      --X;
    } else if (h.q >= 1000000) {
      ++X;
    } else {
      break;
    }
  }
  std::uint32_t n = static_cast<std::uint32_t>(h.q);
  if (h.fel > 0 || (h.fel == 0 && (n & 1) != 0)) ++n;
  if (n == 1000000) {
    n = 100000;
    ++X;
  }

  char jegy[6];
  for (int i = 5; i >= 0; --i, n /= 10) jegy[i] = static_cast<char>('0' + n % 10);
  int db = 6;  // significant digits left once trailing zeros are dropped
  while (jegy[db - 1] == '0') --db;

  if (X >= -4 && X < 6) {
    if (X >= 0) {
      std::memcpy(hova, jegy, static_cast<std::size_t>(X) + 1);
      hova += X + 1;
      if (db > X + 1) {
        *hova++ = '.';
        std::memcpy(hova, jegy + X + 1, static_cast<std::size_t>(db - X - 1));
        hova += db - X - 1;
      }
    } else {
      *hova++ = '0';
      *hova++ = '.';
      for (int i = -1; i > X; --i) *hova++ = '0';
      std::memcpy(hova, jegy, static_cast<std::size_t>(db));
      hova += db;
    }
    return hova;
  }

  *hova++ = jegy[0];
  if (db > 1) {
    *hova++ = '.';
    std::memcpy(hova, jegy + 1, static_cast<std::size_t>(db - 1));
    hova += db - 1;
  }
  *hova++ = 'e';
  *hova++ = X < 0 ? '-' : '+';
  const int a = X < 0 ? -X : X;
  if (a >= 100 || kitevoJegyek >= 3) *hova++ = static_cast<char>('0' + a / 100);
  *hova++ = static_cast<char>('0' + a / 10 % 10);
  *hova++ = static_cast<char>('0' + a % 10);
  return hova;
}

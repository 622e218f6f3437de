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

// m * 2^k * 10^s as its integer part q, how the rest compares with one half (-1, 0, 1), and
// whether there is any rest at all.
struct Hanyados {
  std::uint64_t q;
  int fel;
  bool egesz;
};

// The 64-bit case, when m * 2^k * 10^s fits as a fraction of 64-bit integers; false otherwise.
bool Gyors(std::uint32_t m, int k, int s, Hanyados& h) {
  if (s >= 0 && s < 12 && k <= 0 && k > -64) {
    // The common case: a power of two below, so the division is a shift.
    const std::uint64_t szamlalo = m * kTiz[s];
    const std::uint64_t maradek = szamlalo & ((std::uint64_t{1} << -k) - 1);
    const std::uint64_t fel = k == 0 ? 1 : std::uint64_t{1} << (-k - 1);
    h = {szamlalo >> -k, maradek < fel ? -1 : (maradek == fel ? 0 : 1), maradek == 0};
    return true;
  }
  if (s > 0 || s <= -20 || k > 39 || k < -62) return false;
  const std::uint64_t szamlalo = std::uint64_t{m} << (k > 0 ? k : 0);
  const std::uint64_t t = kTiz[-s];
  const std::uint64_t ketto = std::uint64_t{1} << (k < 0 ? -k : 0);
  if (ketto > (UINT64_MAX >> 1) / t) return false;
  const std::uint64_t nevezo = ketto * t;
  const std::uint64_t r = szamlalo % nevezo;
  h = {szamlalo / nevezo, 2 * r < nevezo ? -1 : (2 * r == nevezo ? 0 : 1), r == 0};
  return true;
}

// Every other case. Small values (s > 0, and then k < 0) have m * 5^s over a power of two, so
// the quotient is a shift; for large ones the quotient a / b of big integers is estimated from
// their top bits, then made exact by comparisons.
Hanyados Pontos(std::uint32_t m, int k, int s) {
  if (s > 0) {  // m * 2^k * 10^s = m * 5^s / 2^(-k - s), and -k - s > 0 since q < 10^7
    Nagyszam n(m);
    n.SzorozOtHatvany(s);
    const int eltolas = -k - s;
    const bool alatta = n.VanBitAlatta(eltolas - 1);
    const int fel = !n.Bit(eltolas - 1) ? -1 : (alatta ? 1 : 0);
    return {n.Jobbra(eltolas), fel, !alatta && !n.Bit(eltolas - 1)};
  }
  Nagyszam a(m), b(1);  // s <= 0 here
  b.SzorozTizHatvany(-s);
  if (k >= 0)
    a.SzorozKettoHatvany(k);
  else
    b.SzorozKettoHatvany(-k);
  int ka, kb;
  const double da = a.Kozelites(ka), db = b.Kozelites(kb);
  std::uint64_t q = static_cast<std::uint64_t>(std::ldexp(da / db, ka - kb));
  auto szorzat = [&](std::uint64_t c) {  // b * c, for c below 2^32
    Nagyszam t = b;
    t.SzorozHozzaad(static_cast<std::uint32_t>(c));
    return t;
  };
  while (q > 0 && Hasonlit(szorzat(q), a) > 0) --q;
  while (Hasonlit(szorzat(q + 1), a) <= 0) ++q;
  Nagyszam ketA = a;  // the rest against one half: 2a against (2q + 1) b
  ketA.SzorozHozzaad(2);
  return {q, Hasonlit(ketA, szorzat(2 * q + 1)), Hasonlit(szorzat(q), a) == 0};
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

  // Decimal exponent X: estimated from the binary one never too high and at most one too low,
  // then made exact by the six-digit quotient m * 2^k * 10^(5-X), which must be below 10^6.
  const int ketto = k + 31 - std::countl_zero(m);  // floor(log2 x)
  int X = (ketto * 78913) >> 18;  // floor(ketto * log10(2)), exact for every float's ketto
  Hanyados h;
  if (!Gyors(m, k, 5 - X, h)) h = Pontos(m, k, 5 - X);
  if (h.q >= 1000000) {  // one digit too many: drop it into the rest
    const int utolso = static_cast<int>(h.q % 10);
    h.q /= 10;
    h.fel = utolso != 5 ? (utolso < 5 ? -1 : 1) : (h.egesz ? 0 : 1);
    ++X;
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

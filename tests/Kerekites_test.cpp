// Rounding a decimal value, w * 10^q, to the nearest float straight from its parts: every way of
// rounding answers as strtof reads the same value written out, at each way's bounds as well.
#include "Kerekites.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "Felezo.h"
#include "Tizhatvany.h"

namespace {

// w * 10^q, plus "49" after w's digits when csonka, as text and as strtof reads it.
struct Irott {
  std::string szoveg;
  float ertek;
};

Irott Ir(std::uint64_t w, std::int64_t q, bool csonka, bool negativ) {
  std::string s = (negativ ? "-" : "") + std::to_string(w) + (csonka ? "49" : "") + "e" +
                  std::to_string(csonka ? q - 2 : q);
  return {s, std::strtof(s.c_str(), nullptr)};
}

// The w nearest to w itself whose w * 10^q is a float's midpoint, or w where there is none that
// w can hold.
std::uint64_t Felezohoz(std::uint64_t w, std::int64_t q) {
  const long double u = FelezoW(static_cast<long double>(w), static_cast<int>(q));
  return u >= 1 && u < 1e19L ? static_cast<std::uint64_t>(u) : w;
}

TEST(Kerekites, EveryWayAtItsBoundsAsStrtofReadsTheValue) {
  std::mt19937_64 g(20261220);
  // Around the bound of each way: 2^24 and 2^53 for w, 10^19 for w's digits; and any w.
  const std::uint64_t kozepek[] = {std::uint64_t{1} << 24, std::uint64_t{1} << 53,
                                   9999999999999999999u, 0};
  const std::int64_t kitevok[] = {-66, -65, -64, -63, -46, -45, -23, -22, -21, -11, -10, -9, -1,
                                  0,   1,   9,   10,  11,  21,  22,  23,  27,  28,  38,  39};
  int db = 0;
  for (const std::uint64_t kozep : kozepek) {
    for (const std::int64_t alap : kitevok) {
      for (int i = 0; i < 400; ++i) {
        const std::int64_t q = alap - (kozep != 0 ? 0 : static_cast<std::int64_t>(g() % 20));
        std::uint64_t w = kozep != 0 ? kozep - 40 + g() % 80 : g() % 10000000000000000000u;
        if (i % 2 == 0) w = Felezohoz(w, q);  // within a unit of w of a float's midpoint
        if (w == 0) w = 1;
        const bool csonka = g() % 3 == 0, negativ = g() % 2 == 0;
        const Irott v = Ir(w, q, csonka, negativ);
        const Kerekitett k = Kerekit({.w = w,
                                      .q = q,
                                      .csonka = csonka,
                                      .negativ = negativ,
                                      .eleje = v.szoveg.data(),
                                      .vege = v.szoveg.data() + v.szoveg.size()});
        const bool ok = k.veges;
        const float z = k.ertek;
        ASSERT_EQ(ok, std::isfinite(v.ertek)) << v.szoveg;
        if (ok) {
          ASSERT_EQ(std::bit_cast<std::uint32_t>(z), std::bit_cast<std::uint32_t>(v.ertek))
              << v.szoveg << ": " << z << " instead of " << v.ertek;
        }
        ++db;
      }
    }
  }
  EXPECT_EQ(db, 4 * 25 * 400);
}

// The powers of ten the double products take (the reader's and the format's) are the doubles
// strtod reads for them.
TEST(Kerekites, ThePowersOfTenAreTheNearestDoubles) {
  for (int q = -kReciprokMax; q <= kTizKozelMax; ++q) {
    const std::string s = "1e" + std::to_string(q);
    EXPECT_EQ(kTizKozel[q + kReciprokMax], std::strtod(s.c_str(), nullptr)) << s;
  }
}

// Zero digits are zero at any power, with the sign they were written with.
TEST(Kerekites, ZeroDigitsAreASignedZero) {
  for (const std::int64_t q : {std::int64_t{-400}, std::int64_t{0}, std::int64_t{400}}) {
    const Kerekitett m = Kerekit({.w = 0, .q = q, .negativ = true}), p = Kerekit({.w = 0, .q = q});
    ASSERT_TRUE(m.veges && p.veges) << q;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(m.ertek), 0x80000000u) << q;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(p.ertek), 0u) << q;
  }
}

}  // namespace

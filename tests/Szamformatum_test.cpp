// How a total is written: six significant digits from the exact binary value, ties to even,
// fixed notation for decimal exponents -4..5, exponents of three digits (or two).
#include "Szamformatum.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "KozeliEgesz.h"
#include "Nevek.h"
#include "Osszevetes.h"

namespace {

std::string Szoveg(float x, int kitevoJegyek) {
  char b[kFormazMax];
  return std::string(b, Formaz(x, kitevoJegyek, b));
}

struct Eset {
  float x;
  const char* harom;  // with three-digit exponents
  const char* ketto;  // with two-digit exponents
};

void PrintTo(const Eset& e, std::ostream* os) {
  *os << e.harom;
}

std::string EsetNev(const testing::TestParamInfo<Eset>& i) {
  // The text, and the float's bits, as floats that round alike are written alike.
  char b[16];
  std::snprintf(b, sizeof b, " %08X",
                static_cast<unsigned>(std::bit_cast<std::uint32_t>(i.param.x)));
  return TesztNev(i.param.harom + std::string(b));
}

class SzamFormatum : public testing::TestWithParam<Eset> {};

TEST_P(SzamFormatum, BothExponentWidths) {
  const Eset& e = GetParam();
  EXPECT_EQ(Szoveg(e.x, 3), e.harom);
  EXPECT_EQ(Szoveg(e.x, 2), e.ketto);
}

INSTANTIATE_TEST_SUITE_P(
    Fix, SzamFormatum,
    testing::Values(Eset{17.25f, "17.25", "17.25"}, Eset{18.0f, "18", "18"}, Eset{0.0f, "0", "0"},
                    Eset{-0.0f, "-0", "-0"}, Eset{0.5f, "0.5", "0.5"}, Eset{0.1f, "0.1", "0.1"},
                    Eset{-1.25f, "-1.25", "-1.25"}, Eset{999999.0f, "999999", "999999"},
                    Eset{100000.0f, "100000", "100000"}, Eset{123456.7f, "123457", "123457"},
                    Eset{1e-4f, "0.0001", "0.0001"},
                    Eset{0.00012345678f, "0.000123457", "0.000123457"},
                    Eset{3.14159265f, "3.14159", "3.14159"}, Eset{123456.0f, "123456", "123456"}),
    EsetNev);

INSTANTIATE_TEST_SUITE_P(
    Kitevos, SzamFormatum,
    testing::Values(Eset{1e6f, "1e+006", "1e+06"}, Eset{2.5e6f, "2.5e+006", "2.5e+06"},
                    Eset{1e-5f, "1e-005", "1e-05"}, Eset{-2.5e-7f, "-2.5e-007", "-2.5e-07"},
                    Eset{1234567.0f, "1.23457e+006", "1.23457e+06"},
                    Eset{2097152.0f, "2.09715e+006", "2.09715e+06"},
                    Eset{16777216.0f, "1.67772e+007", "1.67772e+07"},
                    Eset{FLT_MAX, "3.40282e+038", "3.40282e+38"},
                    Eset{FLT_MIN, "1.17549e-038", "1.17549e-38"},
                    Eset{0x1p-149f, "1.4013e-045", "1.4013e-45"},
                    Eset{-0x1p-149f, "-1.4013e-045", "-1.4013e-45"},
                    Eset{1e-40f, "9.99995e-041", "9.99995e-41"}, Eset{1e30f, "1e+030", "1e+30"},
                    Eset{1e10f, "1e+010", "1e+10"}),
    EsetNev);

INSTANTIATE_TEST_SUITE_P(
    Kerekites, SzamFormatum,
    testing::Values(
        // exact ties: to the even sixth digit
        Eset{123456.5f, "123456", "123456"}, Eset{123457.5f, "123458", "123458"},
        Eset{999998.5f, "999998", "999998"},
        // rounding up into a new exponent: the notation follows the rounded value
        Eset{999999.5f, "1e+006", "1e+06"}, Eset{9999995.0f, "1e+007", "1e+07"},
        Eset{9.9999997e-5f, "0.0001", "0.0001"}, Eset{9.999994e-5f, "9.99999e-005", "9.99999e-05"},
        // the exact binary value decides, not a shorter decimal
        Eset{0.15f, "0.15", "0.15"}, Eset{1.0000005f, "1", "1"}, Eset{1.0000006f, "1", "1"},
        Eset{2.0000048f, "2", "2"}, Eset{2.0000052f, "2.00001", "2.00001"},
        Eset{std::bit_cast<float>(0x3F7FFFFFu), "1", "1"}),
    EsetNev);

TEST(SzamFormatumKulonleges, Infinities) {
  EXPECT_EQ(Szoveg(INFINITY, 3), "inf");
  EXPECT_EQ(Szoveg(-INFINITY, 2), "-inf");
}

// The format agrees with the C library's %.6g (exponent widened) on a fixed sample of every
// kind of float; the whole range is compared by the verify target.
TEST(SzamFormatumOsszevetes, AgreesWithPrintfOnSample) {
  std::mt19937 g(17);
  int elteres = 0;
  for (int i = 0; i < 300000; ++i) {
    const auto u = i < 100000 ? static_cast<std::uint32_t>(i) : static_cast<std::uint32_t>(g());
    const float x = std::bit_cast<float>(u);
    if (std::isnan(x)) continue;
    for (int jegyek : {2, 3}) {
      if (!FormatumEgyezik(x, jegyek) && ++elteres <= 5)
        ADD_FAILURE() << std::hex << u << ": " << Szoveg(x, jegyek) << " vs "
                      << ReferenciaFormaz(x, jegyek);
    }
  }
  EXPECT_EQ(elteres, 0);
}

// Both sides of every power of ten a float can reach, where the notation and the exponent
// change: the floats from 3 below 10^k to 20 above it, past where its seventh digit rounds
// (1.0000005 * 10^k, at most nine floats above it), and around the two six-digit roundings nearest
// it (9.999995 * 10^(k-1), which rounds up to 10^k, and 1.000005 * 10^k), so that rests just above
// and just below one half are met, at both exponent widths and with a minus.
TEST(SzamFormatumHatarok, BothSidesOfEveryPowerOfTen) {
  for (int k = -45; k <= 38; ++k) {
    for (const char* minta : {"1e%d", "9.999995e%d", "1.000005e%d"}) {
      char b[32];
      std::snprintf(b, sizeof b, minta, minta[0] == '9' ? k - 1 : k);
      float x = std::strtof(b, nullptr);
      for (int i = 0; i < 3; ++i) x = std::nextafter(x, 0.0f);
      const int lepesek = minta[1] == 'e' ? 24 : 7;
      for (int i = 0; i < lepesek; ++i, x = std::nextafter(x, INFINITY)) {
        if (!std::isfinite(x) || x == 0) continue;
        for (const int w : {2, 3}) {
          EXPECT_TRUE(FormatumEgyezik(x, w)) << b << " step " << i - 3 << ", width " << w;
          EXPECT_TRUE(FormatumEgyezik(-x, w)) << "-" << b << " step " << i - 3;
        }
      }
    }
  }
}

// Where the six digits are a rounding of a quotient: the floats nearest to halfway between two
// six-digit values (n + 1/2) * 10^(X - 5), exactly there where a float can be, and two on each
// side, for every X whose quotient a double holds (-5 to 15, x * 10^(5 - X) as a product and as
// a division), and a few past them.
TEST(SzamFormatumHatarok, HalfwayBetweenSixDigitsAtEveryExponentOfTheShortWays) {
  std::mt19937 g(29);
  for (int X = -8; X <= 18; ++X) {
    for (int i = 0; i < 400; ++i) {
      const auto n = static_cast<unsigned>(100000 + g() % 900000);
      char b[32];
      std::snprintf(b, sizeof b, "%u5e%d", n, X - 6);
      float x = std::strtof(b, nullptr);
      for (int j = 0; j < 2; ++j) x = std::nextafter(x, 0.0f);
      for (int j = 0; j < 5; ++j, x = std::nextafter(x, INFINITY)) {
        for (const int w : {2, 3}) {
          ASSERT_TRUE(FormatumEgyezik(x, w)) << b << " step " << j - 2 << ", width " << w;
          ASSERT_TRUE(FormatumEgyezik(-x, w)) << "-" << b << " step " << j - 2;
        }
      }
    }
  }
}

// Past the short ways each quotient is a double product by a rounded power of ten, and where it
// lies within 1e-8 of a half-integer the exact way decides: these are every float whose
// quotient does so (a search over every float, with strtod's powers of ten). Each, negated,
// and its neighbours, as printf writes them.
TEST(SzamFormatumHatarok, TheQuotientsNearestAHalfAsPrintfWritesThem) {
  const std::uint32_t bitek[] = {
      0x01E9FA95, 0x0269FA95, 0x0290C0B2, 0x04893092, 0x055190EB, 0x05D190EB, 0x09BDA3ED,
      0x0A3DA3ED, 0x0B0BD372, 0x0E9FC334, 0x0ED19A99, 0x1047B401, 0x117C050C, 0x147EB11A,
      0x162AECEC, 0x16AAECEC, 0x178031B1, 0x17D5A827, 0x1855A827, 0x1A8F8E43, 0x1B0F8E43,
      0x1B4EF331, 0x1C7F6A0F, 0x25200F88, 0x2590CC5D, 0x26C8136A, 0x2A7CE46F, 0x2FF1F4AE,
      0x31DB7516, 0x31E6B4E2, 0x336984D5, 0x5AAB0D71, 0x5CDE23CE, 0x5D251F53, 0x5E431D18,
      0x5FF3E45E, 0x6127EC64, 0x61A7EC64, 0x627BE296, 0x62D1E77D, 0x6351E77D, 0x6C76BCCF,
      0x6E65CA5B, 0x6EC1E2F9, 0x6EE5CA5B, 0x70A7DAD8, 0x7251D18E, 0x7261C023, 0x7312173A,
      0x77D09555, 0x78FE8434, 0x7AA6094E, 0x7CA7B58A, 0x7CA961C6, 0x7E79E413};
  for (const std::uint32_t b : bitek) {
    for (std::uint32_t u = b - 1; u <= b + 1; ++u) {
      const float x = std::bit_cast<float>(u);
      for (const int w : {2, 3}) {
        ASSERT_TRUE(FormatumEgyezik(x, w)) << std::hex << u << ", width " << w;
        ASSERT_TRUE(FormatumEgyezik(-x, w)) << "-" << std::hex << u;
      }
    }
  }
}

// Both ways of rounding a quotient to its six digits, as the C library's nearbyint rounds in
// the default mode: every half-integer from 0 to past 10^7 (the most a quotient can be), the
// doubles next to each, and the integers, where ties go to the even neighbour.
TEST(KozeliEgesz, TiesToEvenAsNearbyintOnEveryHalfUpToTenMillion) {
  struct Mod {
    const char* nev;
    std::uint32_t (*kerekit)(double);
  };
  const Mod modok[] = {
    {"by addition", KozeliEgeszOsszeadassal},
#if defined(__SSE2__)
    {"sse2", KozeliEgeszSse2},
#endif
    {"the format's", KozeliEgesz},
  };
  for (const Mod& m : modok) {
    for (std::uint32_t i = 0; i <= 20000002; ++i) {
      const double fel = i / 2.0;
      for (const double d : {std::nextafter(fel, 0.0), fel, std::nextafter(fel, 1e300)}) {
        const auto vart = static_cast<std::uint32_t>(std::nearbyint(d));
        if (m.kerekit(d) != vart) FAIL() << m.nev << ": " << d << " gives " << m.kerekit(d);
      }
    }
  }
}

}  // namespace

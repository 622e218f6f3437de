// How a score is read: the greedy grammar, exact rounding to float, and the range limits.
#include "Pontszam.h"
#include "PontszamAlak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Felezo.h"
#include "Nevek.h"
#include "Osszevetes.h"
#include "Parnazas.h"
#include "Tokengyar.h"
#include "Vedolap.h"

namespace {

struct Eset {
  std::string token;
  bool ok = false;
  float ertek = 0;        // when ok
  std::size_t hossz = 0;  // bytes taken, when ok
};

void PrintTo(const Eset& e, std::ostream* os) {
  KiirEscapelve(e.token, os);
}

std::string EsetNev(const testing::TestParamInfo<Eset>& i) {
  return TesztNev(i.param.token);
}

class PontszamOlvasas : public testing::TestWithParam<Eset> {};

TEST_P(PontszamOlvasas, ValueAndBytesTaken) {
  const Eset& e = GetParam();
  const std::string t = Parnazva(e.token);
  const Pontszam z = OlvasPontszam(t.data());
  ASSERT_EQ(z.vege != nullptr, e.ok);
  if (!e.ok) return;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(z.ertek), std::bit_cast<std::uint32_t>(e.ertek))
      << z.ertek << " instead of " << e.ertek;
  EXPECT_EQ(static_cast<std::size_t>(z.vege - t.data()), e.hossz);
}

// 2^-150, exactly half the smallest subnormal, and 3 * 2^-150, halfway between the two smallest
const std::string kFel =
    "7.0064923216240853546186479164495806564013097093825788587853414194489554134293"
    "0300743319094181060791015625";
const std::string kHaromFel =
    "2.101947696487225606385594374934874196920392912814773657635602425834"
    "686624028790902229957282543182373046875";

INSTANTIATE_TEST_SUITE_P(
    Nyelvtan, PontszamOlvasas,
    testing::Values(Eset{.token = "5.5", .ok = true, .ertek = 5.5f, .hossz = 3},
                    Eset{.token = "6.0", .ok = true, .ertek = 6.0f, .hossz = 3},
                    Eset{.token = "-3", .ok = true, .ertek = -3.0f, .hossz = 2},
                    Eset{.token = "+2", .ok = true, .ertek = 2.0f, .hossz = 2},
                    Eset{.token = ".5", .ok = true, .ertek = 0.5f, .hossz = 2},
                    Eset{.token = "5.", .ok = true, .ertek = 5.0f, .hossz = 2},
                    Eset{.token = "007.250", .ok = true, .ertek = 7.25f, .hossz = 7},
                    Eset{.token = "1e5", .ok = true, .ertek = 1e5f, .hossz = 3},
                    Eset{.token = "1E+2x", .ok = true, .ertek = 100.0f, .hossz = 4},
                    Eset{.token = "2.5e-1", .ok = true, .ertek = 0.25f, .hossz = 6},
                    Eset{.token = "0x10", .ok = true, .ertek = 0.0f, .hossz = 1},
                    // greedy: the number ends at the first byte that cannot continue it
                    Eset{.token = "1.2.3", .ok = true, .ertek = 1.2f, .hossz = 3},
                    Eset{.token = ".3", .ok = true, .ertek = 0.3f, .hossz = 2},
                    Eset{.token = "2.5-3", .ok = true, .ertek = 2.5f, .hossz = 3},
                    Eset{.token = "3abc", .ok = true, .ertek = 3.0f, .hossz = 1},
                    Eset{.token = "5,5", .ok = true, .ertek = 5.0f, .hossz = 1},
                    Eset{.token = "1e5.5", .ok = true, .ertek = 1e5f, .hossz = 3},
                    Eset{.token = "4\x80", .ok = true, .ertek = 4.0f, .hossz = 1},
                    Eset{.token = std::string("9\0", 2), .ok = true, .ertek = 9.0f, .hossz = 1},
                    // incomplete numbers fail as a whole
                    Eset{.token = "1e"}, Eset{.token = "2E+"}, Eset{.token = "1e-x"},
                    Eset{.token = "1ex"}, Eset{.token = ""}, Eset{.token = "x"}, Eset{.token = "-"},
                    Eset{.token = "+"}, Eset{.token = "."}, Eset{.token = "-."},
                    Eset{.token = "+-1"}, Eset{.token = ".e5"}, Eset{.token = "inf"},
                    Eset{.token = "nan"}, Eset{.token = ",5"}),
    EsetNev);

INSTANTIATE_TEST_SUITE_P(
    Tartomany, PontszamOlvasas,
    testing::Values(
        Eset{.token = "1e50"}, Eset{.token = "-1e50"}, Eset{.token = "1e99999999999999999999999"},
        Eset{.token = "3.4028235e38", .ok = true, .ertek = FLT_MAX, .hossz = 12},
        Eset{.token = "3.4028236e38"},
        // 2^128 - 2^103 is the halfway point to infinity: it and everything above overflow
        Eset{.token = "340282356779733661637539395458142568448"},
        Eset{.token = "340282356779733661637539395458142568447.999",
             .ok = true,
             .ertek = FLT_MAX,
             .hossz = 43},
        Eset{.token = "1e-46", .ok = true, .ertek = 0.0f, .hossz = 5},
        Eset{.token = "-1e-46", .ok = true, .ertek = -0.0f, .hossz = 6},
        Eset{.token = "1e-99999999999999999999999", .ok = true, .ertek = 0.0f, .hossz = 26},
        Eset{.token = "0e999999999", .ok = true, .ertek = 0.0f, .hossz = 11},
        Eset{.token = "-0", .ok = true, .ertek = -0.0f, .hossz = 2},
        Eset{.token = "1e-45", .ok = true, .ertek = 0x1p-149f, .hossz = 5},
        Eset{.token = "1.17549435e-38", .ok = true, .ertek = FLT_MIN, .hossz = 14},
        Eset{.token = "1.1754942e-38", .ok = true, .ertek = 0x0.fffffep-126f, .hossz = 13},
        // ties go to even, also far below the fast path's reach
        Eset{.token = kFel + "e-46", .ok = true, .ertek = 0.0f, .hossz = kFel.size() + 4},
        Eset{.token = kFel + "0000000001e-46",
             .ok = true,
             .ertek = 0x1p-149f,
             .hossz = kFel.size() + 14},
        Eset{.token = kFel.substr(0, kFel.size() - 1) + "49999e-46",
             .ok = true,
             .ertek = 0.0f,
             .hossz = kFel.size() + 8},
        Eset{.token = kHaromFel + "e-45",
             .ok = true,
             .ertek = 0x1p-148f,
             .hossz = kHaromFel.size() + 4},
        Eset{.token = "-" + kHaromFel + "e-45",
             .ok = true,
             .ertek = -0x1p-148f,
             .hossz = kHaromFel.size() + 5},
        Eset{.token = "16777217", .ok = true, .ertek = 16777216.0f, .hossz = 8},
        Eset{.token = "16777219", .ok = true, .ertek = 16777220.0f, .hossz = 8},
        Eset{.token = "16777217.000000000000000000000000000000000000000000000001",
             .ok = true,
             .ertek = 16777218.0f,
             .hossz = 57},
        Eset{.token = "1.000000059604644775390625", .ok = true, .ertek = 1.0f, .hossz = 26},
        Eset{.token = "1.000000059604644775390625" + std::string(500, '0') + "1",
             .ok = true,
             .ertek = 0x1.000002p0f,
             .hossz = 527},
        Eset{.token = "0." + std::string(300, '0') + "1e301",
             .ok = true,
             .ertek = 1.0f,
             .hossz = 307},
        Eset{.token = "1" + std::string(300, '0') + "e-300",
             .ok = true,
             .ertek = 1.0f,
             .hossz = 306},
        Eset{.token = "0.1", .ok = true, .ertek = 0.1f, .hossz = 3},
        Eset{.token = "123456789012345678901234567890",
             .ok = true,
             .ertek = 1.2345679e29f,
             .hossz = 30}),
    EsetNev);

// Where one way of converting hands over to another, each side of the seam, checked against
// strtof: the short path's seven digits and eight bytes, a fraction into the second and the
// third eight bytes (19 digits and 20), digits past the 19th only counted (a halfway point, and
// one nonzero digit past it at the end of a counted word or within one), the digits a 64-bit
// integer holds (19, and 20 at and above 2^64), the exact float operation's bounds (w at 2^24,
// exponents of 10 and 11), the double operation's (w at 2^53, exponents of 22 and 23; exact
// midpoints between two floats, and values off a midpoint by less than half a double, whose double
// is that midpoint), the one-product path's decimal exponents (-64 and -65, 38 and 39 for 19
// digits), the exact binary values it hands on (5^27 and 5^28 dividing w), the least normal float,
// and the overflow threshold. Each case is named for the seam it stands at.
struct Varrat {
  const char* nev;
  const char* token;
};

void PrintTo(const Varrat& v, std::ostream* os) {
  KiirEscapelve(v.token, os);
}

class PontszamVarratok : public testing::TestWithParam<Varrat> {};

TEST_P(PontszamVarratok, EachSideAgreesWithStrtof) {
  const std::string v = GetParam().token, t = Parnazva(v);
  std::string miert;
  EXPECT_TRUE(PontszamEgyezik(t.data(), t.data() + v.size(), &miert)) << v << ": " << miert;
}

const Varrat kVarratok[] = {
    {.nev = "ShortSevenDigits", .token = "1234567"},
    {.nev = "ShortEightDigitsHandOn", .token = "12345678"},
    {.nev = "ShortPointSecond", .token = "1.234567"},
    {.nev = "ShortPointThird", .token = "12.34567"},
    {.nev = "ShortEightDigitsAndPoint", .token = "1.2345678"},
    {.nev = "ShortPointSeventh", .token = "123456.7"},
    {.nev = "ShortPointLastOfTheWord", .token = "1234567."},
    {.nev = "ShortPointFirst", .token = ".1234567"},
    {.nev = "ShortSevenDigitsThenExponent", .token = "1234567e1"},
    {.nev = "ShortFullWordThenExponent", .token = "1.234567e1"},
    {.nev = "ShortCapitalNegativeExponent", .token = "12.34567E-1"},
    {.nev = "ShortExponentWithinTheWord", .token = "1.23456e1"},
    {.nev = "NineteenDigits", .token = "1234567890123456789"},
    {.nev = "NineteenNines", .token = "9999999999999999999"},
    {.nev = "TwoToThe64MinusOne", .token = "18446744073709551615"},
    {.nev = "TwoToThe64", .token = "18446744073709551616"},
    {.nev = "TwentyNines", .token = "99999999999999999999"},
    {.nev = "FractionIntoTheThirdWord19Digits", .token = "1.234567890123456789"},
    {.nev = "FractionIntoTheThirdWord20Digits", .token = "1.2345678901234567890"},
    {.nev = "LeadingZeroThen19Digits", .token = "0.1234567890123456789"},
    {.nev = "LeadingZerosFillTheDigits", .token = "0.00000000000000000001234567890123456789"},
    {.nev = "DoubleAsProgramsPrintIt", .token = "-2521.4520074802658"},
    {.nev = "OneAfterSeventeenZeros", .token = "0.000000000000000001"},
    {.nev = "HalfwayThenNonzeroEndingACountedWord", .token = "1.677721700000000000000000000001e7"},
    {.nev = "HalfwayThenNonzeroWithinACountedWord",
     .token = "1.67772170000000000000000000000001e7"},
    {.nev = "HalfwayWithOnlyZerosCounted", .token = "1.677721700000000000000000000000e7"},
    {.nev = "HalfwayToEvenThenNonzeroNegative", .token = "-1.677721900000000000000000000001e7"},
    {.nev = "DoubleWAtTwoToThe53Exponent22Down", .token = "9007199254740992e-22"},
    {.nev = "DoubleWAboveTwoToThe53Exponent22Down", .token = "9007199254740993e-22"},
    {.nev = "DoubleWAtTwoToThe53Exponent22Up", .token = "9007199254740992e22"},
    {.nev = "DoubleExponent22", .token = "1234567890123e22"},
    {.nev = "DoubleExponent23", .token = "1234567890123e23"},
    {.nev = "DoubleExponentMinus22", .token = "1234567890123e-22"},
    {.nev = "DoubleExponentMinus23", .token = "1234567890123e-23"},
    {.nev = "MidpointAboveTwoToThe24", .token = "16777217"},
    {.nev = "MidpointAboveTwoToThe24PlusTwo", .token = "16777219"},
    {.nev = "BelowAMidpointWhoseDoubleIsItSmall", .token = "1930959024321055e-20"},
    {.nev = "BelowAMidpointWhoseDoubleIsItNear8", .token = "8199134349822998e-15"},
    {.nev = "FloatWAtTwoToThe24Exponent10", .token = "16777216e10"},
    {.nev = "FloatWAboveTwoToThe24Exponent10", .token = "16777217e10"},
    {.nev = "FloatWAtTwoToThe24ExponentMinus10", .token = "16777216e-10"},
    {.nev = "FloatWAboveTwoToThe24ExponentMinus10", .token = "16777217e-10"},
    {.nev = "FloatWAtTwoToThe24Exponent11", .token = "16777216e11"},
    {.nev = "FloatWAtTwoToThe24ExponentMinus11", .token = "16777216e-11"},
    {.nev = "FloatOneExponent10", .token = "1e10"},
    {.nev = "FloatOneExponentMinus10", .token = "1e-10"},
    {.nev = "FloatOneExponent11", .token = "1e11"},
    {.nev = "FloatOneExponentMinus11", .token = "1e-11"},
    {.nev = "OneProductExponentMinus64", .token = "1234567890123456789e-64"},
    {.nev = "OneProductExponentMinus65", .token = "1234567890123456789e-65"},
    {.nev = "OneProductNineteenNinesMinus65", .token = "9999999999999999999e-65"},
    {.nev = "WideNineteenDigitsTimes10To19", .token = "1234567890123456789e19"},
    {.nev = "WideNineteenDigitsTimes10To20", .token = "1234567890123456789e20"},
    {.nev = "WideNearTheLargestFloat", .token = "3402823466385288598e20"},
    {.nev = "ExactBinaryFiveToThe27", .token = "7450580596923828125e-27"},
    {.nev = "ExactBinaryTwentyDigits", .token = "14901161193847656250e-28"},
    {.nev = "ExactBinaryWithAPoint", .token = "745058059692382812.5e-26"},
    {.nev = "BelowTheLeastNormal19Digits", .token = "1.1754942807573642917e-38"},
    {.nev = "JustBelowTheLeastNormal", .token = "1.17549428e-38"},
    {.nev = "TheLeastNormal", .token = "1.17549435e-38"},
    {.nev = "TheLeastNormalTenDigits", .token = "1.1754943508e-38"},
    {.nev = "BelowTheOverflowThreshold", .token = "3.4028235677973366e38"},
    {.nev = "AboveTheOverflowThreshold", .token = "3.4028235677973367e38"},
    {.nev = "OneBelowTheOverflowThresholdInteger",
     .token = "340282356779733661637539395458142568447"},
    {.nev = "AtTheOverflowThresholdInteger", .token = "340282356779733661637539395458142568448"},
    {.nev = "AboveHalfTheLeastSubnormal", .token = "7.0064923216240854e-46"},
    {.nev = "BelowHalfTheLeastSubnormal", .token = "7.0064923216240853e-46"},
    {.nev = "NearTheLeastSubnormal", .token = "1.4012984643248171e-45"},
};

INSTANTIATE_TEST_SUITE_P(Varratok, PontszamVarratok, testing::ValuesIn(kVarratok),
                         [](const testing::TestParamInfo<Varrat>& i) {
                           return std::string(i.param.nev);
                         });

// A score after a run of one shape: the shape, and what comes after its run.
struct Alakvaltas {
  std::string alak;
  std::string utana;
};

void PrintTo(const Alakvaltas& v, std::ostream* os) {
  KiirEscapelve(v.alak, os);
  *os << " then ";
  KiirEscapelve(v.utana, os);
}

// Each shape with the scores that come after its run.
std::vector<Alakvaltas> Alakvaltasok() {
  struct Sorozat {
    std::string alak;
    std::vector<std::string> utana;
  };
  const Sorozat kSorozatok[] = {
      {"7.25", {"9.99",  "0.00",   "7-25",  "7+25",   "7/25",  "7:25",     "7.255",
                "7.2",   "7.25e1", "7.25E", "7.25.5", "7.25x", "7.25\x80", std::string("7.25\x01"),
                "-7.25", "+7.25",  "7,25",  "72.5",   ".725",  "725."}},
      {"10", {"99", "10.", "10.5", "100", "1", "1e1", "10e", "-10", "1.0", ".10"}},
      {"1234.567", {"9999.999", "1234.5678", "1234.567e1", "1234.56", "12345.67", "1234.567."}},
      {"1234567", {"7654321", "12345678", "1234567.", "123456.7", "123456", "1234567e0"}},
      {".5", {".0", ".55", "5.", ".5e1", "-.5", "..5"}},
      {"5.", {"0.", "5.5", "55.", "5.e1", "5..", "-5."}},
      // Exponent shapes: the letter and the sign as they vary, the bytes beside each sign, and
      // values the quick ways do not round (out of range, subnormal, zero).
      {"3.141593e+05",
       {"9.999999e-09",     "3.141593E+05",  "3.141593e-05",  "3.141593e*05",  "3.141593e,05",
        "3.141593e)05",     "3.141593e/05",  "3.141593e.05",  "3.141593d+05",  "3.141593f+05",
        "3.141593e+5",      "3.141593e+055", "3.141593e+05.", "3.141593e+05e", "3.141593e+0x",
        "3.1415930e+05",    "3.14159e+05",   "31.41593e+05",  "-3.141593e+05", "+3.141593e+05",
        "3.141593e+05\x80", "3.141593,e+05", "9.999999e+38",  "3.402824e+38",  "1.000000e-50",
        "0.000000e+00",     "0.000000e-99",  "1.401298e-45",  "7.006492e-46",  "1.175494e-38"}},
      {"1.23456789e-41",
       {"9.99999999e-39", "1.23456789E+41", "1.23456789e-4", "1.234567891e-41", "1.2345678e-41",
        "1.23456789e-4x", "1.23456789e+38", "1.40129846e-45", "7.00649232e-46", "0.00000000e+00"}},
      {"1.234567e+005",
       {"1.234567e-045", "1.234567E+038", "1.234567e+039", "1.234567e+05", "1.234567e+0050",
        "1.234567e+00"}},
      {"1.234567890E-10",
       {"9.876543210e+10", "1.234567890E-1", "1.234567890E-100", "1.23456789E-10"}},
      {"1.2345678e-07", {"1.2345678e+07", "1.2345678e-7", "1.23456789e-07"}},
  };
  std::vector<Alakvaltas> v;
  for (const Sorozat& s : kSorozatok) {
    for (const std::string& u : s.utana) v.push_back({s.alak, u});
  }
  return v;
}

// Scores read one after another, as the line reader reads them, each with the shape the ones
// before it left: a run of one shape, long enough for that shape to be tried, then a score that
// has the shape or only looks like it (a byte changed, a digit more or less, a sign, an
// exponent, a byte after it that continues it or not), then the shape again. Every read agrees
// with strtof, and one score of another shape leaves the shape tried.
class PontszamAlakja : public testing::TestWithParam<Alakvaltas> {};

TEST_P(PontszamAlakja, AfterARunOfOneShapeEveryScoreAgreesWithStrtof) {
  const Alakvaltas& v = GetParam();
  PontszamAlak alak;
  auto olvas = [&alak](const std::string& token) {
    const std::string t = Parnazva(token);
    std::string miert;
    EXPECT_TRUE(PontszamEgyezik(t.data(), t.data() + token.size(), &miert, &alak))
        << '"' << token << "\": " << miert;
  };
  for (int i = 0; i <= PontszamAlak::kProba; ++i) olvas(v.alak);  // the last one by the shape
  EXPECT_TRUE(alak.Probal()) << v.alak << " is not tried";
  EXPECT_EQ(alak.Kitevos(), v.alak.find_first_of("eE") != std::string::npos) << v.alak;
  olvas(v.utana);
  olvas(v.alak);
  EXPECT_TRUE(alak.Probal()) << "one " << v.utana << " ends the run of " << v.alak;
}

INSTANTIATE_TEST_SUITE_P(Alakvaltasok, PontszamAlakja, testing::ValuesIn(Alakvaltasok()),
                         [](const testing::TestParamInfo<Alakvaltas>& i) {
                           return TesztNev(i.param.alak + " then " + i.param.utana);
                         });

// Every token the generator makes, read like strtof reads the same greedy token: same success,
// same bits (sign of zero included) and the same bytes taken; also with the shape of the token
// before it, as the line reader reads the scores of a line.
TEST(PontszamOsszevetes, AgreesWithStrtofOnAdversarialTokens) {
  Tokengyar gyar(20261220);
  PontszamAlak alak;
  int elteres = 0;
  for (int i = 0; i < 100000; ++i) {
    const std::string token = gyar.Kovetkezo(), t = Parnazva(token);
    std::string miert;
    if (!PontszamEgyezik(t.data(), t.data() + token.size(), &miert, &alak) && ++elteres <= 5)
      ADD_FAILURE() << "token \"" << token << "\": " << miert;
  }
  EXPECT_EQ(elteres, 0);
}

// The bytes just outside each character class, at every place of the grammar: after a sign,
// after digits, at and after the point, after the exponent letter, after its sign and after its
// digits. Each reads as strtof reads the same greedy token: "1e:" is the incomplete 1e, "1e5:"
// is 1e5 and stops at the colon.
TEST(PontszamHatarok, TheBytesJustOutsideEachClassAtEveryPlace) {
  const char* const elejek[] = {"",
                                "+",
                                "-",
                                "1",
                                "12",
                                "1.",
                                ".",
                                ".5",
                                "1.5",
                                "1e",
                                "1E",
                                "1e+",
                                "1E-",
                                "1e5",
                                "1.5e-3",
                                "-.5E+2",
                                "00000000000000000001",
                                "1234567.",
                                "12345678"};
  const char kovetok[] = {'/', ':', '.', '+',  '-', 'e',    'E',    'd',   'D',
                          '0', '9', ' ', '\0', ',', '\x7F', '\x80', '\xFF'};
  for (const char* e : elejek) {
    for (const char k : kovetok) {
      for (const char* utana : {"", "1", "5 7"}) {
        const std::string t = std::string(e) + k + utana;
        const std::string p = Parnazva(t);
        std::string miert;
        EXPECT_TRUE(PontszamEgyezik(p.data(), p.data() + t.size(), &miert))
            << testing::PrintToString(t) << ": " << miert;
      }
    }
  }
}

// Long runs of zeros: before the first nonzero digit of the integer part (19 and more, past what
// the reader keeps of a number's digits), before the fraction's digits, and in the exponent.
TEST(PontszamHatarok, LongRunsOfZeros) {
  for (int n = 15; n <= 45; ++n) {
    const std::string z(static_cast<std::size_t>(n), '0');
    for (const std::string& t :
         {z + "1.5", z + "1", "-" + z + "123.25", "0." + z + "15", "." + z + "1e" + z + "5",
          z + "." + z + "2", "1." + z + "1", "1" + z + ".5", "1" + z + "e-" + z + "30"}) {
      const std::string p = Parnazva(t);
      std::string miert;
      EXPECT_TRUE(PontszamEgyezik(p.data(), p.data() + t.size(), &miert)) << t << ": " << miert;
    }
  }
}

// A minus reads as the negative of the same token, bit for bit, wherever the value lands: in
// every range, at ties, in the subnormals and at their tie with zero (half the least subnormal,
// written out in full), and beyond the range, where both fail.
TEST(PontszamElojel, AMinusReadsAsTheNegativeBitForBit) {
  std::vector<std::string> tokenek = {"5.5",
                                      "0",
                                      "0.0",
                                      "1e-46",
                                      "1e-45",
                                      "1e39",
                                      "3.4028235e38",
                                      "3.40282357e38",
                                      kFel + "e-46",
                                      kHaromFel + "e-45",
                                      "1.17549435e-38",
                                      "16777217",
                                      "9007199254740993",
                                      "0.1"};
  Tokengyar g(20261220);
  for (int i = 0; i < 20000; ++i) {
    std::string t = g.Kovetkezo();
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.erase(0, 1);
    tokenek.push_back(t);
  }
  for (const std::string& t : tokenek) {
    const std::string p = Parnazva(t), n = Parnazva("-" + t);
    const Pontszam a = OlvasPontszam(p.data()), b = OlvasPontszam(n.data());
    ASSERT_EQ(a.vege != nullptr, b.vege != nullptr) << t;
    if (a.vege == nullptr) continue;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(b.ertek),
              std::bit_cast<std::uint32_t>(a.ertek) ^ 0x80000000u)
        << t;
    EXPECT_EQ(b.vege - n.data(), a.vege - p.data() + 1) << t;
  }
}

// Each way of converting at its exact bound and one past it, at values within a unit of a
// float's midpoint, where a way used past its bound rounds twice: w up to 2^24 with |q| up to 10
// (one float operation), and the double product past it: w at 2^53, where its factor stops being
// exact, q past 22, where 10^q does, 19 digits over every power it takes (a unit of w is then
// well within the product's error, so each of these is in doubt), the largest float, and the
// subnormals. For each, w * 10^q is made to lie within one unit of w of the midpoint above a
// random float, and w - 1, w and w + 1 are read.
TEST(PontszamHatarok, EachWayAtItsBoundNearAMidpoint) {
  std::mt19937_64 g(20261220);
  struct Hatar {
    const char* nev;          // the way and its bound
    long double also, felso;  // w from this range
    int qAlso, qFelso;
  };
  const Hatar hatarok[] = {
      {.nev = "float, w at 2^24",
       .also = 16777210.0L,
       .felso = 16777222.0L,
       .qAlso = -12,
       .qFelso = 12},
      {.nev = "double product, w at 2^53, its last exact factor",
       .also = 9007199254740980.0L,
       .felso = 9007199254741010.0L,
       .qAlso = -24,
       .qFelso = 24},
      {.nev = "double product, w at 2^54, rounded",
       .also = 18014398509481950.0L,
       .felso = 18014398509482000.0L,
       .qAlso = -24,
       .qFelso = 24},
      {.nev = "double product, q past 22, 10^q rounded",
       .also = 1000000000000000.0L,
       .felso = 3000000000000000.0L,
       .qAlso = 20,
       .qFelso = 24},
      {.nev = "double product, 19 digits",
       .also = 9999999999999999990.0L,
       .felso = 10000000000000000000.0L,
       .qAlso = -66,
       .qFelso = 20},
      {.nev = "double product, 19 digits at the largest float",
       .also = 3300000000000000000.0L,
       .felso = 3410000000000000000.0L,
       .qAlso = 19,
       .qFelso = 20},
      {.nev = "double product, 9 digits among the subnormals",
       .also = 100000000.0L,
       .felso = 999999999.0L,
       .qAlso = -54,
       .qFelso = -37},
  };
  int db = 0;
  for (const Hatar& h : hatarok) {
    for (int q = h.qAlso; q <= h.qFelso; ++q) {
      for (int i = 0; i < 60; ++i) {
        // A float near w * 10^q for w in the range; the midpoint above it, as w at this q.
        const long double hely =
            h.also + (h.felso - h.also) * static_cast<long double>(g() % 1000) / 1000;
        const long double w = FelezoW(hely, q);
        if (w == 0) continue;
        for (const long double d : {-1.0L, 0.0L, 1.0L}) {
          char b[64];
          std::snprintf(b, sizeof b, "%.0Lfe%d", w + d, q);
          const std::string t = b;
          const std::string p = Parnazva(t);
          std::string miert;
          EXPECT_TRUE(PontszamEgyezik(p.data(), p.data() + t.size(), &miert))
              << h.nev << ": " << t << ": " << miert;
          ++db;
        }
      }
    }
  }
  EXPECT_GT(db, 10000);
}

// The conversions of four and eight digits at once give the number the digits spell, the first
// in the lowest byte: every four digits, and eight at random.
TEST(Jegyek, FourAndEightDigitsSpellTheirNumber) {
  for (std::uint32_t n = 0; n < 10000; ++n) {
    std::uint32_t y = 0;
    for (std::uint32_t m = n, i = 4; i-- > 0; m /= 10) y |= (m % 10) << (8 * i);
    ASSERT_EQ(NegyJegy(y), n);
  }
  std::mt19937_64 g(8);
  for (int k = 0; k < 100000; ++k) {
    const std::uint64_t n = g() % 100000000;
    std::uint64_t y = 0;
    for (std::uint64_t m = n, i = 8; i-- > 0; m /= 10) y |= (m % 10) << (8 * i);
    ASSERT_EQ(NyolcJegy(y), n);
  }
}

// Fractions written out without an exponent, as programs print floats and doubles, at a float's
// midpoint: random floats from 2^-20 to 2^24, the midpoint above each written with 8 to 19
// digits in all (leading zeros counted), each rounded to its last digit and one unit either side
// of it; then with 24, 30 and 40 digits, and exactly, in full and with a 1 after it. With 17
// digits and more, the text lies within the double product's error of the midpoint, so that
// each of those is in doubt there; past 19, the digits left out decide, and below 1, leading
// zeros take some of the 19 the reader keeps.
TEST(PontszamHatarok, FractionsWithoutAnExponentAtAMidpoint) {
  std::mt19937 g(20270105);
  int db = 0;
  auto olvas = [&db](const std::string& t) {
    const std::string p = Parnazva(t);
    std::string miert;
    ++db;
    return PontszamEgyezik(p.data(), p.data() + t.size(), &miert) ? std::string()
                                                                  : t + ": " + miert;
  };
  for (int i = 0; i < 20000; ++i) {
    const float f = std::ldexp(1.0f + static_cast<float>(g() % (1 << 23)) / (1 << 23),
                               static_cast<int>(g() % 44) - 20);  // 2^-20 to 2^24
    const long double felezo =
        (static_cast<long double>(f) + static_cast<long double>(std::nextafter(f, INFINITY))) / 2;
    const int egesz = felezo < 1 ? 1 : static_cast<int>(std::floor(std::log10(felezo))) + 1;
    char b[96];
    for (int jegyek = std::max(8, egesz + 1); jegyek <= 19; ++jegyek) {
      const int tizedes = jegyek - egesz;
      const long double egyseg = std::pow(10.0L, static_cast<long double>(-tizedes));
      for (const int d : {-1, 0, 1}) {
        std::snprintf(b, sizeof b, "%.*Lf", tizedes, felezo + d * egyseg);
        const std::string hiba = olvas(b);
        ASSERT_TRUE(hiba.empty()) << hiba;
      }
    }
    for (const int jegyek : {24, 30, 40}) {
      std::snprintf(b, sizeof b, "%.*Lf", jegyek - egesz, felezo);
      const std::string hiba = olvas(b);
      ASSERT_TRUE(hiba.empty()) << hiba;
    }
    std::snprintf(b, sizeof b, "%.60Lf", felezo);  // every digit of the midpoint, and zeros
    std::string pontosan = b;
    pontosan.erase(pontosan.find_last_not_of('0') + 1);
    for (const std::string& t : {pontosan, pontosan + "1"}) {
      const std::string hiba = olvas(t);
      ASSERT_TRUE(hiba.empty()) << hiba;
    }
  }
  EXPECT_GT(db, 300000);
}

// Every token read with no more readable bytes after it than the reader is promised: a byte that
// cannot continue a number, then kPontszamTartalek bytes, then a page that cannot be read. Each
// read every way: on its own, with the shape of the scores before it, with an exponent shape
// tried, and past a sign without a branch; a read past what is promised faults. The shape
// predictor is promised kAlakOlvasas bytes from the token's start, if that is more. The first
// tokens start with the byte that ends them, where a read starts at its furthest.
TEST(PontszamTartalek, NoReadPastTheBytesPromised) {
  Vedolap v;
  Tokengyar g(20261220);
  PontszamAlak alak, kitevos;
  const std::string minta = Parnazva("1.250000e-05");
  for (int i = 0; i < PontszamAlak::kProba; ++i) OlvasPontszam(minta.data(), kitevos);
  ASSERT_TRUE(kitevos.Kitevos());
  // Where a read ends, from the token's start: -1 when it fails.
  auto hossz = [](Pontszam z, const char* p) { return z.vege == nullptr ? -1 : z.vege - p; };
  const std::string elsok[] = {"", "x", "+", "-", ".", "e", "-.", "+e"};
  for (int i = 0; i < 200000; ++i) {
    const std::string t = i < static_cast<int>(std::size(elsok)) ? elsok[i] : g.Kovetkezo();
    const char* p = v.Elhelyez(t + '\n' + std::string(kPontszamTartalek, '\0'));
    const auto a = hossz(OlvasPontszam(p), p);
    ASSERT_EQ(a, hossz(OlvasElojeles(p), p)) << t;
    ASSERT_LE(a, static_cast<std::ptrdiff_t>(t.size())) << t;
    p = v.Elhelyez(Parnazva(t));
    ASSERT_EQ(a, hossz(OlvasPontszam(p, alak), p)) << t;
    PontszamAlak k = kitevos;
    ASSERT_EQ(a, hossz(OlvasPontszam(p, k), p)) << t;
  }
}

}  // namespace

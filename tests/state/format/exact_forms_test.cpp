#include "state/format/exact_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace numeryx {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr FormatOptions kFloat{};

TEST(DoubleToFraction, LowestTermsWithSignOnNumerator) {
  struct Case {
    double x;
    std::int64_t n;
    std::int64_t d;
  };
  const Case cases[] = {
      {0.75, 3, 4},
      {-0.75, -3, 4},
      {0, 0, 1},
      {1.0 / 3 + 1.0 / 4, 7, 12},
      {3.5, 7, 2},
      {0.1, 1, 10},
      {kPi, 104348, 33215},
      {5, 5, 1},
      {1.0 / 999999, 1, 999999},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
      {HUGE_VAL, 0, 0},
      {1e300, 0, 0},
      // No fraction with a denominator up to 10^6 is close: the best convergent stays.
      {3.0 / 2000002, 1, 666667},
  };
  for (const Case& c : cases) {
    const Fraction f = doubleToFraction(c.x);
    EXPECT_EQ(f.numerator, c.n) << c.x;
    EXPECT_EQ(f.denominator, c.d) << c.x;
  }
}

TEST(GcdInt, EuclidOnMagnitudes) {
  EXPECT_EQ(gcdInt(-12, 18), 6);
  EXPECT_EQ(gcdInt(7, 0), 7);
  EXPECT_EQ(gcdInt(0, 0), 0);
  EXPECT_EQ(gcdInt(std::numeric_limits<std::int64_t>::min(), 6), 2);
}

TEST(ExactFractionToken, OnlyFractionsThatAreExact) {
  EXPECT_EQ(exactFractionToken(7.0 / 12), u"frac(7,12)");
  EXPECT_EQ(exactFractionToken(-1.0 / 3), u"frac(-1,3)");
  EXPECT_EQ(exactFractionToken(123456.0 / 999983), u"frac(123456,999983)");
  EXPECT_EQ(exactFractionToken(0.5), u"frac(1,2)");
  EXPECT_EQ(exactFractionToken(2), std::nullopt);
  // Small values are compared relatively, so near fractions with other denominators do not pass.
  EXPECT_EQ(exactFractionToken(3.0 / 2000002), std::nullopt);
  EXPECT_EQ(exactFractionToken(1.0 / 1000001), std::nullopt);
  EXPECT_EQ(exactFractionToken(1e-9), std::nullopt);
  EXPECT_EQ(exactFractionToken(std::sqrt(2.0)), std::nullopt);
  EXPECT_EQ(exactFractionToken(std::sqrt(0.5)), std::nullopt);
  EXPECT_EQ(exactFractionToken(std::nan("")), std::nullopt);
}

TEST(ExactPiToken, MultiplesWithSmallDenominators) {
  EXPECT_EQ(exactPiToken(kPi), u"π");
  EXPECT_EQ(exactPiToken(-kPi), u"-π");
  EXPECT_EQ(exactPiToken(2 * kPi), u"2π");
  EXPECT_EQ(exactPiToken(kPi / 2), u"frac(π,2)");
  EXPECT_EQ(exactPiToken(3 * kPi / 4), u"frac(3π,4)");
  EXPECT_EQ(exactPiToken(-kPi / 6), u"frac(-π,6)");
  EXPECT_EQ(exactPiToken(1001 * kPi), std::nullopt);
  EXPECT_EQ(exactPiToken(kPi / 101), std::nullopt);
  EXPECT_EQ(exactPiToken(0), std::nullopt);
  EXPECT_EQ(exactPiToken(1.2246467991473532e-16), std::nullopt);  // sin(π) in radians
}

TEST(SimplifyRoot, SquareFreeRest) {
  const auto twelve = simplifyRoot(12);
  ASSERT_TRUE(twelve);
  EXPECT_EQ(twelve->k, 2);
  EXPECT_EQ(twelve->m, 3);
  const auto big = simplifyRoot(0x1p40 - 4);  // 4·(2^38 − 1)
  ASSERT_TRUE(big);
  EXPECT_EQ(big->k, 2);
  EXPECT_TRUE(simplifyRoot(7.00000001));
  for (double v : {16.0, 1.0, 0.0, -8.0, 7.01, 0x1p41, std::nan("")}) {
    EXPECT_FALSE(simplifyRoot(v)) << v;
  }
}

TEST(ExactSqrtToken, RootsAndReciprocalRoots) {
  EXPECT_EQ(exactSqrtToken(std::sqrt(8.0)), u"2√(2)");
  EXPECT_EQ(exactSqrtToken(std::sqrt(2.0)), u"√(2)");
  EXPECT_EQ(exactSqrtToken(-std::sqrt(12.0)), u"-2√(3)");
  EXPECT_EQ(exactSqrtToken(1 / std::sqrt(2.0)), u"frac(√(2),2)");
  EXPECT_EQ(exactSqrtToken(-1 / std::sqrt(3.0)), u"frac(-√(3),3)");
  EXPECT_EQ(exactSqrtToken(1 / (2 * std::sqrt(2.0))), std::nullopt);
  EXPECT_EQ(exactSqrtToken(3), std::nullopt);
  EXPECT_EQ(exactSqrtToken(1e-300), std::nullopt);
}

TEST(DetectExactForm, ChoosesTheFormTheInputAsksFor) {
  struct Case {
    const char16_t* input;
    const char16_t* text;
    double x;
    std::optional<std::u16string> expected;
  };
  const Case cases[] = {
      {u"frac(1,3)+frac(1,4)", u"((1)/(3))+((1)/(4))", 1.0 / 3 + 1.0 / 4, u"frac(7,12)"},
      {u"mfrac(1,1,2)", u"((1)+(1)/(2))", 1.5, u"frac(3,2)"},
      {u"frac(6,3)", u"((6)/(3))", 2, std::nullopt},
      {u"frac(3,2000002)", u"((3)/(2000002))", 3.0 / 2000002, std::nullopt},
      {u"π÷2", u"pi/2", kPi / 2, u"frac(π,2)"},
      {u"2π", u"2*pi", 2 * kPi, u"2π"},
      {u"sin(π)", u"sin(pi)", 1.2246467991473532e-16, std::nullopt},
      {u"√(8)", u"sqrt(8)", std::sqrt(8.0), u"2√(2)"},
      {u"1÷√(2)", u"1/sqrt(2)", 1 / std::sqrt(2.0), u"frac(√(2),2)"},
      {u"1÷(2√(2))", u"1/(2*sqrt(2))", 1 / (2 * std::sqrt(2.0)), std::nullopt},
      {u"1÷3", u"1/3", 1.0 / 3, std::nullopt},
      // π and roots take precedence over the fraction template.
      {u"frac(π,3)", u"((pi)/(3))", kPi / 3, u"frac(π,3)"},
      {u"frac(1,√(2))", u"((1)/(sqrt(2)))", 1 / std::sqrt(2.0), u"frac(√(2),2)"},
      {u"frac(1,3)", u"((1)/(3))", HUGE_VAL, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(detectExactForm(c.input, c.text, c.x), c.expected) << c.x;
}

TEST(Toggles, ExactDecimalGoesBackAndForth) {
  ResultState state{u"frac(7,12)", u"frac(7,12)", false};
  auto next = toggleExactDecimal(state, 7.0 / 12, kFloat);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->result, u"0.5833333333");
  EXPECT_EQ(next->exactForm, u"frac(7,12)");
  next = toggleExactDecimal(*next, 7.0 / 12, kFloat);
  EXPECT_EQ(next->result, u"frac(7,12)");

  const ResultState mixed{u"3.5", u"mfrac(3,1,2)", false};
  EXPECT_TRUE(toggleExactDecimal(mixed, 3.5, kFloat)->showMixed);
}

TEST(Toggles, ExactDecimalWithoutFormOffersConstantsAndFractions) {
  struct Case {
    double ans;
    const char16_t* result;
    std::optional<std::u16string> exactForm;
  };
  const Case cases[] = {
      {std::numbers::e, u"e", u"e"},
      {kPi, u"π", u"π"},
      {0.5, u"frac(1,2)", u"frac(1,2)"},
      {4, u"4", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto next = toggleExactDecimal({u"x", std::nullopt, true}, c.ans, kFloat);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->result, c.result);
    EXPECT_EQ(next->exactForm, c.exactForm);
  }
}

TEST(Toggles, FracDecShowsTheBestFraction) {
  auto next = toggleFracDec({u"0.1", std::nullopt, false}, 0.1, kFloat);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->result, u"frac(1,10)");
  next = toggleFracDec(*next, 0.1, kFloat);
  EXPECT_EQ(next->result, u"0.1");
  EXPECT_EQ(next->exactForm, std::nullopt);
  EXPECT_EQ(toggleFracDec({u"3.141592654", u"π", false}, kPi, kFloat)->result,
            u"frac(104348,33215)");
}

TEST(Toggles, FracMixedSplitsTheWholePart) {
  auto next = toggleFracMixed({u"frac(7,2)", u"frac(7,2)", false}, 3.5);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->result, u"mfrac(3,1,2)");
  EXPECT_EQ(next->exactForm, u"frac(7,2)");
  next = toggleFracMixed(*next, 3.5);
  EXPECT_EQ(next->result, u"frac(7,2)");
  EXPECT_EQ(toggleFracMixed({u"", std::nullopt, false}, -3.5)->result, u"mfrac(-3,1,2)");
  EXPECT_EQ(toggleFracMixed({u"", std::nullopt, false}, 0.5)->result, u"frac(1,2)");
  EXPECT_FALSE(toggleFracMixed({u"2", std::nullopt, false}, 2));
}

TEST(Toggles, NothingHappensAfterAFailure) {
  const ResultState failed{u"Fehler", std::nullopt, false};
  EXPECT_FALSE(toggleExactDecimal(failed, 0.5, kFloat));
  EXPECT_FALSE(toggleFracDec(failed, 0.5, kFloat));
  EXPECT_FALSE(toggleFracDec({u"", std::nullopt, false}, 0.5, kFloat));
  EXPECT_FALSE(toggleFracMixed(failed, 0.5));
  EXPECT_FALSE(toggleExactDecimal({u"1", std::nullopt, false}, HUGE_VAL, kFloat));
}

}  // namespace
}  // namespace numeryx

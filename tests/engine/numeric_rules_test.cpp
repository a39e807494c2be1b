/*
 * Pins down the edge cases of the engine's number rules: factorials, conversion to integers,
 * powers and sums that cancel. Results are mostly compared exactly, because the rules are about
 * single bits, signs of zero, NaN and infinities. Refused arguments are checked through the
 * failure they raise.
 */
#include "engine/numeric_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/calc_error.h"
#include "engine_test_support.h"

namespace numeryx {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(NumericRules, Factorial) {
  EXPECT_EQ(factorial(0), 1);
  EXPECT_EQ(factorial(1), 1);
  EXPECT_EQ(factorial(10), 3628800);
  // Compared as a ratio, since neighbouring doubles near 7e306 lie far too wide apart for an
  // absolute tolerance. 170 is the largest argument whose factorial fits a double.
  EXPECT_NEAR(factorial(170) / 7.257415615307994e306, 1, 1e-15);
  for (double bad : {-1.0, 2.5, kNaN, -kInf}) {
    EXPECT_EQ(testing::failureOf([&] { factorial(bad); }), u"Fakultaet nur fuer ganze Zahlen >= 0")
        << bad;
  }
  for (double big : {171.0, kInf}) {
    EXPECT_EQ(testing::failureOf([&] { factorial(big); }), u"Wert zu gross") << big;
  }
}

// 4294967301 is 2^32 + 5 and keeps 5. Halves round away from zero. Values beyond 64 bits fit
// saturation first: the largest int64 has low bits all ones, giving -1 for 1e30, and the smallest
// has all zeros, giving 0.
TEST(NumericRules, ToInt32KeepsTheLowBitsOfTheRoundedValue) {
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {4294967301.0, 5},
      {2147483648.0, -2147483648},
      {-1.5, -2},
      {1.5, 2},
      {-2147483649.0, 2147483647},
      {1e30, -1},
      {-1e30, 0},
      {2.4, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(toInt32(c.value), c.expected) << c.value;
  EXPECT_THROW(toInt32(kNaN), EvalError);
  EXPECT_THROW(toInt32(kInf), EvalError);
}

TEST(NumericRules, IntegerArgumentsSaturate) {
  EXPECT_EQ(roundToInt64(2.5), 3);
  EXPECT_EQ(roundToInt64(-2.5), -3);
  EXPECT_EQ(truncateToInt64(-2.7), -2);
  EXPECT_EQ(roundToInt64(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(truncateToInt64(-1e300), std::numeric_limits<std::int64_t>::min());
  EXPECT_THROW(roundToInt64(kNaN), EvalError);
}

TEST(NumericRules, PowerRule) {
  EXPECT_EQ(power(kNaN, 0), 1);
  EXPECT_TRUE(std::isnan(power(kNaN, 1)) && power(-3, 1) == -3);
  // Exact equality demands the result of repeated multiplication, down to the last bit.
  EXPECT_EQ(power(0.1, 2), 0.1 * 0.1);
  EXPECT_EQ(power(0.1, 3), 0.1 * 0.1 * 0.1);
  EXPECT_EQ(power(1, kNaN), 1);
  EXPECT_TRUE(std::isnan(power(2, kNaN)));
  EXPECT_EQ(power(2, 0.5), std::sqrt(2.0));
  EXPECT_EQ(power(-0.0, 0.5), 0);
  // -0.0 == 0 holds, so the comparison above cannot see the sign.
  EXPECT_FALSE(std::signbit(power(-0.0, 0.5)));
  EXPECT_TRUE(std::isnan(power(-4, 0.5)));
  // The result of std::pow; std::sqrt would give NaN here.
  EXPECT_EQ(power(-kInf, 0.5), kInf);
  EXPECT_TRUE(std::isnan(power(-8, 1.0 / 3)));
  EXPECT_EQ(power(2, -1), 0.5);
}

// A sum that cancels to the rounding of its operands is 0; a real difference, however small,
// stays.
TEST(NumericRules, SumsThatCancelToNoiseAreZero) {
  // Noise is judged relative to the operands: 1 - 0.9 - 0.1 leaves about -2.8e-17 and becomes 0,
  // while 1.6e-19 - 1.5e-19 is smaller still but remains.
  const struct {
    double a;
    double b;
    double expected;
  } cases[] = {
      {1 - 0.9, -0.1, 0},
      {0.1 + 0.2, -0.3, 0},
      {std::sqrt(2.0) * std::sqrt(2.0), -2, 0},
      // Whole numbers add exactly: what is left is a value, however small beside them.
      {1e15 + 1, -1e15, 1},
      {1, -1, 0},
      {1.6e-19, 0, 1.6e-19},
      {1.6e-19, -1.5e-19, 1.6e-19 - 1.5e-19},
      {1 + 1e-11, -1, (1 + 1e-11) - 1},
      {-2, 0.5, -1.5},
      {1e300, 1e300, 2e300},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sumWithoutNoise(c.a, c.b), c.expected) << c.a << " + " << c.b;
  }
  // The leftover is negative here, yet the zero must be positive.
  EXPECT_FALSE(std::signbit(sumWithoutNoise(1 - 0.9, -0.1)));
  EXPECT_TRUE(std::isnan(sumWithoutNoise(kInf, -kInf)));
  EXPECT_EQ(sumWithoutNoise(kInf, -1e308), kInf);
}

}  // namespace
}  // namespace numeryx

#include "engine/decimal_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace numeryx {
namespace {

struct RoundingCase {
  double value;
  std::int64_t decimals;
  double expected;
};

TEST(DecimalRoundingTest, RoundsTheShownDecimalsHalfAwayFromZero) {
  constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMinCount = std::numeric_limits<std::int64_t>::min();
  const RoundingCase cases[] = {
      // Stored just below the half, shown as the half.
      {1.005, 2, 1.01},
      {2.675, 2, 2.68},
      {2.55, 1, 2.6},
      {-1.005, 2, -1.01},
      {0.1 + 0.2, 2, 0.3},
      // Exact halves and plain cases.
      {2.5, 0, 3},
      {-2.5, 0, -3},
      {0.4, 0, 0},
      {1.2345, 3, 1.235},
      {1.2344, 3, 1.234},
      // Negative counts round to tens, hundreds and so on.
      {1234, -2, 1200},
      {1250, -2, 1300},
      {-1250, -2, -1300},
      {49, -2, 0},
      {1.5e300, -300, 2e300},
      // Carries that lengthen the number, and rounding up from below the first digit.
      {9.995, 2, 10},
      {999.5, 0, 1000},
      {0.005, 2, 0.01},
      {0.0049, 2, 0},
      // Nothing to round away.
      {123.456, 3, 123.456},
      {123.456, 10, 123.456},
      {1e300, -299, 1e300},
      {5e-324, 324, 5e-324},
      {5e-324, 323, 1e-323},
      // Counts far beyond any double.
      {2.5, kMaxCount, 2.5},
      {2.5, kMinCount, 0},
      {-7e307, kMinCount, 0},
  };
  for (const RoundingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals << " decimals");
    EXPECT_EQ(roundToDecimals(c.value, c.decimals), c.expected);
  }
}

TEST(DecimalRoundingTest, KeepsTheSignOfZeroResults) {
  EXPECT_TRUE(std::signbit(roundToDecimals(-0.004, 2)));
  EXPECT_FALSE(std::signbit(roundToDecimals(0.004, 2)));
  EXPECT_TRUE(std::signbit(roundToDecimals(-0.0, 2)));
}

TEST(DecimalRoundingTest, PassesNonFiniteValuesAndOverflowsToInfinity) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(roundToDecimals(std::numeric_limits<double>::quiet_NaN(), 2)));
  EXPECT_EQ(roundToDecimals(-inf, 2), -inf);
  EXPECT_EQ(roundToDecimals(std::numeric_limits<double>::max(), -308), inf);
  EXPECT_EQ(roundToDecimals(-std::numeric_limits<double>::max(), -308), -inf);
}

}  // namespace
}  // namespace numeryx

/*
 * Feeds NaN, infinities and extreme sizes to the descriptive statistics and to the regression
 * models. The first test crosses each function with each row of kCases and judges just the form of
 * the answer, not its numbers. The other two pin down numbers where they stay defined: beside
 * pairs of weight 0, and in an order that contains NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/stats/descriptive.h"
#include "engine/stats/regression.h"
#include "stat_test_support.h"

// NaN and ±∞ can reach the lists (a cell computed as 1/0, a frequency of 1e308·10): every
// function must give a result or a message, never crash, hang or throw anything else.

namespace numeryx {
namespace {

using stat_test::StatFunction;
using stat_test::valueOf;
using stat_test::Values;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ListCase {
  const char* name;
  Values xs;
  Values ys;
  Values freqs;
};

// With at least four pairs per row, CubicReg gets past its minimum of points. In the row of huge
// weights, three times 1e308 exceeds the largest double, about 1.8e308, so a plain sum of the
// weights is infinite.
const ListCase kCases[] = {
    {"NaN x", {1, kNan, 3, 4, 5}, {2, 3, 5, 4, 6}, {}},
    {"NaN y", {1, 2, 3, 4, 5}, {2, kNan, 5, 4, 6}, {}},
    {"+inf x", {1, 2, kInf, 4, 5}, {2, 3, 5, 4, 6}, {}},
    {"-inf y", {1, 2, 3, 4, 5}, {2, 3, -kInf, 4, 6}, {}},
    {"+inf and -inf", {kInf, -kInf, 3, 4, 5}, {kInf, -kInf, 5, 4, 6}, {}},
    {"only NaN", {kNan, kNan, kNan, kNan}, {kNan, kNan, kNan, kNan}, {}},
    {"NaN weight", {1, 2, 3, 4, 5}, {2, 3, 5, 4, 6}, {1, kNan, 1}},
    {"infinite weight", {1, 2, 3, 4, 5}, {2, 3, 5, 4, 6}, {1, kInf, 1}},
    {"huge weights", {1, 2, 3, 4, 5}, {2, 3, 5, 4, 6}, {1e300, 1e300, 1e308, 1e308, 1e308}},
    {"values near the overflow", {1e308, -1e308, 1e300, 2, 5}, {1e308, 1e307, -1e308, 1, 3}, {}},
    {"non-finite value of weight 0", {1, 2, kNan, 4, kInf}, {2, 3, kInf, 4, kNan}, {1, 1, 0, 1, 0}},
};

TEST(StatNonFiniteTest, EveryFunctionAnswersWithAResultOrAMessage) {
  const StatFunction functions[] = {
      [](auto xs, auto, auto freqs) { return compute1Var(xs, freqs); },
      compute2Var,
      linReg,
      quadraticReg,
      cubicReg,
      lnReg,
      pwrReg,
      expReg,
      expRegE,
      recipReg,
      propReg};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (std::size_t f = 0; f < std::size(functions); ++f) {
      // The functions carry no name, so a failure shows the index in the array: 0 is compute1Var,
      // 3 is quadraticReg.
      SCOPED_TRACE(f);
      try {
        const StatComputation result = functions[f](c.xs, c.ys, c.freqs);
        EXPECT_GT(result.values.size(), 0u);
      } catch (const StatComputeError& e) {
        EXPECT_FALSE(e.message().empty());
      }
    }
  }
}

// A pair of weight 0 adds nothing, whatever its values.
TEST(StatNonFiniteTest, ValuesOfWeightZeroAreLeftOut) {
  // The pairs (1, 2) and (3, 6) remain, and they lie on y = 2x.
  const StatComputation result =
      linReg(Values{1, kNan, 2, 3}, Values{2, 5, kInf, 6}, Values{1, 0, 0, 1});
  EXPECT_EQ(valueOf(result, u"a"), 2);
  EXPECT_EQ(valueOf(result, u"b"), 0);
  EXPECT_EQ(valueOf(result, u"r"), 1);
}

// NaN is ordered after every number, so the order statistics stay defined.
TEST(StatNonFiniteTest, NaNSortsLast) {
  // The order is −∞, 1, 2, 3, NaN, so the median is the third value, 2, and the maximum is NaN.
  // NaN still counts towards n and makes the mean NaN.
  const StatComputation result = compute1Var(Values{3, kNan, 1, 2, -kInf});
  EXPECT_EQ(valueOf(result, u"n"), 5);
  EXPECT_TRUE(std::isnan(valueOf(result, u"meanx")));
  EXPECT_EQ(valueOf(result, u"minx"), -kInf);
  EXPECT_EQ(valueOf(result, u"med"), 2);
  EXPECT_TRUE(std::isnan(valueOf(result, u"maxx")));
}

}  // namespace
}  // namespace numeryx

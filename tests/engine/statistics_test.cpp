/*
 * Checks compute1Var and compute2Var against worked numbers. Each value test keeps its expected
 * numbers in a plain list that runs parallel to a key list, kOneVarKeys or kTwoVarKeys, so the
 * keys are compared first and the values then by position. The message tests share one row type
 * and compare the text of the error that the call throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/stats/descriptive.h"
#include "stat_test_support.h"

namespace numeryx {
namespace {

using stat_test::expectClose;
using stat_test::keysOf;
using stat_test::messageOf;
using stat_test::valueOf;
using stat_test::Values;

// The position of a key here is the position of its number in each row's expected list. A new key
// needs a new number in every row, because the loop indexes expected without checking its length.
const std::vector<std::u16string> kOneVarKeys = {u"n",  u"meanx",  u"sumx", u"sumx2",
                                                 u"sx", u"sigmax", u"varx", u"minx",
                                                 u"q1", u"med",    u"q3",   u"maxx"};

struct OneVarCase {
  const char* name;
  Values xs;
  Values freqs;
  Values expected;  // in the order of kOneVarKeys
};

// The quartiles are the medians of the lower and upper half: 1, 2, 3, 4 gives 1.5 and 3.5. With an
// odd count the middle value is left out, so a single value has two empty halves and both
// quartiles are 0.
TEST(Compute1VarTest, ValuesInInsertionOrder) {
  const double inf = std::numeric_limits<double>::infinity();
  // Sums use a frequency as it is, while the order statistics use it rounded to whole copies. For
  // the values 2 and 1 with weights 1 and 2.5, n is 3.5 and sumx2 is 4 + 2.5 = 6.5, but the
  // ordered data are 1, 1, 1, 2, hence q3 = 1.5. A weight of 0.4 gives no copy, so minx to maxx
  // are 0. sx divides by n − 1 and sigmax by n: 2.5 and 3.5 in that row.
  const OneVarCase cases[] = {
      {"even count",
       {4, 1, 3, 2},
       {},
       {4, 2.5, 10, 30, std::sqrt(5.0 / 3), std::sqrt(1.25), 5.0 / 3, 1, 1.5, 2.5, 3.5, 4}},
      {"odd count: the middle value is in neither half",
       {5, 4, 3, 2, 1},
       {},
       {5, 3, 15, 55, std::sqrt(2.5), std::sqrt(2.0), 2.5, 1, 1.5, 3, 4.5, 5}},
      {"one value", {7}, {}, {1, 7, 7, 49, 0, 0, 0, 7, 0, 7, 0, 7}},
      {"a zero frequency drops the value", {5, 7}, {2, 0}, {2, 5, 10, 50, 0, 0, 0, 5, 5, 5, 5, 5}},
      {"a frequency below one half leaves nothing to order",
       {3},
       {0.4},
       {0.4, 3, 1.2, 3.6, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"2.5 weighs 2.5 in the sums but gives 3 copies",
       {2, 1},
       {1, 2.5},
       {3.5, 4.5 / 3.5, 4.5, 6.5, std::sqrt((6.5 - 4.5 * 4.5 / 3.5) / 2.5),
        std::sqrt((6.5 - 4.5 * 4.5 / 3.5) / 3.5), (6.5 - 4.5 * 4.5 / 3.5) / 2.5, 1, 1, 1, 1.5, 2}},
      {"missing frequencies weigh 1",
       {1, 2, 3},
       {2},
       {4, 1.75, 7, 15, std::sqrt(2.75 / 3), std::sqrt(2.75 / 4), 2.75 / 3, 1, 1, 1.5, 2.5, 3}},
      {"frequencies past the data are ignored, also negative ones",
       {1, 2},
       {1, 1, -1, 5},
       {2, 1.5, 3, 5, std::sqrt(0.5), 0.5, 0.5, 1, 1, 1.5, 2, 2}},
      {"large values differing in the last places",
       {1000000001, 1000000002, 1000000003},
       {},
       {3, 1000000002, 3000000006, 3000000012000000014.0, 1, std::sqrt(2.0 / 3), 1, 1000000001,
        1000000001, 1000000002, 1000000003, 1000000003}},
      {"typed decimals: the spread the user typed, not that of the binary values",
       {1000000.1, 1000000.2, 1000000.3},
       {},
       {3, 1000000.2, 3000000.6, 3000001200000.14, 0.1, std::sqrt(0.02 / 3), 0.01, 1000000.1,
        1000000.1, 1000000.2, 1000000.3, 1000000.3}},
      {"equal values that are not exact in binary",
       {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
       {},
       {7, 0.1, 0.7, 0.07, 0, 0, 0, 0.1, 0.1, 0.1, 0.1, 0.1}},
      {"huge values do not overflow",
       {1e308, 1e308},
       {},
       {2, 1e308, inf, inf, 0, 0, 0, 1e308, 1e308, 1e308, 1e308, 1e308}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const StatComputation result = compute1Var(c.xs, c.freqs);
    // Leaves the test on a mismatch, before valueOf looks up a key that might be missing.
    ASSERT_EQ(keysOf(result), kOneVarKeys);
    for (std::size_t i = 0; i < kOneVarKeys.size(); ++i) {
      // The tolerance is at least an absolute 1e-12, which is strict for the typed decimals:
      // doubles near 10^6 lie about 1.2e-10 apart, so a spread taken from the binary values can
      // miss 0.1 by more than that.
      expectClose(valueOf(result, kOneVarKeys[i]), c.expected[i],
                  ::testing::PrintToString(kOneVarKeys[i]));
    }
  }
}

// A weight of 10^12 (or more) must neither be copied out nor make the order statistics wrong.
TEST(Compute1VarTest, HugeFrequenciesAreOrderedWithoutCopies) {
  const double inf = std::numeric_limits<double>::infinity();
  const StatComputation big = compute1Var(Values{9, 2, 5}, Values{1, 1e12, 1});
  EXPECT_EQ(valueOf(big, u"med"), 2);
  EXPECT_EQ(valueOf(big, u"q3"), 2);
  EXPECT_EQ(valueOf(big, u"maxx"), 9);
  // The two other values lift the mean by (7 + 3) / 10^12 = 1e-11, so it is close to 2 but not
  // equal to it.
  EXPECT_NEAR(valueOf(big, u"meanx"), 2, 1e-10);

  // With an infinite weight just the extremes and n are checked; the extremes still include the
  // value 9 of weight 1.
  const StatComputation infinite = compute1Var(Values{9, 2, 5}, Values{1, inf, 1});
  EXPECT_EQ(valueOf(infinite, u"minx"), 2);
  EXPECT_EQ(valueOf(infinite, u"maxx"), 9);
  EXPECT_EQ(valueOf(infinite, u"n"), inf);
}

// Used for both functions; the rows for compute1Var leave ys empty and do not pass it on.
struct ErrorCase {
  const char* name;
  Values xs;
  Values ys;
  Values freqs;
  std::u16string message;
};

TEST(Compute1VarTest, Messages) {
  // The rows fix the order of the checks: an empty list is reported before a negative frequency,
  // and a negative frequency before a total that is not positive.
  const ErrorCase cases[] = {
      {"empty list", {}, {}, {}, u"Liste ist leer"},
      {"empty before the frequencies", {}, {}, {-1}, u"Liste ist leer"},
      {"all frequencies 0", {1, 2}, {}, {0, 0}, u"n = 0"},
      {"a negative frequency", {1, 2}, {}, {3, -1}, u"Haeufigkeit muss >= 0 sein"},
      {"negative before the sum is known", {1, 2}, {}, {-1, 0}, u"Haeufigkeit muss >= 0 sein"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(messageOf([&] { compute1Var(c.xs, c.freqs); }), c.message);
  }
}

// As with kOneVarKeys, the 21 positions here index each row's expected list. The line is y = a·x +
// b, so a is the slope.
const std::vector<std::u16string> kTwoVarKeys = {
    u"n",     u"meanx", u"meany", u"sumx",   u"sumy",   u"sumx2", u"sumy2",
    u"sumxy", u"sx",    u"sy",    u"sigmax", u"sigmay", u"a",     u"b",
    u"r",     u"r2",    u"minx",  u"maxx",   u"miny",   u"maxy",  u"_regtype"};

struct TwoVarCase {
  const char* name;
  Values xs;
  Values ys;
  Values freqs;
  Values expected;  // in the order of kTwoVarKeys
};

TEST(Compute2VarTest, ValuesInInsertionOrder) {
  // expectClose accepts NaN where NaN is expected, so a row can demand it.
  const double nan = std::nan("");
  // In the row with lists of unequal length, the sums use the pairs (1, 1), (2, 3), (3, 2), while
  // minx = −4 and maxx = 9 come from x values without a partner. In the weighted row, x = 1 counts
  // twice and x = 3 once, so meanx is 5/3, and the line through (1, 5) and (3, 3) is −x + 6. The
  // large row lies on −2x + 4e9 + 7.
  const TwoVarCase cases[] = {
      {"a perfect line",
       {1, 2, 3},
       {2, 4, 6},
       {},
       {3, 2, 4, 6, 12, 14, 56, 28, 1, 2, std::sqrt(2.0 / 3), std::sqrt(8.0 / 3),
        2, 0, 1, 1, 1,  3,  2,  6,  1}},
      {"all x equal: slope 0, r 0, r² not finite",
       {2, 2, 2},
       {1, 2, 3},
       {},
       {3, 2, 2, 6, 6, 12, 14, 12, 0, 1, 0, std::sqrt(2.0 / 3), 0, 2, 0, nan, 2, 2, 1, 3, 1}},
      {"pairs up to the shorter list, extremes over each whole list",
       {1, 2, 3, 9, -4},
       {1, 3, 2},
       {},
       {3,   2, 2,   6,    6,  14, 14, 13, 1, 1, std::sqrt(2.0 / 3), std::sqrt(2.0 / 3),
        0.5, 1, 0.5, 0.25, -4, 9,  1,  3,  1}},
      {"weights, and copies for the extremes",
       {1, 2, 3},
       {5, 4, 3},
       {2, 0, 1},
       {3,
        5.0 / 3,
        13.0 / 3,
        5,
        13,
        11,
        59,
        19,
        std::sqrt(4.0 / 3),
        std::sqrt(4.0 / 3),
        std::sqrt(8.0 / 9),
        std::sqrt(8.0 / 9),
        -1,
        6,
        -1,
        1,
        1,
        3,
        3,
        5,
        1}},
      {"large data with a small spread",
       {1e9 + 1, 1e9 + 2, 1e9 + 3},
       {2e9 + 5, 2e9 + 3, 2e9 + 1},
       {},
       {3,
        1e9 + 2,
        2e9 + 3,
        3e9 + 6,
        6e9 + 9,
        3.000000012000000014e18,
        1.2000000036e19,
        6.000000021000000014e18,
        1,
        2,
        std::sqrt(2.0 / 3),
        std::sqrt(8.0 / 3),
        -2,
        4e9 + 7,
        -1,
        1,
        1e9 + 1,
        1e9 + 3,
        2e9 + 1,
        2e9 + 5,
        1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const StatComputation result = compute2Var(c.xs, c.ys, c.freqs);
    ASSERT_EQ(keysOf(result), kTwoVarKeys);
    for (std::size_t i = 0; i < kTwoVarKeys.size(); ++i) {
      expectClose(valueOf(result, kTwoVarKeys[i]), c.expected[i],
                  ::testing::PrintToString(kTwoVarKeys[i]));
    }
  }
}

TEST(Compute2VarTest, Messages) {
  // In the row of zero weights the third weight, 5, belongs to no pair because there are just two
  // y values, so it does not save n from being 0.
  const ErrorCase cases[] = {
      {"empty x list", {}, {1, 2}, {}, u"L1 und L2 benoetigt"},
      {"empty y list", {1, 2}, {}, {}, u"L1 und L2 benoetigt"},
      {"all pairs weigh 0", {1, 2, 3}, {1, 2}, {0, 0, 5}, u"n = 0"},
      {"a negative weight of a pair", {1, 2}, {1, 2}, {1, -2}, u"Haeufigkeit muss >= 0 sein"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(messageOf([&] { compute2Var(c.xs, c.ys, c.freqs); }), c.message);
  }
}

}  // namespace
}  // namespace numeryx

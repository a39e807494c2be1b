/*
 * Checks the probabilities of whole-number intervals and the binomial quantile in three ways:
 * against a reference table read from disk, against the one-bound distribution functions, and
 * against answers known outright at degenerate or infinite parameters. readReference() parses the
 * table into rows, and the first test picks the function to call by the name in each row.
 * failureOf() turns a StatComputeError into its message, so the message table also fixes the order
 * in which arguments are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

#include "engine/calc_error.h"
#include "engine/stats/distributions.h"

namespace numeryx {
namespace {

// Compares unequal even to itself, so results are tested with std::isnan and not with EXPECT_EQ.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of the reference table written by data/distributions/generate_reference.py.
struct ReferenceRow {
  std::string function;
  // In the order of the file's column, which for binomrange is n, p, a, b and so differs from the
  // parameter order of binomRange().
  std::vector<double> arguments;
  double expected = 0;
};

// Returns its rows through a parameter because the ASSERT macros leave the function with a plain
// return, which needs a void function.
void readReference(std::vector<ReferenceRow>& rows) {
  std::ifstream file(NUMERYX_DISTRIBUTION_DATA);
  ASSERT_TRUE(file) << "cannot read the reference data " << NUMERYX_DISTRIBUTION_DATA;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream columns(line);
    ReferenceRow row;
    std::string arguments;
    std::string expected;
    // Tabs separate the three columns; spaces separate the numbers within the second.
    std::getline(columns, row.function, '\t');
    std::getline(columns, arguments, '\t');
    std::getline(columns, expected, '\t');
    std::istringstream words(arguments);
    for (double value; words >> value;) row.arguments.push_back(value);
    // Throws when the column holds no number, so a malformed row fails the test and doesn't pass
    // as 0.
    row.expected = std::stod(expected);
    rows.push_back(row);
  }
  // A truncated table would let the comparing loop pass after checking little or nothing.
  ASSERT_GT(rows.size(), 40u) << "the reference data " << NUMERYX_DISTRIBUTION_DATA
                              << " lost its rows";
}

std::optional<std::u16string> failureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const StatComputeError& error) {
    return error.message();
  }
  return std::nullopt;
}

// Probabilities agree to 12 significant digits (every digit shown), quantiles exactly.
TEST(DistributionRangesTest, AgreeWithTheExactSums) {
  std::vector<ReferenceRow> rows;
  // A failed ASSERT inside readReference() leaves just that function; this wrapper stops the test
  // as well.
  ASSERT_NO_FATAL_FAILURE(readReference(rows));
  for (const ReferenceRow& row : rows) {
    const std::vector<double>& x = row.arguments;
    std::ostringstream call;
    // 17 significant digits identify a double uniquely, so a failing call can be repeated from the
    // trace.
    call << std::setprecision(17) << row.function;
    for (double value : x) call << ' ' << value;
    SCOPED_TRACE(call.str());
    // The quantile is a whole number of successes, so it is compared exactly and skips the
    // relative tolerance below.
    if (row.function == "invbinom") {
      EXPECT_EQ(invBinom(x[0], static_cast<std::int64_t>(x[1]), x[2]), row.expected);
      continue;
    }
    // A name other than the two binomial ones is taken as Poisson with mean, lower and upper
    // bound.
    const double actual = row.function == "binomrange"
                              ? binomRange(static_cast<std::int64_t>(x[0]), x[2], x[3], x[1])
                              : poissonRange(x[0], x[1], x[2]);
    // The tolerance shrinks with the expected value: at 1e-200 a deviation of 1e-212 is allowed. A
    // NaN result fails too, since its comparison is false.
    EXPECT_LE(std::fabs(actual - row.expected), 1e-12 * row.expected)
        << std::scientific << std::setprecision(17) << actual << " for " << row.expected;
  }
}

// The one-bound forms and the ranges are the same probabilities.
TEST(DistributionRangesTest, RangesFromZeroAreTheCumulativeProbabilities) {
  // The last count exceeds 32 bits, so a narrowing of n or k on the way would show.
  for (std::int64_t n : {1LL, 7LL, 60LL, 20'000LL, 3'000'000'000LL}) {
    for (double p : {0.01, 0.5, 0.93}) {
      for (double share : {0.0, 0.3, 0.5, 0.9, 1.0}) {
        // For n = 7 and share 0.3 this is floor(2.1) = 2; share 1 gives k = n, the full range.
        const auto k = static_cast<std::int64_t>(std::floor(share * static_cast<double>(n)));
        SCOPED_TRACE(testing::Message() << n << ' ' << p << ' ' << k);
        EXPECT_NEAR(binomRange(n, 0, static_cast<double>(k), p), binomCdf(n, k, p), 1e-15);
        EXPECT_NEAR(poissonRange(p * static_cast<double>(n), 0, static_cast<double>(k)),
                    poissonCdf(k, p * static_cast<double>(n)), 1e-15);
      }
    }
  }
}

TEST(DistributionRangesTest, DegenerateParametersAndInfiniteBounds) {
  struct Case {
    double actual, expected;
  };
  // With p = 0 all probability sits on 0 successes, with p = 1 on n, and with mean 0 on the count
  // 0. Bounds outside the possible counts add nothing: 11..20 of 10 trials gives 0, and
  // -1e99..1e99 covers everything and gives exactly 1.
  const Case cases[] = {
      {binomRange(0, 0, 0, 0.5), 1},
      {binomRange(10, 0, 0, 0), 1},
      {binomRange(10, 1, 10, 0), 0},
      {binomRange(10, 10, 10, 1), 1},
      {binomRange(10, 0, 9, 1), 0},
      {binomRange(10, 11, 20, 0.5), 0},
      {binomRange(10, -5, -1, 0.5), 0},
      {binomRange(10, -1e99, 1e99, 0.3), 1},
      {binomRange(10, -kInf, kInf, 0.3), 1},
      {poissonRange(0, 0, 3), 1},
      {poissonRange(0, 1, 3), 0},
      {poissonRange(4, 0, kInf), 1},
      {poissonRange(4, -kInf, -1), 0},
      {poissonRange(kInf, 0, 5), 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
  }
  // A NaN parameter passes through to the result, whereas a NaN bound is rejected as not whole in
  // the message table.
  EXPECT_TRUE(std::isnan(binomRange(10, 1, 2, kNan)));
  EXPECT_TRUE(std::isnan(poissonRange(kNan, 1, 2)));
  EXPECT_TRUE(std::isnan(invBinom(kNan, 10, 0.5)));
  EXPECT_TRUE(std::isnan(invBinom(0.5, 10, kNan)));
}

TEST(DistributionRangesTest, Messages) {
  const std::u16string whole = u"a, b ganzzahlig erforderlich";
  const std::u16string ordered = u"a <= b erforderlich";
  const std::u16string trials = u"n >= 0 erforderlich";
  const std::u16string probability = u"p in [0,1] erforderlich";
  const std::u16string mean = u"mu >= 0 erforderlich";
  const std::u16string area = u"invBinom: alpha in [0,1]";
  struct Case {
    std::function<void()> call;
    std::u16string message;
  };
  // Rows with two errors fix the order of the checks: the distribution's own parameter comes
  // first, then whole bounds, then their order. For example, 3..2 with p = 1.5 reports p, and
  // 3.5..2 reports the fraction.
  const Case cases[] = {
      {[] { binomRange(10, 4, 3, 0.5); }, ordered},
      {[] { binomRange(10, 20, 11, 0.5); }, ordered},  // also outside 0..n
      {[] { binomRange(10, 2.5, 3, 0.5); }, whole},
      {[] { binomRange(10, 2, 3.5, 0.5); }, whole},
      {[] { binomRange(10, 3.5, 2, 0.5); }, whole},  // whole before ordered
      {[] { binomRange(10, kNan, 2, 0.5); }, whole},
      {[] { binomRange(10, 1, 2, 1.5); }, probability},
      {[] { binomRange(10, 1, 2, -0.1); }, probability},
      {[] { binomRange(10, 3, 2, 1.5); }, probability},  // p before the bounds
      {[] { binomRange(-1, 1, 2, 0.5); }, trials},
      {[] { poissonRange(2, 3, 1); }, ordered},
      {[] { poissonRange(2, 0.5, 1); }, whole},
      {[] { poissonRange(-1, 0, 1); }, mean},
      {[] { poissonRange(-1, 3, 1); }, mean},
      {[] { invBinom(1.5, 10, 0.5); }, area},
      {[] { invBinom(-0.1, 10, 0.5); }, area},
      {[] { invBinom(-kInf, 10, 0.5); }, area},
      {[] { invBinom(0.5, 10, 1.5); }, probability},
      {[] { invBinom(0.5, -1, 0.5); }, trials},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // A call that succeeds yields an empty optional, which equals no message and so fails the row.
    EXPECT_EQ(failureOf(cases[i].call), cases[i].message) << "case " << i;
  }
}

// Beyond the sums' reach the quantile comes from the distribution function; at each answer k
// the step lies between k - 1 and k.
TEST(DistributionRangesTest, QuantilesOfHugeTrialsStraddleTheirStep) {
  for (const auto& [alpha, n, p] :
       {std::tuple{0.05, 1'000'000'000LL, 0.5}, std::tuple{0.975, 1'000'000'000LL, 0.5},
        std::tuple{0.5, 1'000'000'000'000'000LL, 0.3}}) {
    SCOPED_TRACE(testing::Message() << alpha << ' ' << n << ' ' << p);
    // The quantile comes back as a double. These answers stay below 2^53, so the cast to an
    // integer loses nothing.
    const auto k = static_cast<std::int64_t>(invBinom(alpha, n, p));
    // Together the two checks say that k is the smallest count whose cumulative probability
    // reaches alpha, without needing a reference value for k.
    EXPECT_GE(binomCdf(n, k, p), alpha);
    EXPECT_LT(binomCdf(n, k - 1, p), alpha);
  }
}

}  // namespace
}  // namespace numeryx

/*
 * Checks each regression model against worked rows and against properties of the fit. The table
 * tests call a model through the common StatFunction signature (x list, y list, frequencies) and
 * compare its keys, values, titles, entries or error texts with the row. The later tests mostly
 * need no worked numbers: they fit the same data in two forms, such as weighted and copied out,
 * and compare the two results. The tests share no state, so they can run in any order.
 */
#include "engine/stats/regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/stats/descriptive.h"
#include "stat_test_support.h"

namespace numeryx {
namespace {

using stat_test::expectClose;
using stat_test::keysOf;
using stat_test::messageOf;
using stat_test::StatFunction;
using stat_test::valueOf;
using stat_test::Values;

using Keyed = std::vector<std::pair<std::u16string, double>>;

// One fit with its complete result. An empty freqs list lets each pair count once.
struct ModelCase {
  const char* name;
  StatFunction fit;
  Values xs;
  Values ys;
  Values freqs;
  Keyed expected;  // every value, in insertion order
};

// The polynomial rows start from the coefficients, highest power first, and derive y from them.
// For the cubic, x³ − 2x + 1 at 0, 1, 2, 3, 4 gives 1, 0, 5, 22, 57, so b is 0 and r2 is 1. In the
// weighted row the point (2, 2) lies off y = x² but weighs 0, so the fit stays exact and n is 1 +
// 2 + 1 + 0 = 4.
TEST(RegressionTest, ValuesInInsertionOrder) {
  // The logarithms of 1, e and e² are 0, 1 and 2, so 1 + 2·ln(x) gives exactly the y values 1, 3,
  // 5 of the LnReg row.
  const double e = std::exp(1.0);
  // PropReg has no intercept, so its fit can be worse than the mean. For x = 1, 2, 3 and y = 3, 1,
  // 2 the slope is Σxy/Σx² = 11/14, the squared residuals sum to 14 − 121/14 ≈ 5.36 and the spread
  // of y is 2, so r2 ≈ −1.68 and r is given as 0. The rows far from 0 are shifted powers: (x −
  // 2000)² = x² − 4000x + 4e6, and (x − 2000)³ gives −6000, 1.2e7 and −8e9.
  const ModelCase cases[] = {
      {"QuadraticReg",
       quadraticReg,
       {0, 1, 2, 3},
       {1, 3, 7, 13},
       {},
       {{u"n", 4}, {u"a", 1}, {u"b", 1}, {u"c", 1}, {u"r2", 1}, {u"_regtype", 2}}},
      {"CubicReg",
       cubicReg,
       {0, 1, 2, 3, 4},
       {1, 0, 5, 22, 57},
       {},
       {{u"n", 5}, {u"a", 1}, {u"b", 0}, {u"c", -2}, {u"d", 1}, {u"r2", 1}, {u"_regtype", 3}}},
      {"LnReg",
       lnReg,
       {1, e, e * e},
       {1, 3, 5},
       {},
       {{u"n", 3}, {u"a", 1}, {u"b", 2}, {u"r2", 1}, {u"r", 1}, {u"_regtype", 4}}},
      {"PwrReg",
       pwrReg,
       {1, 2, 3},
       {3, 12, 27},
       {},
       {{u"n", 3}, {u"a", 3}, {u"b", 2}, {u"r2", 1}, {u"r", 1}, {u"_regtype", 5}}},
      {"ExpReg",
       expReg,
       {0, 1, 2},
       {2, 6, 18},
       {},
       {{u"n", 3}, {u"a", 2}, {u"b", 3}, {u"r2", 1}, {u"r", 1}, {u"_regtype", 6}}},
      {"ExpReg falling: r takes the slope's sign",
       expReg,
       {0, 1, 2},
       {8, 4, 2},
       {},
       {{u"n", 3}, {u"a", 8}, {u"b", 0.5}, {u"r2", 1}, {u"r", -1}, {u"_regtype", 6}}},
      {"expReg ae^(bx)",
       expRegE,
       {0, 1, 2},
       {2, 6, 18},
       {},
       {{u"n", 3}, {u"a", 2}, {u"b", std::log(3.0)}, {u"r2", 1}, {u"r", 1}}},
      {"RecipReg",
       recipReg,
       {1, 2, 4},
       {2, 1, 0.5},
       {},
       {{u"n", 3}, {u"a", 2}, {u"r2", 1}, {u"r", 1}}},
      {"PropReg", propReg, {1, 2}, {3, 6}, {}, {{u"n", 2}, {u"a", 3}, {u"r2", 1}, {u"r", 1}}},
      {"PropReg worse than the mean: R² < 0, r 0",
       propReg,
       {1, 2, 3},
       {3, 1, 2},
       {},
       {{u"n", 3}, {u"a", 11.0 / 14}, {u"r2", 1 - (14 - 121.0 / 14) / 2}, {u"r", 0}}},
      {"frequencies weigh the pairs",
       quadraticReg,
       {-1, 0, 1, 2},
       {1, 0, 1, 2},
       {1, 2, 1, 0},
       {{u"n", 4}, {u"a", 1}, {u"b", 0}, {u"c", 0}, {u"r2", 1}, {u"_regtype", 2}}},
      // Years as x: raw power sums of x would lose every digit here.
      {"QuadraticReg far from 0",
       quadraticReg,
       {2001, 2002, 2003, 2004, 2005, 2006},
       {1, 4, 9, 16, 25, 36},
       {},
       {{u"n", 6}, {u"a", 1}, {u"b", -4000}, {u"c", 4e6}, {u"r2", 1}, {u"_regtype", 2}}},
      {"CubicReg far from 0",
       cubicReg,
       {2001, 2002, 2003, 2004, 2005},
       {1, 8, 27, 64, 125},
       {},
       {{u"n", 5},
        {u"a", 1},
        {u"b", -6000},
        {u"c", 1.2e7},
        {u"d", -8e9},
        {u"r2", 1},
        {u"_regtype", 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const StatComputation result = c.fit(c.xs, c.ys, c.freqs);
    std::vector<std::u16string> keys;
    for (const auto& [key, value] : c.expected) keys.push_back(key);
    // Key order is part of the expected result. The assertion leaves the whole test on a mismatch,
    // so the rows after it do not run, while a wrong value below is recorded and the loop goes on.
    ASSERT_EQ(keysOf(result), keys);
    for (const auto& [key, value] : c.expected) {
      // The tolerance grows with the expected value: 1e-12 for an expected 0, but 0.008 for the
      // cubic's d = −8e9.
      expectClose(valueOf(result, key), value, ::testing::PrintToString(key));
    }
  }
}

// What a result carries besides its numbers. In the rows below, the second string of an entry is a
// key of the result's values, as r2 is behind the label r².
struct PresentationCase {
  StatFunction fit;
  std::u16string title;
  std::u16string kind;
  std::vector<StatVarEntry> entries;
};

TEST(RegressionTest, EntriesTitleAndKind) {
  // Shared by the five models that list a, b, r² and r. The polynomials show a capital R² and no
  // r, and PropReg lists just a, although its values also hold r2 and r.
  const std::vector<StatVarEntry> line = {
      {u"a", u"a"}, {u"b", u"b"}, {u"r\u00B2", u"r2"}, {u"r", u"r"}};
  const PresentationCase cases[] = {
      {linReg, u"LinReg ax+b", u"linreg", line},
      {quadraticReg,
       u"QuadraticReg",
       u"quadreg",
       {{u"a", u"a"}, {u"b", u"b"}, {u"c", u"c"}, {u"R\u00B2", u"r2"}}},
      {cubicReg,
       u"CubicReg",
       u"cubreg",
       {{u"a", u"a"}, {u"b", u"b"}, {u"c", u"c"}, {u"d", u"d"}, {u"R\u00B2", u"r2"}}},
      {lnReg, u"LnReg a+b\u00B7ln(x)", u"lnreg", line},
      {pwrReg, u"PwrReg ax^b", u"pwrreg", line},
      {expReg, u"ExpReg ab^x", u"expreg", line},
      {expRegE, u"expReg ae^(bx)", u"exprege", line},
      {recipReg, u"RecipReg a/x", u"recipreg", {{u"a", u"a"}, {u"r\u00B2", u"r2"}, {u"r", u"r"}}},
      {propReg, u"PropReg ax", u"propreg", {{u"a", u"a"}}},
  };
  // One data set has to suit all nine models: x and y are positive for the logarithms, no x is 0
  // for RecipReg, and five points exceed the four that CubicReg needs.
  const Values xs = {1, 2, 3, 4, 5};
  const Values ys = {2, 3, 5, 4, 6};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.kind));
    const StatComputation result = c.fit(xs, ys, {});
    EXPECT_EQ(result.title, c.title);
    EXPECT_EQ(result.kind, c.kind);
    EXPECT_EQ(result.entries, c.entries);
  }
}

TEST(RegressionTest, LinRegKeepsEveryValueOfTwoVarStats) {
  // The x values must not all be equal: that would make r2 NaN, which never passes the exact
  // comparison below.
  const Values xs = {1, 2, 4, 7};
  const Values ys = {3, 1, 4, 1};
  const Values freqs = {1, 2, 1, 3};
  const StatComputation stats = compute2Var(xs, ys, freqs);
  const StatComputation line = linReg(xs, ys, freqs);
  ASSERT_EQ(keysOf(line), keysOf(stats));
  // Compared with EXPECT_EQ and not expectClose: LinReg has to return the same doubles as
  // compute2Var, not merely close ones.
  for (const auto& [key, value] : stats.values) EXPECT_EQ(valueOf(line, key), value);
}

// A call that must fail, with the exact text it must fail with.
struct ErrorCase {
  const char* name;
  StatFunction fit;
  Values xs;
  Values ys;
  Values freqs;
  std::u16string message;
};

TEST(RegressionTest, Messages) {
  const std::u16string needTwo = u"L1 und L2 benoetigt";
  // Expected when fewer distinct x values carry weight than the polynomial has coefficients. For x
  // = 1, 1, 2 there are two, but a parabola needs three; a third x of weight 0 does not help.
  const std::u16string singular = u"Lineares System nicht eindeutig loesbar";
  const std::u16string negative = u"Haeufigkeit muss >= 0 sein";
  // Rows that break two rules fix which message wins: PwrReg with no x and y = −1 reports the
  // sign, while RecipReg with x = 0 and no y reports the missing list. The sign and zero checks
  // cover the whole list, so LnReg rejects a third x of −1 although there are just two pairs. The
  // minimum number of points counts pairs, not weights: three pairs of weight 5 are still too few
  // for CubicReg.
  const ErrorCase cases[] = {
      {"LinReg, empty list", linReg, {}, {1}, {}, needTwo},
      {"QuadraticReg, two pairs",
       quadraticReg,
       {1, 2, 3},
       {1, 2},
       {},
       u"QuadraticReg: mindestens 3 Punkte"},
      {"QuadraticReg, empty lists", quadraticReg, {}, {}, {}, u"QuadraticReg: mindestens 3 Punkte"},
      {"QuadraticReg, two distinct x", quadraticReg, {1, 1, 2}, {1, 2, 3}, {}, singular},
      {"QuadraticReg, a third x of weight 0",
       quadraticReg,
       {1, 2, 3},
       {1, 2, 3},
       {1, 1, 0},
       singular},
      {"QuadraticReg, all weights 0", quadraticReg, {1, 2, 3}, {1, 2, 3}, {0, 0, 0}, singular},
      {"QuadraticReg, negative weight", quadraticReg, {1, 2, 3}, {1, 2, 3}, {1, -1}, negative},
      {"CubicReg, three pairs however heavy",
       cubicReg,
       {1, 2, 3},
       {1, 2, 3},
       {5, 5, 5},
       u"CubicReg: mindestens 4 Punkte"},
      {"CubicReg, three distinct x", cubicReg, {1, 2, 3, 3, 1}, {1, 2, 3, 4, 5}, {}, singular},
      {"LnReg, x = 0", lnReg, {1, 0}, {1, 2}, {}, u"LnReg: alle x > 0 erforderlich"},
      {"LnReg, negative x past the pairs",
       lnReg,
       {1, 2, -1},
       {1, 2},
       {},
       u"LnReg: alle x > 0 erforderlich"},
      {"LnReg, empty x list", lnReg, {}, {1, 2}, {}, needTwo},
      {"LnReg, all weights 0", lnReg, {1, 2}, {1, 2}, {0, 0}, u"n = 0"},
      {"PwrReg, y = 0", pwrReg, {1, 2}, {1, 0}, {}, u"PwrReg: alle x>0 und y>0 erforderlich"},
      {"PwrReg, x < 0", pwrReg, {-1, 2}, {1, 1}, {}, u"PwrReg: alle x>0 und y>0 erforderlich"},
      {"PwrReg, positivity before emptiness",
       pwrReg,
       {},
       {-1},
       {},
       u"PwrReg: alle x>0 und y>0 erforderlich"},
      {"PwrReg, empty x list", pwrReg, {}, {1}, {}, needTwo},
      {"ExpReg, y = 0 past the pairs",
       expReg,
       {1, 2},
       {1, 2, 0},
       {},
       u"ExpReg: alle y > 0 erforderlich"},
      {"expReg ae^(bx), y < 0", expRegE, {1, 2}, {1, -2}, {}, u"expReg: alle y > 0 erforderlich"},
      {"ExpReg, negative weight", expReg, {1, 2}, {1, 2}, {-1}, negative},
      {"RecipReg, empty before x = 0", recipReg, {0}, {}, {}, needTwo},
      {"RecipReg, x = 0 past the pairs",
       recipReg,
       {1, 2, 0},
       {1, 2},
       {},
       u"RecipReg: x = 0 nicht erlaubt"},
      {"RecipReg, no weight", recipReg, {1, 2}, {1, 2}, {0, 0}, u"RecipReg: \u03A3(1/x)\u00B2 = 0"},
      {"RecipReg, negative weight", recipReg, {1, 2}, {1, 2}, {1, -1}, negative},
      {"PropReg, all x 0", propReg, {0, 0}, {1, 2}, {}, u"PropReg: \u03A3x\u00B2 = 0"},
      {"PropReg, empty y list", propReg, {1}, {}, {}, needTwo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // messageOf returns an empty text when the call succeeds, so a fit that wrongly accepts its
    // input fails here too.
    EXPECT_EQ(messageOf([&] { c.fit(c.xs, c.ys, c.freqs); }), c.message);
  }
}

// Equal y are fitted exactly by every model, even when they are not exact in binary (a mean a
// little off 0.1 would make Σ(y − ȳ)² tiny instead of 0 and R² meaningless).
TEST(RegressionTest, EqualYGiveRSquaredOne) {
  const StatFunction models[] = {quadraticReg, cubicReg, lnReg,    pwrReg,
                                 expReg,       expRegE,  recipReg, propReg};
  const Values xs = {1, 2, 3, 4, 5, 6, 7};
  // The parentheses matter: braces would build the two values 7 and 0.1 instead of seven times
  // 0.1.
  const Values ys(7, 0.1);
  for (const auto& fit : models) {
    const StatComputation result = fit(xs, ys, {});
    // An exact comparison, so even an r2 off by one rounding step fails.
    EXPECT_EQ(valueOf(result, u"r2"), 1) << ::testing::PrintToString(result.kind);
  }
}

// A frequency k must act as k copies of the pair.
TEST(RegressionTest, FrequenciesActAsCopies) {
  const StatFunction models[] = {linReg, quadraticReg, cubicReg, lnReg,  pwrReg,
                                 expReg, expRegE,      recipReg, propReg};
  const Values xs = {1, 2, 3, 5, 8};
  const Values ys = {2.5, 2, 4.5, 3, 9};
  const Values freqs = {2, 1, 3, 1, 2};
  // The lists above written out: 1 appears twice, 2 once, 3 three times, 5 once and 8 twice, nine
  // pairs in all. Change the frequencies and both copied lists must follow.
  const Values copiedXs = {1, 1, 2, 3, 3, 3, 5, 8, 8};
  const Values copiedYs = {2.5, 2.5, 2, 4.5, 4.5, 4.5, 3, 9, 9};
  for (const auto& fit : models) {
    const StatComputation weighted = fit(xs, ys, freqs);
    const StatComputation copied = fit(copiedXs, copiedYs, {});
    SCOPED_TRACE(::testing::PrintToString(weighted.kind));
    for (const auto& [key, value] : copied.values) {
      // Weighted and repeated sums may round differently, hence the tolerance.
      expectClose(valueOf(weighted, key), value, ::testing::PrintToString(key));
    }
  }
}

// Only the pairs count: y values past the shorter x list must not change the fit or its R².
TEST(RegressionTest, ValuesPastThePairsDoNotChangeTheFit) {
  const StatFunction models[] = {linReg, quadraticReg, cubicReg, lnReg,  pwrReg,
                                 expReg, expRegE,      recipReg, propReg};
  const Values xs = {1, 2, 3, 4};
  const Values ys = {1.5, 3.5, 2.5, 5};
  // Begins with the same four values as ys. The two extra ones are so large that a mean or a
  // spread taken over the whole list would shift the result visibly.
  const Values longYs = {1.5, 3.5, 2.5, 5, 1000, 2000};
  for (const auto& fit : models) {
    const StatComputation paired = fit(xs, ys, {});
    const StatComputation longer = fit(xs, longYs, {});
    SCOPED_TRACE(::testing::PrintToString(paired.kind));
    for (const auto& [key, value] : paired.values) {
      // The extremes cover each whole list and not just the pairs, so LinReg's maxy is rightly 5
      // in one result and 2000 in the other.
      if (key.starts_with(u"max") || key.starts_with(u"min")) continue;
      expectClose(valueOf(longer, key), value, ::testing::PrintToString(key));
    }
  }
}

// ExpReg and expReg ae^(bx) fit the same curve, so they report the same goodness of fit.
TEST(RegressionTest, BothExponentialModelsAgreeOnTheFit) {
  const Values xs = {0, 1, 2, 3};
  const Values ys = {1.1, 2.3, 3.9, 9.2};
  // One frequency short of the four pairs, so both models must also treat the missing one alike.
  const Values freqs = {1, 3, 2};
  const StatComputation ab = expReg(xs, ys, freqs);
  const StatComputation ae = expRegE(xs, ys, freqs);
  expectClose(valueOf(ab, u"a"), valueOf(ae, u"a"), "a");
  // a·b^x equals a·e^(ln(b)·x), so the second model's b is the logarithm of the first one's: 3
  // against ln 3 for the y values 2, 6, 18.
  expectClose(valueOf(ab, u"b"), std::exp(valueOf(ae, u"b")), "b");
  expectClose(valueOf(ab, u"r2"), valueOf(ae, u"r2"), "r2");
  expectClose(valueOf(ab, u"r"), valueOf(ae, u"r"), "r");
}

}  // namespace
}  // namespace numeryx

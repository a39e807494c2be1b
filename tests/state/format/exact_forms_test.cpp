/*
 * Checks how results turn into fractions, multiples of π and roots, and how the toggle keys switch
 * between such forms and decimals. The lower tests cover the steps: guessing a fraction from a
 * double, writing an exact value as template text with its width, and deciding from the typed line
 * whether a form is offered. The toggle tests chain on these, feeding one returned ResultState
 * into the next call. A null pointer for the exact value leaves only the double to go by.
 */
#include "state/format/exact_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "engine/utf8.h"
#include "state/format/exact_form_text.h"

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
  // NaN, infinity and values too large for the integers give 0/0, so a zero denominator means that
  // there is no fraction. For π the search stops at 104348/33215, about 3·10^-10 away, although
  // 208341/66317 is closer and still within the limit: a fraction that is close enough ends it.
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
  // The magnitude of the smallest 64-bit integer, 2^63, doesn't fit the signed type, so plain
  // negation would overflow. The expected result is gcd(2^63, 6) = 2.
  EXPECT_EQ(gcdInt(std::numeric_limits<std::int64_t>::min(), 6), 2);
}

ExactNumber fraction(long n, long d) { return ExactNumber::rational(BigRational(n, d)); }
ExactNumber piTimes(long n, long d) { return ExactNumber::piTimes(BigRational(n, d)); }
// Stands for n/d times the square root of m, so (1, 2, 2) is √2/2.
ExactNumber rootTimes(long n, long d, long m) {
  return ExactNumber::rootTimes(BigRational(n, d), BigInteger(m));
}

TEST(ExactFormText, TheFormsOfExactValues) {
  struct Case {
    ExactNumber value;
    std::optional<std::u16string> text;
    int cells;
  };
  // A fraction is as wide as the longer of its two parts, so 2022 over 1022117 takes 7 cells. The
  // minus sign and the root sign take a cell each, but the root's parentheses none: -2√(3) takes
  // 4. Whole numbers have no form, and a factor of 1 is left out before π or a root.
  const Case cases[] = {
      {fraction(7, 12), u"frac(7,12)", 2},
      {fraction(-1, 3), u"frac(-1,3)", 2},
      {fraction(2022, 1022117), u"frac(2022,1022117)", 7},
      {fraction(4, 2), std::nullopt, 0},
      {fraction(0, 1), std::nullopt, 0},
      {piTimes(1, 1), u"π", 1},
      {piTimes(-1, 1), u"-π", 2},
      {piTimes(2, 1), u"2π", 2},
      {piTimes(1, 2), u"frac(π,2)", 1},
      {piTimes(-1, 6), u"frac(-π,6)", 2},
      {piTimes(3, 4), u"frac(3π,4)", 2},
      {rootTimes(2, 1, 2), u"2√(2)", 3},
      {rootTimes(1, 1, 330), u"√(330)", 4},
      {rootTimes(-2, 1, 3), u"-2√(3)", 4},
      {rootTimes(1, 2, 2), u"frac(√(2),2)", 2},
      {rootTimes(-1, 3, 3), u"frac(-√(3),3)", 3},
      {rootTimes(3, 4, 2), u"frac(3√(2),4)", 3},
  };
  for (const Case& c : cases) {
    const auto form = exactFormText(c.value);
    // Whether a form exists is settled first, since the checks below dereference both sides.
    ASSERT_EQ(form.has_value(), c.text.has_value()) << c.value.factor.str();
    if (!form) continue;
    EXPECT_EQ(form->text, *c.text);
    EXPECT_EQ(form->cells, c.cells) << c.value.factor.str();
  }
  // 10^40 + 1 leaves the remainder 2 when divided by 3, so nothing cancels, and the numerator is
  // far beyond 64 bits. The text must still carry all its digits.
  const BigRational huge(boost::multiprecision::pow(BigInteger(10), 40) + 1, 3);
  EXPECT_EQ(fractionFormText(huge).text, u"frac(10000000000000000000000000000000000000001,3)");
}

TEST(ExactResultForm, TheLineAsksForTheKindOfForm) {
  struct Case {
    const char16_t* input;
    const char16_t* text;
    ExactNumber exact;
    std::optional<std::u16string> form;
  };
  // A rational value gets a form only when the line contains a fraction template, even inside a
  // root: √(frac(1,4)) gives one, while √(0.25) and 1÷3 stay decimal. Values with π or a root get
  // theirs without a template, so sin(45) has a form and sin(30) has none. A mixed number comes
  // back as an improper fraction, and a whole result such as 6/3 has no form.
  const Case cases[] = {
      {u"frac(1,3)+frac(1,4)", u"((1)/(3))+((1)/(4))", fraction(7, 12), u"frac(7,12)"},
      {u"mfrac(1,1,2)", u"((1)+(1)/(2))", fraction(3, 2), u"frac(3,2)"},
      {u"frac(6,3)", u"((6)/(3))", fraction(2, 1), std::nullopt},
      {u"1÷3", u"1/3", fraction(1, 3), std::nullopt},
      {u"√(frac(1,4))", u"sqrt(((1)/(4)))", fraction(1, 2), u"frac(1,2)"},
      {u"√(0.25)", u"sqrt(0.25)", fraction(1, 2), std::nullopt},
      {u"π÷2", u"pi/2", piTimes(1, 2), u"frac(π,2)"},
      {u"90°", u"((90)*pi/180)", piTimes(1, 2), u"frac(π,2)"},
      {u"√(8)", u"sqrt(8)", rootTimes(2, 1, 2), u"2√(2)"},
      {u"sin(45)", u"sin(45)", rootTimes(1, 2, 2), u"frac(√(2),2)"},
      {u"sin(30)", u"sin(30)", fraction(1, 2), std::nullopt},
      {u"frac(1,√(2))", u"((1)/(sqrt(2)))", rootTimes(1, 2, 2), u"frac(√(2),2)"},
      {u"frac(π,3)", u"((pi)/(3))", piTimes(1, 3), u"frac(π,3)"},
  };
  for (const Case& c : cases) {
    const auto form = exactResultForm(c.input, c.text, c.exact);
    EXPECT_EQ(form ? std::optional(form->exactForm) : std::nullopt, c.form) << toUtf8(c.input);
    if (form) {
      EXPECT_TRUE(form->shown) << toUtf8(c.input);
    }
  }
}

TEST(ExactResultForm, AFormWiderThanTheResultLineStaysBehindTheDecimal) {
  const auto fits = exactResultForm(u"frac(1,1009)+frac(1,1013)", u"", fraction(2022, 1022117));
  ASSERT_TRUE(fits);
  EXPECT_TRUE(fits->shown);
  const ExactNumber wide = ExactNumber::rational(BigRational(123456790, 13548070123626141LL));
  // The denominator has 17 digits. The form is still returned, only not marked as shown, which
  // keeps it available to a caller that shows the decimal first.
  const auto hidden = exactResultForm(u"frac(1,123456789)+frac(1,987654321)", u"", wide);
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->shown);
  EXPECT_EQ(hidden->exactForm, u"frac(123456790,13548070123626141)");
}

TEST(Toggles, ExactDecimalGoesBackAndForth) {
  // The switch to the decimal must keep the exact form, because the second toggle takes the
  // fraction back from there.
  ResultState state{u"frac(7,12)", u"frac(7,12)", false};
  auto next = toggleExactDecimal(state, 7.0 / 12, nullptr, kFloat);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->result, u"0.5833333333");
  EXPECT_EQ(next->exactForm, u"frac(7,12)");
  next = toggleExactDecimal(*next, 7.0 / 12, nullptr, kFloat);
  EXPECT_EQ(next->result, u"frac(7,12)");

  const ResultState mixed{u"3.5", u"mfrac(3,1,2)", false};
  EXPECT_TRUE(toggleExactDecimal(mixed, 3.5, nullptr, kFloat)->showMixed);
}

TEST(Toggles, ExactDecimalWithoutFormOffersConstantsAndFractions) {
  struct Case {
    double ans;
    const char16_t* result;
    std::optional<std::u16string> exactForm;
  };
  // With neither a form nor an exact value, the double itself is tried as a known constant and as
  // a fraction. A whole number such as 4 stays as it is and gains no exact form.
  const Case cases[] = {
      {std::numbers::e, u"e", u"e"},
      {kPi, u"π", u"π"},
      {0.5, u"frac(1,2)", u"frac(1,2)"},
      {4, u"4", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto next = toggleExactDecimal({u"x", std::nullopt, true}, c.ans, nullptr, kFloat);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->result, c.result);
    EXPECT_EQ(next->exactForm, c.exactForm);
  }
}

TEST(Toggles, FracDecShowsTheBestFraction) {
  auto next = toggleFracDec({u"0.1", std::nullopt, false}, 0.1, nullptr, kFloat);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->result, u"frac(1,10)");
  next = toggleFracDec(*next, 0.1, nullptr, kFloat);
  EXPECT_EQ(next->result, u"0.1");
  EXPECT_EQ(next->exactForm, std::nullopt);
  // The user asks for an approximation of π: the best simple fraction, not an exact form.
  const ExactNumber pi = piTimes(1, 1);
  // The exact value passed here is π itself, yet the result is the fraction guessed from the
  // double. Only a rational exact value can replace the guess, as the test with the wide
  // denominators shows.
  EXPECT_EQ(toggleFracDec({u"3.141592654", u"π", false}, kPi, &pi, kFloat)->result,
            u"frac(104348,33215)");
}

TEST(Toggles, FracMixedSplitsTheWholePart) {
  auto next = toggleFracMixed({u"frac(7,2)", u"frac(7,2)", false}, 3.5, nullptr);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->result, u"mfrac(3,1,2)");
  EXPECT_EQ(next->exactForm, u"frac(7,2)");
  next = toggleFracMixed(*next, 3.5, nullptr);
  EXPECT_EQ(next->result, u"frac(7,2)");
  // The sign goes to the whole part and covers the fraction too: mfrac(-3,1,2) means -3.5, not -3
  // + 1/2. Below 1 there is no whole part to split off, so 0.5 gives a plain fraction, and a whole
  // number gives no new state.
  EXPECT_EQ(toggleFracMixed({u"", std::nullopt, false}, -3.5, nullptr)->result, u"mfrac(-3,1,2)");
  EXPECT_EQ(toggleFracMixed({u"", std::nullopt, false}, 0.5, nullptr)->result, u"frac(1,2)");
  EXPECT_FALSE(toggleFracMixed({u"2", std::nullopt, false}, 2, nullptr));
}

// Where ans has an exact value the toggles show it, beyond the denominators a guess reaches.
TEST(Toggles, FollowTheExactValueOfAns) {
  // The denominator 2000000 is in lowest terms and above the limit of 10^6 for guessed fractions,
  // so this text can only come from the exact value.
  const ExactNumber wide = fraction(1000003, 2000000);
  const double ans = 1000003.0 / 2000000;
  const ResultState decimal{u"0.5000015", std::nullopt, false};
  EXPECT_EQ(toggleExactDecimal(decimal, ans, &wide, kFloat)->result, u"frac(1000003,2000000)");
  EXPECT_EQ(toggleFracDec(decimal, ans, &wide, kFloat)->result, u"frac(1000003,2000000)");
  const ExactNumber mixed = fraction(2022, 1011);
  EXPECT_FALSE(toggleFracMixed(decimal, 2, &mixed));  // 2022/1011 is 2
  // 3000001/1000000 splits into 3 and the remainder 1/1000000.
  const ExactNumber improper = fraction(3000001, 1000000);
  EXPECT_EQ(toggleFracMixed(decimal, 3.000001, &improper)->result, u"mfrac(3,1,1000000)");
  // Half of √2 equals √0.5, the double passed as ans.
  const ExactNumber root = rootTimes(1, 2, 2);
  EXPECT_EQ(toggleExactDecimal(decimal, std::sqrt(0.5), &root, kFloat)->result, u"frac(√(2),2)");
}

TEST(Toggles, NothingHappensAfterAFailure) {
  // The number passed along is an ordinary 0.5 that would have a fraction, so it is the error text
  // in the result that stops the toggles.
  const ResultState failed{u"Fehler", std::nullopt, false};
  EXPECT_FALSE(toggleExactDecimal(failed, 0.5, nullptr, kFloat));
  EXPECT_FALSE(toggleFracDec(failed, 0.5, nullptr, kFloat));
  EXPECT_FALSE(toggleFracDec({u"", std::nullopt, false}, 0.5, nullptr, kFloat));
  EXPECT_FALSE(toggleFracMixed(failed, 0.5, nullptr));
  // Here the result text is ordinary and the infinite value alone stops the toggle.
  EXPECT_FALSE(toggleExactDecimal({u"1", std::nullopt, false}, HUGE_VAL, nullptr, kFloat));
}

}  // namespace
}  // namespace numeryx

/*
 * Runs calculator lines through evaluateWithExact and checks the exact value the engine reports
 * next to its double. The table tests turn that value into text with describe, so a case is a line
 * plus the string it must give, and a line without an exact value gives "inexact". A last test
 * builds random lines and compares the two results of one evaluation numerically, with
 * approximation as the bridge. Helpers create a new EngineSetup per line, so no variable or
 * generator state passes between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>

#include "engine/exact/exact_evaluation.h"
#include "engine/utf8.h"
#include "tests/engine/engine_test_support.h"

namespace numeryx {
namespace {

using testing::EngineSetup;

// The value is factor times π, factor times √radicand, or the bare factor, which the default
// branch covers. 1/2·√2 becomes 0.5 · 1.41421… = 0.70710….
double approximation(const ExactNumber& value) {
  const double factor = value.factor.convert_to<double>();
  switch (value.basis) {
    case ExactNumber::Basis::pi:
      return factor * std::numbers::pi;
    case ExactNumber::Basis::root:
      return factor * std::sqrt(value.radicand.convert_to<double>());
    default:
      return factor;
  }
}

// "n/d", "n/d·π" or "n/d·√m"; "inexact" when the line has no exact value.
std::string describe(const std::optional<ExactNumber>& value) {
  if (!value) return "inexact";
  // The factor is printed even when it is 1, and a whole factor has no denominator: sqrt(3) reads
  // "1·√3", cos(0) reads "1".
  std::string text = value->factor.str();
  if (value->basis == ExactNumber::Basis::pi) text += "·π";
  if (value->basis == ExactNumber::Basis::root) text += "·√" + value->radicand.str();
  return text;
}

// x is whole and y is not, so the tables can show that a variable holding 4 keeps a line exact
// while one holding 0.5 does not. A failing line comes back as "fails: …" instead of throwing, so
// it shows up as one mismatch and the remaining cases still run.
std::string exactOf(std::u16string_view line, AngleMode angle = AngleMode::deg,
                    const ExactNumber* ans = nullptr) {
  EngineSetup setup;
  setup.angleMode = angle;
  setup.variables.set(u"x", 4);
  setup.variables.set(u"y", 0.5);
  try {
    return describe(setup.engine().evaluateWithExact(line, ans).exact);
  } catch (const EvalError& error) {
    return "fails: " + toUtf8(error.message());
  }
}

struct ExactCase {
  const char16_t* line;
  const char* exact;
  AngleMode angle = AngleMode::deg;
};

// Results must be in lowest terms with square factors pulled out of the root and no root left in a
// denominator: sqrt(12) = √(4·3) = 2·√3, and 1/sqrt(2) = √2/2. Comparing text also catches a right
// value in the wrong form.
TEST(ExactTrack, ExactStepsGiveTheValue) {
  const ExactCase cases[] = {
      {u"1/1009+1/1013", "2022/1022117"},
      {u"0.05", "1/20"},
      {u"1.5e-3", "3/2000"},
      {u"2.5E2", "250"},
      {u".5", "1/2"},
      {u"50%", "1/2"},
      {u"(2/3)^-2", "9/4"},
      {u"(-2)^3", "-8"},
      {u"20!", "2432902008176640000"},
      {u"30!/29!", "30"},
      {u"ncr(50,25)", "126410606437752"},
      {u"ncr(5,7)", "0"},
      {u"npr(10,3)", "720"},
      {u"abs(-3/4)", "3/4"},
      {u"pi/2*3", "3/2·π"},
      {u"pi-pi", "0"},
      {u"2*pi/pi", "2"},
      {u"sqrt(12)", "2·√3"},
      {u"sqrt(2/9)", "1/3·√2"},
      {u"sqrt(8)*sqrt(2)", "4"},
      {u"sqrt(6)*sqrt(10)", "2·√15"},
      {u"1/sqrt(2)", "1/2·√2"},
      {u"sqrt(3)/sqrt(2)", "1/2·√6"},
      {u"sqrt(2)^5", "4·√2"},
      {u"sqrt(2)^-1", "1/2·√2"},
      {u"4^1.5", "8"},
      {u"(8/27)^(2/3)", "4/9"},
      {u"nthroot(3,-27/8)", "-3/2"},
      {u"nthroot(2,50)", "5·√2"},
      {u"sqrt(1000003*1000033)", "1·√1000036000099"},
      {u"sqrt(1000003^2*2)", "1000003·√2"},
      {u"x/3", "4/3"},  // a whole variable is taken at its word
      {u"sin(30)", "1/2"},
      {u"cos(300)", "1/2"},
      {u"tan(-45)", "-1"},
      {u"sin(60)*2", "1·√3"},
      {u"tan(120)", "-1·√3"},
      {u"cos(90)", "0"},
      {u"sin(pi/4)", "1/2·√2", AngleMode::rad},
      {u"tan(pi/6)", "1/3·√3", AngleMode::rad},
      {u"cos(0)", "1", AngleMode::rad},
      {u"sin(350)", "-1/2·√2", AngleMode::grad},
  };
  for (const ExactCase& c : cases) {
    EXPECT_EQ(exactOf(c.line, c.angle), c.exact) << toUtf8(c.line);
  }
}

// An exact value has a single factor and a single basis, so 1+sqrt(2), pi+1 and pi*sqrt(2) have
// nowhere to go. Bit words, round and sum end exactness even when their operands are rational.
TEST(ExactTrack, AnyOtherStepMakesTheLineInexact) {
  const ExactCase cases[] = {
      {u"ln(0.05)/ln(5/6)", "inexact"},
      {u"1/7+e", "inexact"},
      {u"1+sqrt(2)", "inexact"},
      {u"pi+1", "inexact"},
      {u"pi*pi", "inexact"},
      {u"1/pi", "inexact"},
      {u"pi*sqrt(2)", "inexact"},
      {u"sqrt(pi)", "inexact"},
      {u"2^0.3", "inexact"},
      {u"nthroot(3,2)", "inexact"},
      {u"y*2", "inexact"},  // 0.5 in a variable: its double is all that is known
      {u"rand", "inexact"},
      {u"sin(20)", "inexact"},
      {u"sin(15)", "inexact"},
      {u"sin(pi)", "inexact"},  // π degrees
      {u"sin(1)", "inexact", AngleMode::rad},
      {u"sum(x,x,1,3)", "inexact"},
      {u"5 and 3", "inexact"},
      {u"round(1/3,2)", "inexact"},
      // Whether this rest of two large primes hides a square is beyond the trial division.
      {u"sqrt(1000000007*1000000009)", "inexact"},
  };
  for (const ExactCase& c : cases) {
    EXPECT_EQ(exactOf(c.line, c.angle), c.exact) << toUtf8(c.line);
  }
}

// The double stored in ans is not whole, so by itself it makes the line inexact; the fraction
// passed alongside is what yields 2/3.
TEST(ExactTrack, AnsIsExactWhenItsExactValueIsGiven) {
  EngineSetup setup;
  setup.variables.set(u"ans", 1.0 / 3);
  const ExactNumber third = ExactNumber::rational(BigRational(1, 3));
  EXPECT_EQ(describe(setup.engine().evaluateWithExact(u"ans*2", &third).exact), "2/3");
  EXPECT_EQ(describe(setup.engine().evaluateWithExact(u"ans*2", nullptr).exact), "inexact");
}

// Growth beyond the bounds falls back to the decimal at once instead of computing huge numbers.
TEST(ExactTrack, HugeValuesStayInexact) {
  // 3^5000 already has 2386 digits, and the later *10 must not make the line exact again.
  for (const char16_t* line :
       {u"(1/3)^100000", u"(2/3)^(10^6)", u"1.0000001^(10^7)", u"(1/3)^5000*10", u"1e-500*3"}) {
    EXPECT_EQ(exactOf(line), "inexact") << toUtf8(line);
  }
}

// The safety net: wherever the exact run finishes, its value is the double's.
TEST(ExactTrack, ExactValuesAgreeWithTheDouble) {
  // The fixed seed makes a run repeatable, but the standard leaves the distributions' algorithms
  // open, so another standard library may build other lines.
  std::mt19937 generator(2026);
  const auto pick = [&](std::initializer_list<const char*> items) {
    std::uniform_int_distribution<std::size_t> index(0, items.size() - 1);
    return std::string(items.begin()[index(generator)]);
  };
  // Kinds 0 to 2 are leaves. From depth 3 on nothing else is drawn, which ends the recursion. A
  // std::function is needed because the lambda calls itself by name.
  std::function<std::string(int)> term = [&](int depth) -> std::string {
    std::uniform_int_distribution<int> kind(0, depth > 2 ? 2 : 9);
    switch (kind(generator)) {
      case 0:
        return pick({"1", "2", "3", "7", "12", "0.5", "0.25", "1.5", "0.05", "10"});
      case 1:
        return pick({"pi", "sqrt(2)", "sqrt(3)", "sqrt(8)", "sqrt(12)", "1/3", "2/7"});
      case 2:
        return pick({"sin(", "cos(", "tan("}) +
               pick({"30", "45", "60", "120", "135", "210", "20"}) + ")";
      case 3:
        return "(" + term(depth + 1) + pick({"+", "-", "*", "/"}) + term(depth + 1) + ")";
      case 4:
        return "(" + term(depth + 1) + ")^" + pick({"2", "3", "-1", "0.5", "(-2)"});
      case 5:
        return pick({"3!", "5!", "ncr(7,3)", "npr(6,2)"});
      case 6:
        return "sqrt(" + term(depth + 1) + ")";
      case 7:
        return "abs(" + term(depth + 1) + ")";
      // Kinds 8 and 9 both land here and add no parentheses, so the operands regroup by
      // precedence: "1+2", "*" and "3" give 1+2*3.
      default:
        return term(depth + 1) + pick({"+", "-", "*", "/"}) + term(depth + 1);
    }
  };
  int exactLines = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string line = term(0);
    EngineSetup setup;
    ExactEvaluation evaluation;
    try {
      evaluation = setup.engine().evaluateWithExact(fromUtf8(line), nullptr);
    } catch (const EvalError&) {
      // Random lines may divide by zero or leave a domain; those have no value to compare.
      continue;
    }
    if (!evaluation.exact) continue;
    ++exactLines;
    const double exact = approximation(*evaluation.exact);
    // The tolerance is relative above 1 and absolute below: 1e-3 at 1e6, but 1e-9 at 0.01.
    EXPECT_NEAR(exact, evaluation.value, 1e-9 * std::max(1.0, std::fabs(exact))) << line;
  }
  // Without this floor the test would pass even if no line were ever exact.
  EXPECT_GT(exactLines, 300);
}

}  // namespace
}  // namespace numeryx

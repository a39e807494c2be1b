/*
 * Checks input lines from keypad text to value and on to the displayed result. The fixture passes
 * a line through normalize and hands the output to an expression engine, so a wrong rewrite shows
 * up as a wrong number or error. The free function shown goes one step further and picks the exact
 * form, the formatted number or the error text. Angle mode and number base go to normalize as well
 * as the mode to the engine, and the two must agree on the angle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/calc_error.h"
#include "engine/exact/exact_evaluation.h"
#include "engine/expression_engine.h"
#include "state/format/exact_forms.h"
#include "state/format/number_format.h"
#include "state/text/normalize/normalize.h"

namespace numeryx {
namespace {

constexpr double kPi = std::numbers::pi;

// Normalised input lines as the engine evaluates them.
class NormalizeEvaluation : public ::testing::Test {
 protected:
  double evaluate(std::u16string_view input, AngleMode angle = AngleMode::deg,
                  NumberBase base = NumberBase::dec) {
    // The engine is built anew for each line with the mode asked for, and knows no user functions
    // here.
    const ExpressionEngine engine(angle, variables_, random_, {}, false);
    return engine.evaluate(normalize(input, base, angle));
  }

  Complex evaluateComplex(std::u16string_view input) {
    const ExpressionEngine engine(AngleMode::rad, variables_, random_, {}, false);
    return engine.evaluateComplex(normalize(input, NumberBase::dec, AngleMode::rad));
  }

  // The expected values below rest on these: x is 2 and y is 3, so 2(3)x gives 12. The fixed seed
  // keeps the random source repeatable.
  VariableMap variables_{{u"x", 2}, {u"y", 3}, {u"ans", 0}};
  RandomSource random_{7};
};

TEST_F(NormalizeEvaluation, KeypadLinesEvaluate) {
  struct Case {
    const char16_t* input;
    double value;
  };
  // Some rows lean on completion: a leading E2 reads as 100, and the parenthesis missing from (1+2
  // is supplied. The temperature row is (5 - 32) * 5 / 9 = -15.
  const Case cases[] = {
      {u"5 nCr 2", 10},        {u"sum(k^2,k,1,10)", 385},
      {u"Σ(k=1,10,k^2)", 385}, {u"logBASE(8,2)", 3},
      {u"5 °F►°C", -15},       {u"3⎵1/2", 3.5},
      {u"mfrac(1,1,2)", 1.5},  {u"50%", 0.5},
      {u"ⁿ√(3,8)", 2},         {u"2(3)x", 12},
      {u"E2+1", 101},          {u"frac(1,2)+mfrac(1,1,2)", 2},
      {u"sin⁻¹(0.5)", 30},     {u"(1+2", 3},
  };
  for (const Case& c : cases) EXPECT_NEAR(evaluate(c.input), c.value, 1e-12);
}

// The inverse functions typed as letters (a pasted line, the command line) are the functions.
TEST_F(NormalizeEvaluation, InverseFunctionsTypedAsLetters) {
  struct Case {
    const char16_t* input;
    double value;
  };
  // A variable or digit in front multiplies: xatan(1) is 2 * 45 = 90. The circular inverses answer
  // in degrees here, while the hyperbolic ones ignore the angle mode.
  const Case cases[] = {
      {u"asin(0.5)", 30},
      {u"2asin(1)", 180},
      {u"acos(0.5)", 60},
      {u"atan(1)", 45},
      {u"xatan(1)", 90},
      {u"asinh(1)", std::asinh(1.0)},
      {u"acosh(2)", std::acosh(2.0)},
      {u"atanh(0.5)", std::atanh(0.5)},
      {u"2acosh(2)", 2 * std::acosh(2.0)},
      {u"πʳ", 180},
      {u"xʳ", 2 * 180 / kPi},
  };
  for (const Case& c : cases) EXPECT_NEAR(evaluate(c.input), c.value, 1e-12);
}

// A mixed number with a negative whole part is negative throughout, however it is typed.
TEST_F(NormalizeEvaluation, NegativeMixedNumbersAreNegativeThroughout) {
  struct Case {
    const char16_t* input;
    double value;
  };
  // The sign covers whole part and fraction: mfrac(-2,3,4) is -(2 + 3/4) = -2.75, not -2 + 3/4 =
  // -1.25. In 2-1⎵1/2 the minus is a subtraction, and in 1⎵1/2^2 the power takes the whole 1.5.
  const Case cases[] = {
      {u"-mfrac(1,1,2)", -1.5},   {u"mfrac(-1,1,2)", -1.5}, {u"mfrac(-2,3,4)", -2.75},
      {u"mfrac(-1,1,2)^2", 2.25}, {u"-1⎵1/2", -1.5},        {u"2-1⎵1/2", 0.5},
      {u"mfrac(1,1,2)-1", 0.5},   {u"1⎵1/2^2", 2.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(evaluate(c.input), c.value);
}

// The mixed form the calculator writes for a result reads back as that result.
TEST_F(NormalizeEvaluation, WrittenMixedNumbersReadBackAsTheirValue) {
  // Both signs occur, with and without a whole part: -22/7 is -3 1/7, while -1/2 and 1/3 have
  // none.
  for (double ans : {-7.0 / 2, -3.0 / 2, 7.0 / 3, -22.0 / 7, -1.0 / 2, 1.0 / 3, -100.0 / 9}) {
    const auto mixed = toggleFracMixed({u"x", std::nullopt, false}, ans, nullptr);
    ASSERT_TRUE(mixed.has_value()) << ans;
    EXPECT_DOUBLE_EQ(evaluate(mixed->result), ans) << ans;
  }
}

// A percentage is a value of its own that multiplies what follows it.
TEST_F(NormalizeEvaluation, PercentIsAPostfixOperator) {
  struct Case {
    const char16_t* input;
    double value;
  };
  // The percent binds before the power, so 10%^2 is 0.1^2. In a sum it does not refer to the left
  // side: 200+15% is 200.15, not 230.
  const Case cases[] = {
      {u"10%^2", 0.01},     {u"15%×200", 30}, {u"15%200", 30},        {u"50%^2", 0.25},
      {u"200+15%", 200.15}, {u"15%x", 0.3},   {u"frac(1,2)%", 0.005}, {u"2(50%)", 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(evaluate(c.input), c.value);
}

// The EE key's E needs exponent digits; without them it is never Euler's e.
TEST_F(NormalizeEvaluation, ExponentMarkNeedsItsDigits) {
  EXPECT_DOUBLE_EQ(evaluate(u"6E2"), 600);
  EXPECT_DOUBLE_EQ(evaluate(u"6E-2"), 0.06);
  EXPECT_DOUBLE_EQ(evaluate(u"6E+2"), 600);
  EXPECT_DOUBLE_EQ(evaluate(u"E2x"), 200);
  // A sign alone is not enough, and neither is a variable: 6Ex fails although x has a value.
  for (const char16_t* input : {u"6E", u"E", u"2+E", u"(2)E", u"6E×2", u"6Ex", u"6E-"}) {
    try {
      evaluate(input);
      // Records the failure without leaving the loop, so the remaining inputs still run.
      ADD_FAILURE() << "no error for line " << std::u16string(input).size();
    } catch (const EvalError& e) {
      EXPECT_EQ(e.message(), u"Syntax");
    }
  }
}

TEST_F(NormalizeEvaluation, FractionsDivideAndRaiseAsAWhole) {
  // Plain text replacement would break these: 2/3/4/9 is about 0.0185 instead of 1.5, 2/3^2
  // squares the 3 alone, and 12/3/4 is 1 instead of 16.
  EXPECT_DOUBLE_EQ(evaluate(u"frac(2,3)/frac(4,9)"), 1.5);
  EXPECT_DOUBLE_EQ(evaluate(u"frac(2,3)^2"), 4.0 / 9);
  EXPECT_DOUBLE_EQ(evaluate(u"12/frac(3,4)"), 16);
}

TEST_F(NormalizeEvaluation, AnglesInDegreesMinutesSecondsAndUnitMarks) {
  // 30 + 15/60 + 30/3600 degrees. A unit mark fixes the unit of its own operand, which is then
  // converted to the current mode; sin(30°) is therefore 0.5 in each mode.
  EXPECT_NEAR(evaluate(u"30°15'30\""), 30.258333333333333, 1e-12);
  EXPECT_NEAR(evaluate(u"sin(30°)", AngleMode::rad), 0.5, 1e-15);
  EXPECT_NEAR(evaluate(u"sin(30°)", AngleMode::grad), 0.5, 1e-15);
  EXPECT_NEAR(evaluate(u"(π/2)ʳ"), 90, 1e-12);
  // The mark binds to the 2 alone: π / (2 * 180/π) = π²/360. The parentheses in the line before
  // make it apply to the whole quotient.
  EXPECT_NEAR(evaluate(u"π/2ʳ"), kPi * kPi / 360, 1e-15);
  EXPECT_NEAR(evaluate(u"100ᵍ"), 90, 1e-12);
  EXPECT_NEAR(evaluate(u"100ᵍ", AngleMode::rad), kPi / 2, 1e-15);
  EXPECT_NEAR(evaluate(u"sin(2ʳ)", AngleMode::deg), std::sin(2.0), 1e-15);
  EXPECT_NEAR(evaluate(u"r2p_r(3,4)"), 5, 1e-15);
  EXPECT_NEAR(evaluate(u"p2r_x(2,60)"), 1, 1e-15);
}

TEST_F(NormalizeEvaluation, PiMultipliesItsNeighbours) {
  EXPECT_DOUBLE_EQ(evaluate(u"xπ"), 2 * kPi);
  EXPECT_DOUBLE_EQ(evaluate(u"πy"), 3 * kPi);
  EXPECT_DOUBLE_EQ(evaluate(u"ππ"), kPi * kPi);
  EXPECT_DOUBLE_EQ(evaluate(u"3!π"), 6 * kPi);
  const Complex euler = evaluateComplex(u"e^(iπ)");
  EXPECT_NEAR(euler.re, -1, 1e-15);
  EXPECT_NEAR(euler.im, 0, 1e-15);
}

TEST_F(NormalizeEvaluation, ConstantTokenInHexModeIsTheConstant) {
  // In hex mode a bare F is the digit 15, and U+200D in front makes it the constant. The second
  // line has both: 96485.33... + 15.
  EXPECT_DOUBLE_EQ(evaluate(u"\u200DF", AngleMode::deg, NumberBase::hex), 96485.33212331001);
  EXPECT_DOUBLE_EQ(evaluate(u"\u200DF+F", AngleMode::deg, NumberBase::hex), 96500.33212331001);
}

TEST_F(NormalizeEvaluation, CombinatoricsTakeWholeOperands) {
  struct Case {
    const char16_t* input;
    double value;
  };
  // A factorial belongs to its operand: 3! nPr 2 is 6 * 5 = 30. Chains run from the left: 10 nCr 3
  // is 120, and 120 nCr 2 is 7140. An implied product does not join the operand, so (2+3) nCr 2x
  // is 10 * 2 = 20; with 2x as the operand it would be 5 nCr 4 = 5.
  const Case cases[] = {
      {u"200 nCr 2", 19900}, {u"1000 nPr 2", 999000}, {u"2 nCr 5", 0},
      {u"5 nCr 2!", 10},     {u"3! nPr 2", 30},       {u"10 nCr 3 nCr 2", 7140},
      {u"(2+3) nCr 2x", 20}, {u"2 nCr sin(90)", 2},   {u"sin(90) nCr 0", 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(evaluate(c.input), c.value);
  // An operand that is a call fails on its value, not as an unknown function.
  try {
    // sin(30) is 0.5 in degrees, which is not a whole number.
    evaluate(u"sin(30) nCr 2");
    FAIL() << "no error";
  } catch (const EvalError& e) {
    EXPECT_EQ(e.message(), u"Fakultaet nur fuer ganze Zahlen >= 0");
  }
}

TEST_F(NormalizeEvaluation, MalformedLinesStayErrors) {
  // Unfilled placeholders, a surplus closing parenthesis and a missing right operand are not
  // repaired, though a missing closing parenthesis is.
  EXPECT_THROW(evaluate(u"Σ(x=▯,▯,▯)"), EvalError);
  EXPECT_THROW(evaluate(u"(1+2))"), EvalError);
  EXPECT_THROW(evaluate(u"5 nCr"), EvalError);
}

// The settings a line is shown under.
struct Shown {
  AngleMode angle = AngleMode::deg;
  FormatOptions format;
  ComplexMode complex = ComplexMode::real;
};

// What the result line shows for an input line: normalised, evaluated in real or complex
// arithmetic, then its exact form or its formatted number; a failure as "Error: " and its
// message.
std::u16string shown(std::u16string_view input, const Shown& settings = {}) {
  const VariableMap variables{{u"x", 2}, {u"y", 3}, {u"ans", 0}};
  RandomSource random{7};
  // Unlike the fixture's engines, this one knows a function f with f(x) = x + 1, so f(2) is 3.
  const ExpressionEngine engine(settings.angle, variables, random, {{u"f", u"x+1"}}, false);
  const std::u16string text = normalize(input, NumberBase::dec, settings.angle);
  try {
    // A complex mode goes straight to formatting; an exact form is sought in real mode alone.
    if (settings.complex != ComplexMode::real) {
      return formatComplex(engine.evaluateComplex(text), settings.complex, settings.angle,
                           settings.format);
    }
    const ExactEvaluation line = engine.evaluateWithExact(text, nullptr);
    // An exact value need not lead to an exact form, and a form can still decline to be shown. In
    // both cases the formatted number is the result.
    const auto form = line.exact ? exactResultForm(input, text, *line.exact) : std::nullopt;
    if (form && form->shown) return form->exactForm;
    return formatNumber(line.value, settings.format);
  } catch (const CalcError& error) {
    return u"Error: " + error.message();
  }
}

TEST(ShownResult, LinesReadAsInATextbook) {
  const FormatOptions floating;
  const Shown rad{AngleMode::rad, floating};
  const Shown sci{AngleMode::deg, {NotationMode::sci, -1}};
  const Shown engFix2{AngleMode::deg, {NotationMode::eng, 2}};
  const Shown fix2{AngleMode::deg, {NotationMode::norm, 2}};
  const Shown rect{AngleMode::deg, floating, ComplexMode::rect};
  const Shown polar{AngleMode::deg, floating, ComplexMode::polar};
  const struct {
    std::u16string_view input;
    Shown settings;
    std::u16string_view expected;
  } cases[] = {
      // Products between names.
      {u"2xy", {}, u"12"},
      {u"2xsin(30)", {}, u"2"},
      {u"x(2+1)", {}, u"6"},
      {u"e2", {}, u"5.436563657"},
      {u"xπ", {}, u"2π"},
      {u"f(2)", {}, u"3"},
      {u"2xf(2)", {}, u"12"},
      // A negative mixed number is negative throughout.
      {u"mfrac(-1,1,2)", {}, u"frac(-3,2)"},
      {u"-mfrac(1,1,2)", {}, u"frac(-3,2)"},
      {u"-1⎵1/2", {}, u"-1.5"},
      // Percent is a postfix operator.
      {u"10%^2", {}, u"0.01"},
      {u"15%×200", {}, u"30"},
      {u"15%200", {}, u"30"},
      {u"200+15%", {}, u"200.15"},
      // The exponent mark needs its digits.
      {u"6E", {}, u"Error: Syntax"},
      {u"6E-2", {}, u"0.06"},
      // Combinatorics count exactly and take whole operands.
      {u"200 nCr 2", {}, u"19900"},
      {u"1000 nPr 2", {}, u"999000"},
      {u"2 nCr 5", {}, u"0"},
      {u"5 nCr 2!", {}, u"10"},
      {u"sin(30) nCr 2", {}, u"Error: Fakultaet nur fuer ganze Zahlen >= 0"},
      {u"1030 nCr 515", {}, u"Error: Wert zu gross"},
      // Tiny values show; noise does not.
      {u"1.6E-19", {}, u"1.6E-19"},
      {u"6.626E-34", sci, u"6.626E-34"},
      {u"1-0.9-0.1", {}, u"0"},
      {u"√(2)^2-2", {}, u"0"},
      {u"sin(π)", rad, u"0"},
      {u"cos(π/2)", rad, u"0"},
      {u"tan(π/2)", rad, u"Error: Definitionsbereich"},
      {u"tan(90)", {}, u"Error: Definitionsbereich"},
      // Complex modes compute complex values; the real mode keeps its errors.
      {u"√(-4)", rect, u"2i"},
      {u"ln(-1)", rect, u"3.141592654i"},
      {u"√(-4)", polar, u"2∠90"},
      {u"√(-4)", {}, u"Error: Definitionsbereich"},
      {u"ln(-1)", {}, u"Error: Definitionsbereich"},
      // ENG and FIX forms are well formed.
      {u"999.9999999", engFix2, u"1.00e+3"},
      {u"-0.001", fix2, u"0.00"},
  };
  for (const auto& c : cases) {
    // The label narrows each UTF-16 unit to a char, so just the ASCII part of an input is readable
    // in a failure message.
    EXPECT_EQ(shown(c.input, c.settings), c.expected)
        << std::string(c.input.begin(), c.input.end());
  }
}

}  // namespace
}  // namespace numeryx

/*
 * Follows ans from one line to the next and checks what it carries: complex parts, exact forms or
 * plain decimals. evaluate() enters a whole line and returns the shown result, while keys()
 * presses single keys, so later calls in a test work on what earlier ones left in the shared
 * state. restoreModes() changes how values are shown between lines and leaves ans in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/state/controller/controller_test_support.h"

namespace numeryx {
namespace {

class AnswerTest : public ControllerTest {
 protected:
  std::u16string evaluate(std::u16string text) {
    line(std::move(text));
    keys(u"enter");
    // An EXPECT reports a failing line with its message and lets the test go on, so the caller
    // still gets a result text to compare.
    EXPECT_FALSE(state().errorMessage) << toUtf8(state().errorMessage.value_or(u""));
    return state().result;
  }
};

struct OperandEndCase {
  std::u16string_view keys;
  std::u16string_view input;
  bool classic = false;
};

// π, e, i, %, constants, ans and the variables end an operand: the postfix keys apply to them
// instead of putting ans in front.
TEST_F(AnswerTest, PostfixKeysApplyToTheOperandBeforeTheCursor) {
  // In "2 pi 2nd frac" the operand is the whole product 2π, not just π. After + there is no
  // operand yet, so square puts ans in front: π+ans^2.
  const OperandEndCase cases[] = {
      {u"pi square", u"π^2\u2060"},
      {u"pi power", u"π^\u2061▯\u2060"},
      {u"pi raw:factcycle", u"π!"},
      {u"pi pi square", u"e^2\u2060"},
      {u"pi pi pi square", u"i^2\u2060"},
      {u"5 2nd / square", u"5%^2\u2060"},
      {u"ans power", u"ans^\u2061▯\u2060"},
      {u"raw:varcycle square", u"x^2\u2060"},
      {u"lit:\u200Dmµ square", u"\u200Dmµ^2\u2060"},
      {u"2 pi 2nd frac", u"frac(1,2π)"},
      {u"pi + square", u"π+ans^2\u2060"},
      {u"square", u"ans^2\u2060"},
      {u"pi power", u"π^", true},
      {u"pi 2nd frac", u"π^(-1)", true},
      {u"pi 2nd power", u"πˣ√", true},
      {u"5 2nd / 2nd frac", u"5%^(-1)", true},
  };
  for (const OperandEndCase& c : cases) {
    ModeSettings modes;
    if (c.classic) modes.displayMode = DisplayMode::classic;
    controller.restoreModes(modes);
    // No row presses enter, so the last row's text has to go first, and pi has to start at π
    // again.
    keys(u"clear clear");
    keys(c.keys);
    EXPECT_EQ(state().input, c.input) << toUtf8(c.keys);
  }
}

TEST_F(AnswerTest, TypedPostfixLinesGiveTheTextbookValue) {
  struct Case {
    std::u16string_view keys;
    std::u16string result;  // python3: math.pi**2, 0.5**2, 1j**2, 299792458**2
  };
  // 50% is 0.5, so its square shows 0.25; the third pi press gives i, whose square is -1.
  const Case cases[] = {
      {u"pi square enter", u"9.869604401"},
      {u"5 0 2nd / square enter", u"0.25"},
      {u"pi pi pi square enter", u"-1"},
      {u"lit:\u200Dc square enter", u"8.987551787E16"},
  };
  for (const Case& c : cases) {
    keys(c.keys);
    EXPECT_EQ(state().result, c.result) << toUtf8(c.keys);
  }
}

// Each row is evaluated after the rows before it, so ans carries over.
struct LineStep {
  std::u16string line;
  std::u16string result;
};

TEST_F(AnswerTest, AnsKeepsAComplexAnswer) {
  // python3: (2+3j)+1, (3+3j)*1j, (-3+3j)**2
  const std::vector<LineStep> steps = {
      {u"2+3i", u"2+3i"},  {u"ans+1", u"3+3i"}, {u"ans×i", u"-3+3i"},
      {u"ans^2", u"-18i"}, {u"5", u"5"},        {u"ans+1", u"6"},
  };
  for (const LineStep& step : steps)
    EXPECT_EQ(evaluate(step.line), step.result) << toUtf8(step.line);
  // The plain 5 has to reset the imaginary part left by -18i, or the last sum would still be
  // complex.
  EXPECT_EQ(state().ansImaginary, 0);
}

TEST_F(AnswerTest, AComplexAnsIsShownInTheComplexModeAndStoredOnlyThere) {
  ModeSettings polar;
  polar.complexMode = ComplexMode::polar;
  controller.restoreModes(polar);
  EXPECT_EQ(evaluate(u"1+i"), u"1.414213562∠45");
  EXPECT_EQ(evaluate(u"ans×2"), u"2.828427125∠45");
  controller.restoreModes({});
  // ans is still 2+2i, so this shows 1+2i even though the same mode refuses to store it.
  EXPECT_EQ(evaluate(u"ans-1"), u"1+2i");
  keys(u"sto raw:varcycle enter");
  EXPECT_EQ(state().errorMessage, u"Speichern komplex – Modus auf a+bi setzen");
  EXPECT_EQ(state().input, u"ans→x");
  EXPECT_DOUBLE_EQ(var(u"x"), 0);
  keys(u"clear");
  controller.restoreModes(polar);
  // √(1²+2²) is 2.236067977, and the angle of 1+2i is 63.43494882 degrees.
  keys(u"sto raw:varcycle enter");
  EXPECT_EQ(state().result, u"2.236067977∠63.43494882");
  controller.restoreModes({});
  // x kept both parts, so taking 2i away leaves 1.
  EXPECT_EQ(evaluate(u"x-2i"), u"1");
}

TEST_F(AnswerTest, ExactResultsSurviveAns) {
  struct Case {
    std::u16string first;
    std::u16string then;
    std::u16string result;
  };
  const Case cases[] = {
      {u"frac(1,3)", u"ans×2", u"frac(2,3)"},
      {u"frac(1,3)", u"ans+frac(1,6)", u"frac(1,2)"},
      {u"√(18)", u"ans×3", u"9√(2)"},
      {u"1/√(2)", u"2ans", u"√(2)"},
      {u"π/2", u"ans×3", u"frac(3π,2)"},
      {u"frac(1,2)", u"ans×2", u"1"},
      // A line that asked for the decimal leaves ans without an exact form.
      {u"frac(1,3)◄►", u"ans×2", u"0.6666666667"},
      {u"frac(1,3)", u"ans×2◄►", u"0.6666666667"},
  };
  for (const Case& c : cases) {
    evaluate(c.first);
    EXPECT_EQ(evaluate(c.then), c.result) << toUtf8(c.first) << " then " << toUtf8(c.then);
  }
}

TEST_F(AnswerTest, AnsCarriesItsExactValue) {
  // 1013+1009 over 1009×1013 gives 2022 over 1022117; multiplying by both denominators must bring
  // back the whole 2022.
  EXPECT_EQ(evaluate(u"frac(1,1009)+frac(1,1013)"), u"frac(2022,1022117)");
  EXPECT_EQ(evaluate(u"ans×1009×1013"), u"2022");
  // clear forgets the shown form, not the value behind ans.
  evaluate(u"frac(1,3)");
  keys(u"clear");
  EXPECT_EQ(evaluate(u"frac(ans,2)"), u"frac(1,6)");
  // A decimal that only looks like a fraction has no exact value behind it.
  evaluate(u"ln(e^0.5)");
  EXPECT_EQ(evaluate(u"frac(ans,3)"), u"0.1666666667");
  // Storing another value leaves the old exact value behind.
  evaluate(u"frac(1,3)");
  // Storing also sets ans to 0.25; a leftover 1/3 would show as a fraction here.
  keys(u"0 . 2 5 sto raw:varcycle enter");
  EXPECT_EQ(evaluate(u"frac(ans,1)"), u"0.25");
}

TEST_F(AnswerTest, AWideExactFormWaitsBehindTheDecimal) {
  EXPECT_EQ(evaluate(u"frac(1,123456789)+frac(1,987654321)"), u"9.112500074E-9");
  keys(u"toggle_approx");
  // The sum is 1111111110 over the product of both denominators, reduced by 9.
  EXPECT_EQ(state().result, u"frac(123456790,13548070123626141)");
  keys(u"toggle_approx");
  EXPECT_EQ(state().result, u"9.112500074E-9");
  // Works from the fraction although the decimal is on show: 123456790×9 is 1111111110.
  EXPECT_EQ(evaluate(u"ans×123456789×987654321"), u"1111111110");
}

TEST_F(AnswerTest, ATypedDivisionInTheClassicModeStaysDecimalThroughAns) {
  classic();
  EXPECT_EQ(evaluate(u"1/3"), u"0.3333333333");
  EXPECT_EQ(evaluate(u"ans×2"), u"0.6666666667");
}

}  // namespace
}  // namespace numeryx

/*
 * Sends lines through enter and follows what it leaves behind: the shown result, its exact form,
 * ans, the history and the error text. A successful line is blanked and becomes the first history
 * entry, while a failed one shows Fehler and stays out of the history. The toggle keys then
 * rewrite the newest result. The store tests follow two flags: stoActive while a target is being
 * chosen, and stoPending while the next key may still pick one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "state/views/main/exact_toggles.h"
#include "state/views/main/main_view_keys.h"
#include "tests/state/controller/controller_test_support.h"

namespace numeryx {
namespace {

TEST_F(ControllerTest, TheRoadOfOneCalculation) {
  keys(u"2 frac 3");
  EXPECT_EQ(state().input, u"frac(2,3)");
  keys(u"right + 1 enter");
  EXPECT_EQ(state().result, u"frac(5,3)");
  EXPECT_EQ(state().exactForm, u"frac(5,3)");
  EXPECT_DOUBLE_EQ(var(u"ans"), 5.0 / 3);
  ASSERT_EQ(state().history.size(), 1u);
  // The value is written as the line computes it, since 5.0 / 3 may differ in the last bit; the
  // check of ans allows for that. The outer parentheses keep the commas in the braces from
  // splitting the macro's arguments.
  EXPECT_EQ(state().history[0],
            (HistoryEntry{u"frac(2,3)+1", u"frac(5,3)", std::nullopt, Complex{2.0 / 3 + 1, 0}}));
  EXPECT_EQ(state().input, u"");
  EXPECT_EQ(state().cursor, 0);
}

struct ResultCase {
  std::u16string input;
  std::u16string result;
  ModeSettings modes = {};
};

ModeSettings withAngle(AngleMode angle) {
  ModeSettings modes;
  modes.angleMode = angle;
  return modes;
}

ModeSettings withBase(NumberBase base) {
  ModeSettings modes;
  modes.numberBase = base;
  return modes;
}

TEST_F(ControllerTest, ResultFormsOfTypicalLines) {
  // 1/3 typed with a slash stays decimal, but 1/√(2) gets a form, with the root moved out of the
  // denominator. 5 and 3 is 0101 and 0011, so 1 remains. A+1 in base 16 is 10+1, shown as decimal
  // 11.
  const ResultCase cases[] = {
      {u"frac(1,3)+frac(1,4)", u"frac(7,12)"},
      {u"frac(6,3)", u"2"},  // whole results never get a form
      {u"1/3", u"0.3333333333"},
      {u"π/2", u"frac(π,2)"},
      {u"2π", u"2π"},
      {u"sin(π)", u"0", withAngle(AngleMode::rad)},
      {u"√(8)", u"2√(2)"},
      {u"1/√(2)", u"frac(√(2),2)"},
      {u"1/(2√(2))", u"frac(√(2),4)"},
      {u"frac(1,3)◄►", u"0.3333333333"},
      {u"0.75►f◄►d", u"frac(3,4)"},
      {u"2i", u"2i"},
      {u"i", u"i"},
      {u"3-i", u"3-i"},
      {u"1+i►r∠θ", u"1.414213562∠45"},
      {u"12►Hex", u"Ch"},
      {u"-1►Bin", u"11111111111111111111111111111111b"},
      {u"5 and 3", u"1h", withBase(NumberBase::hex)},
      {u"A+1", u"11", withBase(NumberBase::hex)},  // read in base 16, shown in decimal
  };
  for (const ResultCase& c : cases) {
    // Each row sets its modes again, so a radian or hexadecimal row does not reach the next one.
    controller.restoreModes(c.modes);
    line(c.input);
    keys(u"enter");
    EXPECT_EQ(state().result, c.result) << toUtf8(c.input);
    EXPECT_FALSE(state().errorMessage) << toUtf8(c.input);
  }
}

TEST_F(ControllerTest, FailedEvaluationKeepsTheLineAndTheHistory) {
  // Gives the history one entry, so an entry added by the failing line would show as 2.
  line(u"1");
  keys(u"enter");
  line(u"frac(1,0)");
  keys(u"enter");
  EXPECT_EQ(state().errorMessage, u"Division\nby 0");
  EXPECT_EQ(state().result, u"Fehler");
  EXPECT_EQ(state().exactForm, std::nullopt);
  EXPECT_EQ(state().input, u"frac(1,0)");
  EXPECT_EQ(state().history.size(), 1u);
}

TEST_F(ControllerTest, TwoDecimalMarkersAreASyntaxError) {
  line(u"1◄►+frac(1,2)►f◄►d");
  keys(u"enter");
  EXPECT_EQ(state().errorMessage, u"Syntax Error");
  EXPECT_EQ(state().result, u"Fehler");
  EXPECT_TRUE(state().history.empty());
}

TEST_F(ControllerTest, ComplexValueInRealModeFailsAfterSettingAns) {
  // (-1)^0.5 is i and its conjugate -i, so the line gives 2-i without a typed i. The real part 2
  // is in ans although the line fails.
  line(u"conj((-1)^0.5)+2");
  keys(u"enter");
  EXPECT_EQ(state().errorMessage, u"komplex – Modus auf a+bi setzen");
  EXPECT_DOUBLE_EQ(var(u"ans"), 2);
}

TEST_F(ControllerTest, EnterOnABlankLineDoesNothingWithoutARandLine) {
  int notifications = 0;
  controller.addListener([&] { ++notifications; });
  keys(u"enter");
  // enter notifies the listener once even though neither result nor history changes.
  EXPECT_EQ(notifications, 1);
  EXPECT_TRUE(state().history.empty());
  EXPECT_EQ(state().result, u"");
}

TEST_F(ControllerTest, EnterOnABlankLineRepeatsTheLastRandLine) {
  line(u"rand");
  keys(u"enter enter");
  ASSERT_EQ(state().history.size(), 2u);
  EXPECT_EQ(state().history[1].input, u"rand");
  EXPECT_EQ(state().history[0].input, u"rand");
  // The repeat has to draw a new number rather than copy the old result.
  EXPECT_NE(state().history[0].result, state().history[1].result);
  // Typing forgets the rand line even when the line is blank again.
  keys(u"1 delete enter");
  EXPECT_EQ(state().history.size(), 2u);
}

TEST_F(ControllerTest, EnterOnASelectedHistoryEntryInsertsItsResult) {
  for (std::u16string_view input : {u"11", u"22", u"33"}) {
    line(std::u16string(input));
    keys(u"enter");
  }
  // 1+ stays in the line while entries are selected. The second up reaches 22, the newest but one,
  // and enter inserts it without evaluating, so the history stays at three.
  keys(u"1 + up up enter");
  EXPECT_EQ(state().input, u"1+22");
  EXPECT_EQ(state().main.recallIndex, 0);
  EXPECT_EQ(state().history.size(), 3u);
}

TEST_F(ControllerTest, ClearAfterAFailedFractionCorrectsItsDenominatorFirst) {
  line(u"1");
  keys(u"enter");
  keys(u"frac 1 right 0 enter");
  ASSERT_EQ(state().result, u"Fehler");
  // The first clear removes the error and puts the cursor at 7, the start of the denominator, so
  // the 0 can be overtyped at once. The second empties the line, and the third, on a blank line,
  // hides the history.
  keys(u"clear");
  EXPECT_EQ(state().input, u"frac(1,0)");
  EXPECT_EQ(state().cursor, 7);
  EXPECT_EQ(state().result, u"");
  keys(u"clear");
  EXPECT_EQ(state().input, u"");
  EXPECT_EQ(state().main.hiddenHistory, 0);
  keys(u"clear");
  EXPECT_EQ(state().main.hiddenHistory, 1);
  keys(u"up");
  EXPECT_EQ(state().main.hiddenHistory, 0);
}

TEST_F(ControllerTest, SuccessfulEnterResetsInsertMode) {
  keys(u"2nd delete 1 enter");
  EXPECT_FALSE(state().insertMode);
}

TEST_F(ControllerTest, ExactDecimalToggleRoundTripsAndRewritesTheNewestEntry) {
  line(u"frac(1,3)+frac(1,4)");
  keys(u"enter toggle_approx");
  EXPECT_EQ(state().result, u"0.5833333333");
  // The history entry follows the toggle, while its typed line stays as it was.
  EXPECT_EQ(state().history[0].result, u"0.5833333333");
  EXPECT_EQ(state().history[0].input, u"frac(1,3)+frac(1,4)");
  keys(u"toggle_approx");
  EXPECT_EQ(state().result, u"frac(7,12)");
}

TEST_F(ControllerTest, TogglesOfResultsWithoutAForm) {
  struct Case {
    std::u16string input;
    std::u16string_view key;
    std::u16string first;
    std::u16string second;
  };
  // The first press has to find a form for the decimal: 0.1 becomes 1/10 and 2.718281828 becomes
  // e. The same key then brings the decimal back.
  const Case cases[] = {
      {u"0.1", u"fd_swap", u"frac(1,10)", u"0.1"},
      {u"e^1", u"toggle_approx", u"e", u"2.718281828"},
      {u"0.5", u"toggle_approx", u"frac(1,2)", u"0.5"},
  };
  for (const Case& c : cases) {
    line(c.input);
    keys(u"enter");
    keys(c.key);
    EXPECT_EQ(state().result, c.first) << toUtf8(c.input);
    keys(c.key);
    EXPECT_EQ(state().result, c.second) << toUtf8(c.input);
  }
}

TEST_F(ControllerTest, TogglesOnATypedLineInsertTheirMarkers) {
  // While a line is being typed, the toggles write their markers into it instead of changing a
  // shown result.
  keys(u"1 toggle_approx fd_swap");
  EXPECT_EQ(state().input, u"1◄►►f◄►d");
}

TEST_F(ControllerTest, TogglesAfterAFailureDoNothing) {
  line(u"1/0");
  keys(u"enter clear toggle_approx fd_swap");
  EXPECT_EQ(state().result, u"");
}

// The math menu's mixed-number toggle works on the state alone.
TEST(MixedNumberToggle, TogglesTheLastFraction) {
  CalculatorState state;
  RandomSource random(42);
  KeyContext context{state, random};
  state.input = u"frac(7,2)";
  state.cursor = 9;
  handleMainKey(context, u"enter");
  // 7 is 3×2+1, which gives 3 and 1/2.
  toggleFracMixed(state);
  EXPECT_EQ(state.result, u"mfrac(3,1,2)");
  EXPECT_TRUE(state.showMixed);
  toggleFracMixed(state);
  EXPECT_EQ(state.result, u"frac(7,2)");
}

TEST_F(ControllerTest, StoreOnAnEmptyLineCyclesTargetsAndStoresAns) {
  line(u"7");
  keys(u"enter sto");
  EXPECT_EQ(state().input, u"ans→");
  EXPECT_TRUE(state().main.stoPending);
  keys(u"raw:varcycle");
  EXPECT_EQ(state().input, u"ans→x");
  // The second press replaces x by y before enter, so y takes the 7 and x keeps its 0.
  keys(u"raw:varcycle enter");
  EXPECT_DOUBLE_EQ(var(u"y"), 7);
  EXPECT_DOUBLE_EQ(var(u"x"), 0);
  EXPECT_EQ(state().history[0], (HistoryEntry{u"ans→y", u"7", std::nullopt, Complex{7, 0}}));
  EXPECT_FALSE(state().main.stoActive);
  EXPECT_FALSE(state().main.stoPending);
}

TEST_F(ControllerTest, StoreALine) {
  keys(u"2 + 3 sto raw:varcycle enter");
  EXPECT_DOUBLE_EQ(var(u"x"), 5);
  EXPECT_DOUBLE_EQ(var(u"ans"), 5);
  EXPECT_EQ(state().input, u"");
  EXPECT_EQ(state().result, u"5");
}

TEST_F(ControllerTest, StoredValueDropsTheOldExactForm) {
  line(u"frac(1,3)");
  // If the old form stayed, the toggle would show 1/3 for a stored 5.
  keys(u"enter 5 sto raw:varcycle enter toggle_approx");
  EXPECT_EQ(state().result, u"5");
}

TEST_F(ControllerTest, StoreTargetCycleWrapsFromDToX) {
  keys(u"sto");
  for (int i = 0; i < 9; ++i) keys(u"raw:varcycle");
  EXPECT_EQ(state().input, u"ans→x");
}

TEST_F(ControllerTest, ClearInStoModeRestoresTheLine) {
  line(u"12+3", 2);
  // sto puts the line and its cursor aside, and clear brings both back. The store stays pending,
  // so the next key may still pick a variable.
  keys(u"sto clear");
  EXPECT_EQ(state().input, u"12+3");
  EXPECT_EQ(state().cursor, 2);
  EXPECT_FALSE(state().main.stoActive);
  EXPECT_TRUE(state().main.stoPending);
}

TEST_F(ControllerTest, EnterWithoutTargetIsASyntaxErrorThatKeepsTheLine) {
  line(u"12+3", 2);
  // No target has been chosen, so the line comes back as after clear, but here the pending store
  // ends too.
  keys(u"sto enter");
  EXPECT_EQ(state().errorMessage, u"Syntax");
  EXPECT_EQ(state().result, u"Fehler");
  EXPECT_EQ(state().input, u"12+3");
  EXPECT_EQ(state().cursor, 2);
  EXPECT_FALSE(state().main.stoActive);
  EXPECT_FALSE(state().main.stoPending);
}

TEST_F(ControllerTest, FailedStoreStaysInStoMode) {
  line(u"1/0");
  keys(u"sto raw:varcycle enter");
  EXPECT_EQ(state().result, u"Fehler");
  // With a target chosen, a failed value keeps the arrow text and the sto mode, so the store can
  // be corrected.
  EXPECT_TRUE(state().main.stoActive);
  EXPECT_EQ(state().input, u"1/0→x");
}

TEST_F(ControllerTest, DigitAfterAnAbortedStoreStoresAns) {
  line(u"4");
  // + ends the choice of a target and is typed as usual, with ans in front; the store stays
  // pending.
  keys(u"enter sto +");
  EXPECT_EQ(state().input, u"ans+");
  // The 5 picks b and is not typed; b gets ans, which is 4.
  keys(u"5");
  EXPECT_DOUBLE_EQ(var(u"b"), 4);
  EXPECT_EQ(state().input, u"ans+");
  EXPECT_FALSE(state().main.stoPending);
  // 8 and 9 name no variable: they are typed.
  keys(u"sto + 8");
  EXPECT_EQ(state().input, u"ans++8");
  EXPECT_EQ(state().vars.size(), 9u);
}

TEST_F(ControllerTest, AnyOtherKeyEndsAPendingStore) {
  // The 0 is typed instead of picking a variable, and the store that clear left pending ends with
  // it.
  keys(u"sto clear 0");
  EXPECT_FALSE(state().main.stoPending);
  EXPECT_EQ(state().input, u"0");
}

}  // namespace
}  // namespace numeryx

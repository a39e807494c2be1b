// The 2nd shift as the views take it, and what press says a key did.
#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"
#include "state/controller/calculator_controller.h"
#include "tests/state/controller/key_sequence.h"

namespace numeryx {
namespace {

// In every view where 2nd can be armed, 2nd − toggles the theme and changes nothing else; the
// reset confirmation and the off view take "2nd" as any other key.
TEST(SecondPolicy, SecondMinusTogglesTheThemeInEveryView) {
  for (std::size_t index = 0; index < kCalcViewCount; ++index) {
    const auto view = static_cast<CalcView>(index);
    if (view == CalcView::off || view == CalcView::resetConfirm) continue;
    CalculatorState start;
    start.view = view;
    CalculatorController controller(std::move(start), 1);
    controller.press(u"2nd");
    ASSERT_TRUE(controller.state().shift) << index;
    controller.press(u"-");
    EXPECT_EQ(controller.state().theme, CalcTheme::original) << index;
    EXPECT_EQ(controller.state().view, view) << index;
    EXPECT_FALSE(controller.state().shift) << index;
  }
}

TEST(SecondPolicy, TheResetQuestionKeepsTwoNdArmedUntilAnAnswerLeavesIt) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
    bool shift;
    int index = 0;
  };
  const Case cases[] = {
      {u"2nd 0 2nd", CalcView::resetMenu, true},
      {u"2nd 0 2nd 2nd", CalcView::resetMenu, false},
      {u"2nd 0 2nd 2", CalcView::resetMenu, true, 1},  // the digit moves, 2nd stays armed
      {u"2nd 0 2nd mode", CalcView::resetMenu, true},
      {u"2nd 0 2nd enter", CalcView::main, false},
      {u"2nd 0 2nd clear", CalcView::main, false},
      {u"2nd 0 2 2nd enter", CalcView::resetConfirm, false},
      {u"2nd 0 2 enter 2nd", CalcView::main, false},  // "2nd" leaves the confirmation
  };
  for (const Case& c : cases) {
    CalculatorController controller(1);
    pressKeys(controller, c.keys);
    EXPECT_EQ(controller.state().view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(controller.state().shift, c.shift) << toUtf8(c.keys);
    if (c.view == CalcView::resetMenu) {
      EXPECT_EQ(controller.state().reset.index, c.index) << toUtf8(c.keys);
    }
  }
}

TEST(KeyOutcome, SaysWhatTheKeyDid) {
  struct Case {
    std::u16string_view before;
    std::u16string_view key;
    KeyOutcome outcome;
  };
  const Case cases[] = {
      {u"", u"2nd", {}},
      {u"2nd", u"2nd", {}},
      {u"2nd", u"sin", {.secondUsed = true}},
      {u"2nd", u"-", {.secondUsed = true}},
      {u"2nd", u"raw:lnlogcycle", {}},  // a raw key leaves 2nd armed
      {u"math 2nd", u"down", {}},       // so does a menu's key
      {u"math 2nd", u"clear", {.secondUsed = true, .viewChanged = true}},
      {u"math 2nd", u"mode", {.secondUsed = true, .viewChanged = true}},
      {u"", u"math", {.viewChanged = true}},
      {u"1 + 2", u"enter", {.valueProduced = true}},
      {u"", u"enter", {}},
      {u"5 sto raw:varcycle", u"enter", {.valueProduced = true}},
      {u"2nd 0 2nd", u"1", {}},
      {u"data 2nd", u"left", {.secondUsed = true}},
      {u"2nd on", u"5", {}},  // switched off, the key does nothing
  };
  for (const Case& c : cases) {
    CalculatorController controller(1);
    pressKeys(controller, c.before);
    const KeyOutcome outcome =
        c.key.starts_with(u"raw:") ? controller.pressRaw(c.key.substr(4)) : controller.press(c.key);
    const std::string what = toUtf8(c.before) + " | " + toUtf8(c.key);
    EXPECT_EQ(outcome.secondUsed, c.outcome.secondUsed) << what;
    EXPECT_EQ(outcome.viewChanged, c.outcome.viewChanged) << what;
    EXPECT_EQ(outcome.valueProduced, c.outcome.valueProduced) << what;
  }
}

}  // namespace
}  // namespace numeryx

/*
 * Sends key identifiers straight to the controller, without a screen, and checks its state, its
 * saves and how often it notifies listeners. The fixture tests type space-separated keys into one
 * controller, while the view tests build a new controller from a prepared state for each case.
 * Saves are timed by a scheduler that the test advances by hand, so no test waits for real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "state/controller/enum_names.h"
#include "tests/manual_save_scheduler.h"
#include "tests/state/controller/controller_test_support.h"

namespace numeryx {
namespace {

class SavingTest : public ControllerTest {
 protected:
  void SetUp() override {
    controller.attachSaving(scheduler, [this] { ++saves; });
  }

  ManualSaveScheduler scheduler;
  int saves = 0;
};

TEST_F(SavingTest, ABurstOfKeysSavesOnce400MsAfterTheLast) {
  for (int i = 0; i < 10; ++i) {
    keys(u"1");
    scheduler.advance(std::chrono::milliseconds(100));
  }
  // Each key restarts the 400 ms, so gaps of 100 ms never let them run out. The loop ends 100 ms
  // after the last key; 299 more make 399, still without a save, and the next one completes the
  // 400.
  EXPECT_EQ(saves, 0);
  scheduler.advance(std::chrono::milliseconds(299));
  EXPECT_EQ(saves, 0);
  scheduler.advance(std::chrono::milliseconds(1));
  EXPECT_EQ(saves, 1);
  scheduler.advance(std::chrono::milliseconds(1000));
  EXPECT_EQ(saves, 1);
}

TEST_F(SavingTest, QuitChangesNothingButStillSchedulesASave) {
  keys(u"1 2nd mode");
  scheduler.advance(std::chrono::milliseconds(400));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(state().input, u"1");
  EXPECT_FALSE(state().shift);
}

TEST_F(SavingTest, NoSaveWhileLoading) {
  controller.setLoading(true);
  keys(u"1");
  scheduler.advance(std::chrono::milliseconds(400));
  EXPECT_EQ(saves, 0);
  controller.setLoading(false);
  keys(u"2");
  scheduler.advance(std::chrono::milliseconds(400));
  EXPECT_EQ(saves, 1);
}

TEST_F(ControllerTest, ListenersRunInOrderOncePerKeyUntilRemoved) {
  std::vector<int> calls;
  const int first = controller.addListener([&] { calls.push_back(1); });
  controller.addListener([&] { calls.push_back(2); });
  keys(u"1 unknown-key");
  // Two keys with two listeners give four calls: an unknown key notifies as well.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
  controller.removeListener(first);
  keys(u"2");
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2, 2}));
}

TEST_F(ControllerTest, ShiftTwiceDisarmsAndChangesNothingElse) {
  keys(u"1 2nd 2nd");
  EXPECT_FALSE(state().shift);
  EXPECT_EQ(state().input, u"1");
}

TEST_F(ControllerTest, SecondFunctionsOfTheMainView) {
  struct Case {
    std::u16string_view keys;
    std::u16string input;
  };
  // The raw entries reach the same input as 2nd neg and 2nd /, but name the second function
  // directly and need no armed 2nd.
  const Case cases[] = {
      {u"2nd sin", u"sin⁻¹("},  {u"2nd neg", u"ans"}, {u"2nd /", u"%"},       {u"2nd 6", u"F"},
      {u"2nd square", u"√(▯)"}, {u"raw:ans", u"ans"}, {u"raw:percent", u"%"},
  };
  for (const Case& c : cases) {
    // The controller is shared by the cases, so the input left by the one before has to go first.
    line(u"");
    keys(c.keys);
    EXPECT_EQ(state().input, c.input) << toUtf8(c.keys);
    EXPECT_FALSE(state().shift) << toUtf8(c.keys);
  }
}

TEST_F(ControllerTest, ShiftMinusTogglesTheTheme) {
  keys(u"2nd -");
  EXPECT_EQ(state().theme, CalcTheme::original);
  EXPECT_FALSE(state().shift);
  EXPECT_EQ(state().input, u"");
  keys(u"2nd -");
  EXPECT_EQ(state().theme, CalcTheme::ql);
}

TEST_F(ControllerTest, ClearShiftNotifiesOnlyWhenArmed) {
  int notifications = 0;
  controller.addListener([&] { ++notifications; });
  controller.clearShift();
  EXPECT_EQ(notifications, 0);
  keys(u"2nd");
  controller.clearShift();
  EXPECT_FALSE(state().shift);
  // One comes from arming 2nd and one from the clearShift that had something to clear; the first
  // clearShift stayed silent.
  EXPECT_EQ(notifications, 2);
}

TEST_F(ControllerTest, OffIgnoresEveryKeyButOn) {
  line(u"12");
  keys(u"2nd on");
  EXPECT_EQ(state().view, CalcView::off);
  EXPECT_FALSE(state().shift);
  int notifications = 0;
  // Added only after switching off, so the count covers just the ignored keys and the final "on".
  controller.addListener([&] { ++notifications; });
  keys(u"1 2nd raw:varcycle enter");
  EXPECT_EQ(notifications, 0);
  EXPECT_FALSE(state().shift);
  keys(u"on");
  EXPECT_EQ(state().view, CalcView::main);
  EXPECT_EQ(state().input, u"12");
  EXPECT_EQ(notifications, 1);
}

// Whichever view holds the key, press and pressRaw notify exactly once; switched off, only "on"
// notifies.
TEST(ViewRouting, EveryViewNotifiesOncePerKey) {
  for (std::size_t index = 0; index < kCalcViewCount; ++index) {
    const auto view = static_cast<CalcView>(index);
    for (std::u16string_view key : {u"1", u"2nd", u"enter", u"on", u"bogus"}) {
      for (const bool raw : {false, true}) {
        CalculatorState start;
        start.view = view;
        // A key may change the view or arm 2nd, so every combination starts with its own
        // controller.
        CalculatorController controller(std::move(start), 1);
        int notifications = 0;
        controller.addListener([&] { ++notifications; });
        if (raw) {
          controller.pressRaw(key);
        } else {
          controller.press(key);
        }
        // The conditional operator binds weaker than ||, so this reads as (view is not off, or the
        // key is "on") ? 1 : 0.
        const int expected = view != CalcView::off || key == u"on" ? 1 : 0;
        EXPECT_EQ(notifications, expected)
            << enumName(view, kCalcViewNames) << " " << toUtf8(key) << (raw ? " raw" : "");
      }
    }
  }
}

TEST(ViewRouting, ShiftMinusTogglesTheThemeInEveryViewThatIsOn) {
  for (std::size_t index = 0; index < kCalcViewCount; ++index) {
    const auto view = static_cast<CalcView>(index);
    if (view == CalcView::off) continue;
    CalculatorState start;
    start.view = view;
    // Armed in the start state rather than by a key, so the minus accounts for the single
    // notification.
    start.shift = true;
    CalculatorController controller(std::move(start), 1);
    int notifications = 0;
    controller.addListener([&] { ++notifications; });
    controller.press(u"-");
    EXPECT_EQ(controller.state().theme, CalcTheme::original) << enumName(view, kCalcViewNames);
    EXPECT_EQ(controller.state().view, view);
    EXPECT_FALSE(controller.state().shift);
    EXPECT_EQ(notifications, 1);
  }
}

TEST_F(ControllerTest, AllClearKeepsHistoryVariablesAndModes) {
  line(u"5");
  keys(u"enter 2nd delete 3 sto clear 2nd on");
  ASSERT_EQ(state().view, CalcView::off);
  // The first "on" only switches the calculator back on; the second, pressed after the 7, is the
  // one that clears the input.
  keys(u"on 7 on");
  EXPECT_EQ(state().input, u"");
  EXPECT_EQ(state().result, u"");
  EXPECT_FALSE(state().insertMode);
  EXPECT_FALSE(state().main.stoPending);
  // The entry and the value of ans both stem from the enter after 5 and outlast the clearing.
  EXPECT_EQ(state().history.size(), 1u);
  EXPECT_DOUBLE_EQ(var(u"ans"), 5);
}

TEST_F(ControllerTest, OnInStoModeOnlyLeavesStoMode) {
  line(u"12");
  keys(u"sto on");
  EXPECT_EQ(state().input, u"12");
  EXPECT_FALSE(state().main.stoActive);
}

TEST_F(ControllerTest, TheKeyThatDismissesAnErrorAlsoActs) {
  line(u"frac(1,0)");
  keys(u"enter");
  ASSERT_TRUE(state().errorMessage);
  keys(u"left");
  EXPECT_FALSE(state().errorMessage);
  // The input has 9 characters and the cursor stood at its end, so 8 shows that the same key press
  // also moved it.
  EXPECT_EQ(state().cursor, 8);
}

TEST_F(ControllerTest, JunkKeysAreIgnored) {
  // With the cursor between the two digits, both an inserted character and a move would show. LEFT
  // would give 0 if the case of identifiers did not matter.
  line(u"12", 1);
  keys(u"unknown lit: raw: raw:raw:2nd LEFT");
  controller.press(u"");
  controller.pressRaw(u"");
  EXPECT_EQ(state().input, u"12");
  EXPECT_EQ(state().cursor, 1);
}

TEST_F(ControllerTest, ManyDigitsInARow) {
  for (int i = 0; i < 20000; ++i) controller.press(u"7");
  // The input takes all 20000 digits without cutting them off; only evaluating them ends in the
  // error text.
  EXPECT_EQ(state().input.size(), 20000u);
  EXPECT_EQ(state().cursor, 20000);
  keys(u"enter");
  EXPECT_EQ(state().result, u"Fehler");
}

}  // namespace
}  // namespace numeryx

/*
 * Checks the reset screen reached with 2nd 0 and what confirming it erases. The first test walks
 * the menu and its confirmation. The second fills a calculator, partly by keys and partly through
 * restoreLasting, resets it and compares the outcome with a fresh LastingState.
 */
#include <gtest/gtest.h>

#include "engine/utf8.h"
#include "tests/state/controller/controller_test_support.h"
#include "tests/state/views/menu/menu_test_support.h"

namespace numeryx {
namespace {

// Digits only move the highlight here, unlike in the item menus, so a reset takes 2 and then
// enter. The highlight stops at the ends: down down stays on 1.
TEST(ResetMenu, DigitsMoveTheHighlightAndOnlyEnterOrClearLeave) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
    int index = 0;
  };
  const Case cases[] = {
      {u"2nd 0", CalcView::resetMenu, 0},
      {u"2nd 0 2", CalcView::resetMenu, 1},
      {u"2nd 0 down down", CalcView::resetMenu, 1},
      {u"2nd 0 2 1", CalcView::resetMenu, 0},
      {u"2nd 0 2 up", CalcView::resetMenu, 0},
      {u"2nd 0 2 1 enter", CalcView::main},
      {u"2nd 0 enter", CalcView::main},
      {u"2nd 0 2 clear", CalcView::main},
      {u"2nd 0 on", CalcView::resetMenu},
      {u"2nd 0 quit", CalcView::resetMenu},
      {u"2nd 0 2nd mode", CalcView::resetMenu},
      {u"2nd 0 2 enter", CalcView::resetConfirm},
      {u"2nd 0 2 enter 5", CalcView::main},
  };
  for (const Case& c : cases) {
    const CalculatorState state = stateAfter(c.keys);
    EXPECT_EQ(state.view, c.view) << toUtf8(c.keys);
    if (c.view == CalcView::resetMenu) {
      EXPECT_EQ(state.reset.index, c.index) << toUtf8(c.keys);
    }
  }
}

TEST_F(ControllerTest, ResetClearsTheMemoryButKeepsTheModes) {
  keys(u"mode right enter clear");
  // Sets x to 7, switches the theme, stores +2 as the operation and runs it once on the answer 3,
  // which makes opCount 1.
  keys(u"7 sto raw:varcycle enter 2nd - 2nd * + 2 enter enter 3 enter 2nd )");
  LastingState lasting = controller.lasting();
  lasting.dataLists[0] = {1, 2, 3};
  lasting.dataLists[1] = {1, 2};
  controller.restoreLasting(lasting);
  keys(u"data down down down clear 2nd data 2 down down down enter clear");
  // These preconditions are fatal because a field still at its default would pass the later checks
  // without any reset.
  ASSERT_EQ(state().dataEditor.row, 3);
  ASSERT_TRUE(state().stat.lastResult);
  // Taken again after the keys above; restoring the earlier copy would undo what they changed.
  lasting = controller.lasting();
  lasting.funcF = u"x+1";
  lasting.funcG = u"x";
  lasting.tableAuto = false;
  lasting.tableStart = 3;
  lasting.tableStep = 2;
  controller.restoreLasting(lasting);
  ASSERT_EQ(var(u"x"), 7);
  ASSERT_EQ(state().opCount, 1);

  // The memory is already cleared when the confirmation appears; the screen just waits for a key.
  keys(u"2nd 0 2 enter");
  EXPECT_EQ(state().view, CalcView::resetConfirm);
  // Every lasting field is back at its default, but the modes and the variables' names.
  LastingState fresh;
  // Modes and variable names are copied over because they survive, which lets one comparison cover
  // the remaining lasting fields.
  fresh.modes = state().modes;
  fresh.vars = VariableMap{};
  for (const auto& [name, value] : state().vars) fresh.vars.set(name, 0);
  EXPECT_TRUE(controller.lasting() == fresh);
  EXPECT_EQ(var(u"x"), 0);
  EXPECT_EQ(var(u"ans"), 0);
  EXPECT_TRUE(state().history.empty());
  EXPECT_TRUE(state().dataLists[1].empty());
  // The editor and the statistics results do not point into the emptied lists.
  EXPECT_EQ(state().dataEditor.row, 0);
  EXPECT_FALSE(state().stat.lastResult);
  EXPECT_EQ(state().funcF, u"");
  EXPECT_TRUE(state().tableAuto);
  EXPECT_EQ(state().tableStart, 1.0);
  EXPECT_EQ(state().storedOp, u"");
  EXPECT_EQ(state().opCount, 0);
  EXPECT_EQ(state().theme, CalcTheme::ql);
  EXPECT_EQ(state().modes.angleMode, AngleMode::rad);

  // The key that dismisses the confirmation is swallowed, so sin types nothing.
  keys(u"sin");
  EXPECT_EQ(state().view, CalcView::main);
  EXPECT_EQ(state().input, u"");
}

}  // namespace
}  // namespace numeryx

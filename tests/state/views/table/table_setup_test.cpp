/*
 * These cases drive the table set-up by keys and check the start, step and Auto settings it leaves
 * behind. The set-up has three rows, 0 for start, 1 for step and 2 for the Auto choice. Typed text
 * waits in setupEdit until its row is committed, and enter on the last row opens the table.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"
#include "tests/state/views/table/table_test_support.h"

namespace numeryx {
namespace {

// A typed value takes effect when its row is left or entered; one that has no value says why
// and stays for mending, and the old value stays.
TEST(TableSetup, TypedValuesAreEvaluatedWhenCommitted) {
  struct Case {
    std::u16string_view keys;  // on the set-up, from start 1, step 1, Auto
    double start;
    double step;
    bool autoMode;
    int row;
    std::u16string_view error = u"";
  };
  // Inside a fraction, down moves to the denominator instead of leaving the row, so 1 over 4
  // commits as 0.25. The row stops at 0 and 2 however often up or down is pressed. Left and right
  // change Auto on row 2 only, where digits are refused.
  const Case cases[] = {
      {u"5 enter", 5, 1, true, 1},
      {u"5", 1, 1, true, 0},
      {u"2 * 3 enter", 6, 1, true, 1},
      {u"frac 1 down 4 enter", 0.25, 1, true, 1},
      {u"1 . 2 . 3 enter", 1, 1, true, 0, u"Syntax"},  // the text stays for mending
      {u"neg 2 . 5 down", -2.5, 1, true, 1},
      {u". 5 enter 3 . enter", 0.5, 3, true, 2},
      {u"down 0 up", 1, 0, true, 0},
      {u"neg enter", 1, 1, true, 0, u"Syntax"},
      {u"5 delete 7 enter", 7, 1, true, 1},
      {u"5 clear enter", 1, 1, true, 1},
      {u"up up 4 down", 4, 1, true, 1},
      {u"down down down 9", 1, 1, true, 2, u"Taste hier nicht verfuegbar"},
      {u"left right left", 1, 1, true, 0},
      {u"down down right", 1, 1, false, 2},
      {u"down down left left", 1, 1, true, 2},
      {u"4 sto", 1, 1, true, 0, u"Taste hier nicht verfuegbar"},
  };
  for (const Case& c : cases) {
    TableCalculator calc;
    calc.keys(kToSetup).keys(c.keys);
    EXPECT_EQ(calc.state().view, CalcView::tableSetup) << toUtf8(c.keys);
    // Exact comparison works because the expected values, such as 0.25 and -2.5, are exact in
    // binary.
    EXPECT_EQ(calc.state().tableStart, c.start) << toUtf8(c.keys);
    EXPECT_EQ(calc.state().tableStep, c.step) << toUtf8(c.keys);
    EXPECT_EQ(calc.state().tableAuto, c.autoMode) << toUtf8(c.keys);
    EXPECT_EQ(calc.state().table.setupRow, c.row) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(calc.state().errorMessage.value_or(u"")), toUtf8(c.error)) << toUtf8(c.keys);
  }
}

TEST(TableSetup, OpensAtItsFirstRowAndLeavesByClearOnOrQuit) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
  };
  // Clear leaves only when nothing is typed, while on leaves even with a 4 pending.
  const Case cases[] = {
      {u"", CalcView::tableSetup},
      {u"clear", CalcView::main},
      {u"4 clear", CalcView::tableSetup},
      {u"4 on", CalcView::main},
      {u"2nd mode", CalcView::main},
      {u"enter enter enter", CalcView::tableView},
      {u"down down enter", CalcView::tableView},
  };
  for (const Case& c : cases) {
    TableCalculator calc;
    calc.keys(kToSetup).keys(c.keys);
    EXPECT_EQ(calc.state().view, c.view) << toUtf8(c.keys);
  }
  TableCalculator calc;
  // The first clear drops the 3 and the second leaves from row 1, so reopening must reset the row
  // and not merely keep it.
  calc.keys(kToSetup).keys(u"down 3 clear clear ").keys(kToSetup);
  EXPECT_EQ(calc.state().view, CalcView::tableSetup);
  EXPECT_EQ(calc.state().table.setupRow, 0);
  EXPECT_TRUE(calc.state().table.setupEdit.text.empty());
}

}  // namespace
}  // namespace numeryx

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/utf8.h"
#include "tests/state/views/menu/menu_test_support.h"

namespace numeryx {
namespace {

// The page of distribution functions writes its call into the line the menu was opened from
// and returns there, with the cursor behind the "(".
TEST(DistrFunctionPage, WritesTheCallIntoTheEditedLine) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
    const char* text;  // the edited line
    int cursor;
  };
  const Case cases[] = {
      {u"2nd data right right 1", CalcView::main, "normalpdf(", 10},
      {u"2nd data left 8", CalcView::main, "invBinom(", 9},
      {u"2nd data left up enter", CalcView::main, "invBinom(", 9},
      {u"2 + 2nd data left 5", CalcView::main, "2+binomcdf(", 11},
      {u"table 1 1 - 2nd data 4", CalcView::tableEditFn, "1-binompdf(", 11},
      {u"table 1 2nd data down down enter", CalcView::tableEditFn, "invNorm(", 8},
      {u"table 1 enter 2nd data 7", CalcView::tableEditFn, "poissoncdf(", 11},
      {u"2nd table 2nd data 2", CalcView::exprEdit, "normalcdf(", 10},
      {u"2nd table 5 left 2nd data 6", CalcView::exprEdit, "poissonpdf(5", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toUtf8(c.keys));
    const CalculatorState state = stateAfter(c.keys);
    EXPECT_EQ(state.view, c.view);
    if (c.view == CalcView::main) {
      EXPECT_EQ(toUtf8(state.input), c.text);
      EXPECT_EQ(state.cursor, c.cursor);
    } else if (c.view == CalcView::tableEditFn) {
      EXPECT_EQ(toUtf8(state.table.editText), c.text);
      EXPECT_EQ(state.table.editCursor, c.cursor);
    } else {
      EXPECT_EQ(toUtf8(state.expr.text), c.text);
      EXPECT_EQ(state.expr.cursor, c.cursor);
    }
  }
}

// From an editor the menu holds only the functions, and leaving it returns to the editor with
// its line as it was.
TEST(DistrFunctionPage, FromAnEditorOnlyTheFunctionsAndBackToTheEditor) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
  };
  const Case cases[] = {
      {u"table 1 2nd data", CalcView::menu},
      {u"table 1 2nd data right right", CalcView::menu},
      {u"table 1 x 2nd data clear", CalcView::tableEditFn},
      {u"table 1 x 2nd data 2nd mode", CalcView::tableEditFn},
      {u"2nd table x 2nd data delete", CalcView::exprEdit},
      {u"2nd table x 2nd data on", CalcView::exprEdit},
      {u"2nd data clear", CalcView::main},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toUtf8(c.keys));
    const CalculatorState state = stateAfter(c.keys);
    EXPECT_EQ(state.view, c.view);
    if (c.view == CalcView::menu) {
      EXPECT_EQ(state.menu.id, MenuId::distrFunctions);
      EXPECT_EQ(state.menu.pageIndex, 0);
    }
  }
  EXPECT_EQ(toUtf8(stateAfter(u"table 1 raw:varcycle 2nd data clear").table.editText), "x");
  // The main view's STAT-REG menu keeps its pages before the functions.
  EXPECT_EQ(stateAfter(u"2nd data").menu.id, MenuId::statReg);
}

// The calls the page writes evaluate on every line: the main line, f(x) in the table and the
// evaluator, with the comma on 2nd ".".
TEST(DistrFunctionPage, TheWrittenCallsEvaluate) {
  const CalculatorState line =
      stateAfter(u"2nd data left 5 2 0 2nd . . 5 2nd . 8 2nd . 1 2 ) enter");
  EXPECT_EQ(toUtf8(line.input), "");
  EXPECT_FALSE(line.errorMessage);
  EXPECT_EQ(toUtf8(line.history.front().input), "binomcdf(20,.5,8,12)");
  EXPECT_EQ(toUtf8(line.history.front().result), "0.7368240356");

  const CalculatorState table = stateAfter(
      u"table 1 1 - 2nd data 4 raw:varcycle 2nd . 1 / 6 2nd . 0 ) enter enter 1 0 enter enter "
      u"enter down down down");
  EXPECT_EQ(toUtf8(table.funcF), "1-binompdf(x,1/6,0)");
  ASSERT_EQ(table.view, CalcView::tableView);
  const auto row13 = std::ranges::find(table.table.shownRows, 13.0, &TableRowCells::x);
  ASSERT_NE(row13, table.table.shownRows.end());
  EXPECT_EQ(toUtf8(row13->f.text), "0.906536121");  // the first x with f(x) >= 0.9

  const CalculatorState expr =
      stateAfter(u"2nd table 2nd data left 8 . 9 5 2nd . 1 0 0 2nd . 1 / 6 ) enter");
  EXPECT_EQ(expr.view, CalcView::main);
  EXPECT_FALSE(expr.errorMessage);
  EXPECT_EQ(toUtf8(expr.history.front().input), "invBinom(.95,100,1/6)");
}

}  // namespace
}  // namespace numeryx

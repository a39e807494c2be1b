/*
 * The table is opened by keys and its visible rows, scroll position and error texts are compared
 * with expected ones. An Auto table computes x from start, step and row index, whereas the ask-x
 * table takes its x values from a list the user types. Both put their evaluated cells in
 * table.shownRows, which shownRows and expectRows turn into plain text for comparison. The tests
 * go through the set-up first, since start, step and Auto decide which kind of table opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/utf8.h"
#include "state/views/table/table_values.h"
#include "tests/state/views/table/table_test_support.h"

namespace numeryx {
namespace {

// One visible row with its cells as UTF-8. A cell's failure message is not carried over, so tests
// that need it read the state directly.
struct ShownRow {
  double x;
  std::string f;
  std::string g;
};

// The texts are copied, so a result stays valid for comparison after further keys have changed the
// state.
std::vector<ShownRow> shownRows(const CalculatorState& state) {
  std::vector<ShownRow> rows;
  for (const TableRowCells& row : state.table.shownRows) {
    rows.push_back({row.x, toUtf8(row.f.text), toUtf8(row.g.text)});
  }
  return rows;
}

// The size check is an ASSERT because the loop indexes expected by the row count. It ends only
// this helper, not the calling test, and it requires a void return type.
void expectRows(const CalculatorState& state, const std::vector<ShownRow>& expected,
                std::u16string_view keys) {
  const std::vector<ShownRow> rows = shownRows(state);
  ASSERT_EQ(rows.size(), expected.size()) << toUtf8(keys);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].x, expected[k].x) << toUtf8(keys) << " row " << k;
    EXPECT_EQ(rows[k].f, expected[k].f) << toUtf8(keys) << " row " << k;
    EXPECT_EQ(rows[k].g, expected[k].g) << toUtf8(keys) << " row " << k;
  }
}

TEST(AutoTable, ScrollsFromStartInSteps) {
  struct Case {
    std::u16string_view setup;  // start, step
    std::u16string_view keys;   // in the table
    std::vector<ShownRow> rows;
  };
  // Three steps down put index 3 on top, so start 1 shows 4, 5 and 6. Steps up beyond the start
  // are not remembered: two down and three up end at the first row. A step of 0 is accepted and
  // repeats the same x in each row.
  const Case cases[] = {
      {u"enter enter", u"", {{1, "1", ""}, {2, "4", ""}, {3, "9", ""}}},
      {u"enter enter", u"down down down", {{4, "16", ""}, {5, "25", ""}, {6, "36", ""}}},
      {u"enter enter", u"up", {{1, "1", ""}, {2, "4", ""}, {3, "9", ""}}},
      {u"enter enter", u"down down up up up", {{1, "1", ""}, {2, "4", ""}, {3, "9", ""}}},
      {u"neg 2 enter 0 enter", u"down", {{-2, "4", ""}, {-2, "4", ""}, {-2, "4", ""}}},
      {u"neg 1 enter . 5 enter", u"", {{-1, "1", ""}, {-0.5, "0.25", ""}, {0, "0", ""}}},
  };
  for (const Case& c : cases) {
    TableCalculator calc(u"x^2");
    // The enter between set-up and table keys is pressed on the Auto row and opens the table.
    calc.keys(kToSetup).keys(c.setup).keys(u" enter ").keys(c.keys);
    EXPECT_EQ(calc.state().view, CalcView::tableView) << toUtf8(c.keys);
    expectRows(calc.state(), c.rows, c.keys);
  }
}

TEST(AutoTable, CellsOfFailingAndUndefinedFunctions) {
  TableCalculator calc(u"1/x", u"sqrt(x)");
  calc.keys(kToSetup).keys(u"neg 1 enter enter enter");
  // A failing cell shows a dash and keeps its reason apart: 1/x fails at 0, sqrt(x) at -1.
  expectRows(calc.state(), {{-1, "-1", "-"}, {0, "-", "0"}, {1, "1", "1"}}, u"");
  const TableCell failed = calc.state().table.shownRows[1].f;
  EXPECT_EQ(toUtf8(failed.failure.value_or(u"")), "Division\nby 0");
  // A function of blanks counts as undefined, so its cells are empty and show no dash.
  TableCalculator blank(u"  ", u"x+1");
  blank.keys(kToTable);
  expectRows(blank.state(), {{1, "", "2"}, {2, "", "3"}, {3, "", "4"}}, u"");
}

TEST(AutoTable, LeavesByClearOnDeleteOrQuitAndOtherKeysDoNothing) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
  };
  const Case cases[] = {
      {u"clear", CalcView::main},
      {u"on", CalcView::main},
      {u"delete", CalcView::main},
      {u"2nd mode", CalcView::main},
      {u"5 enter left", CalcView::tableView},
  };
  for (const Case& c : cases) {
    TableCalculator calc(u"x");
    calc.keys(kToTable).keys(c.keys);
    EXPECT_EQ(calc.state().view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(calc.state().table.viewTop, 0) << toUtf8(c.keys);
  }
}

// Rows counted in the decimals of start and step hold the double of the decimal they show.
TEST(AutoTable, RowsOfShortDecimalsCarryNoBinaryNoise) {
  struct Case {
    double start;
    double step;
    long long index;
    double x;
  };
  // Adding in binary would give 0.30000000000000004 for 0.1 + 2 * 0.1, where the row must hold
  // 0.3. Where the decimals lie too far apart, as with 1e22 and 1, the ordinary double sum is
  // expected. The index of three billion does not fit in 32 bits.
  const Case cases[] = {
      {0, 0.1, 3, 0.3},       {0.1, 0.1, 2, 0.3},           {1, 1, 5, 6},
      {-0.5, 0.25, 3, 0.25},  {2.5, -0.1, 7, 1.8},          {0.7, 0, 9, 0.7},
      {1e22, 1, 1, 1e22 + 1}, {0.1, 1e-20, 1, 0.1 + 1e-20}, {1, 1, 3'000'000'000LL, 3e9 + 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(autoRowX(c.start, c.step, c.index), c.x)
        << c.start << " " << c.step << " " << c.index;
  }
  // At x = 0.3 the function must give exactly 0, so noise left in x could show up as a tiny
  // remainder.
  TableCalculator calc(u"x*10-3");
  calc.keys(kToSetup).keys(u"0 enter . 1 enter enter down");
  expectRows(calc.state(), {{0.1, "-2", ""}, {0.2, "-1", ""}, {0.3, "0", ""}}, u"");
}

// A function that calls itself fails in its cell with the engine's message; the work of a cell
// is bounded by its share of the steps, far below what a line may take.
TEST(AutoTable, SelfCallingFunctionsFailInTheirCells) {
  struct Case {
    std::u16string_view f;
    std::u16string_view g;
    std::u16string_view fFailure;
    std::u16string_view gFailure;
  };
  // An empty gFailure means that g is not checked. In the mutual case each cell's message names
  // the other function, the one it calls first.
  const Case cases[] = {
      {u"f(x)+1", u"x", u"Rekursion in f zu tief", u""},
      {u"g(x)*2", u"f(x)+1", u"Rekursion in g zu tief", u"Rekursion in f zu tief"},
      {u"1+sum(f(x-1),k,1,x+7)", u"", u"Berechnung zu aufwendig", u""},
  };
  for (const Case& c : cases) {
    TableCalculator calc{std::u16string(c.f), std::u16string(c.g)};
    calc.keys(kToTable).keys(u"down");
    // Without this check an empty list of rows would skip the loop and pass.
    ASSERT_EQ(calc.state().table.shownRows.size(), 3u);
    for (const TableRowCells& row : calc.state().table.shownRows) {
      EXPECT_EQ(toUtf8(row.f.text), "-") << toUtf8(c.f);
      EXPECT_EQ(toUtf8(row.f.failure.value_or(u"")), toUtf8(c.fFailure)) << toUtf8(c.f);
      if (!c.gFailure.empty()) {
        EXPECT_EQ(toUtf8(row.g.failure.value_or(u"")), toUtf8(c.gFailure)) << toUtf8(c.g);
      }
    }
  }
  // The same function at x = 2 is well within what the main line may spend.
  TableCalculator line(u"1+sum(f(x-1),k,1,x+7)");
  // The first 2 picks the menu item that writes f(, the second is the argument. From f(-7) = 1,
  // where the sum is empty, the values grow as 2, 5, 16 and so on to f(1) = 109601, and f(2) = 1 +
  // 9 * 109601 = 986410. That is also the number of calls of f.
  line.keys(u"table 2 2 ) enter");
  EXPECT_FALSE(line.state().errorMessage);
  EXPECT_EQ(toUtf8(line.state().result), "986410");
}

// Rows that stay in view keep their cells: scrolling evaluates the row that comes in only.
TEST(AutoTable, ScrollingEvaluatesOnlyTheIncomingRow) {
  // With rand a second evaluation would almost surely give another number, so an equal text shows
  // that the cell was kept.
  TableCalculator calc(u"rand");
  calc.keys(kToTable);
  const std::vector<ShownRow> before = shownRows(calc.state());
  calc.keys(u"down");
  const std::vector<ShownRow> after = shownRows(calc.state());
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0].f, before[1].f);
  EXPECT_EQ(after[1].f, before[2].f);
  calc.keys(u"up");
  // After going back up, x = 2 is in the middle row again and must still show the text it had on
  // top.
  EXPECT_EQ(shownRows(calc.state())[1].f, after[0].f);
}

TEST(AskXTable, ValuesAreTypedAndEnteredOneByOne) {
  struct Case {
    std::u16string_view keys;
    std::vector<double> values;
    int top;
    std::u16string_view buffer;
    CalcView view = CalcView::tableView;
    std::u16string_view error = u"";
  };
  // The line for the next value takes one of the three places, so a third value moves the top to
  // 1. Scrolling down stops at the number of values, here 3. Down enters a pending value just as
  // enter does, and a value that fails stays in the buffer and out of the list. Delete and clear
  // work on the buffer first and leave the table only when it is empty.
  const Case cases[] = {
      {u"", {}, 0, u""},
      {u"2 enter 3 enter", {2, 3}, 0, u""},
      {u"2 enter 3 enter 4 enter", {2, 3, 4}, 1, u""},
      {u"2 enter 3 enter 4 enter up up up", {2, 3, 4}, 0, u""},
      {u"2 enter 3 enter 4 enter down down down", {2, 3, 4}, 3, u""},
      {u"neg . 5 down 7", {-0.5}, 0, u"7"},
      {u"2 * 3 enter", {6}, 0, u""},
      {u"1 . 2 . 3 enter", {}, 0, u"1.2.3", CalcView::tableView, u"Syntax"},
      {u"neg enter", {}, 0, u"-", CalcView::tableView, u"Syntax"},
      {u"2 enter 5 6 delete", {2}, 0, u"5"},
      {u"2 enter delete", {2}, 0, u"", CalcView::main},
      {u"2 enter 5 clear", {2}, 0, u""},
      {u"2 enter clear", {2}, 0, u"", CalcView::main},
      {u"2 enter 5 on", {2}, 0, u"5", CalcView::main},
      {u"2 enter 2nd mode", {2}, 0, u"", CalcView::main},
  };
  for (const Case& c : cases) {
    TableCalculator calc(u"x^2");
    // Right on the third row turns Auto off, so this enter opens the ask-x table.
    calc.keys(kToSetup).keys(u"down down right enter ").keys(c.keys);
    EXPECT_EQ(calc.state().table.askXList, c.values) << toUtf8(c.keys);
    EXPECT_EQ(calc.state().table.viewTop, c.top) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(calc.state().table.askXEdit.text), toUtf8(c.buffer)) << toUtf8(c.keys);
    EXPECT_EQ(calc.state().view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(calc.state().errorMessage.value_or(u"")), toUtf8(c.error)) << toUtf8(c.keys);
  }
}

TEST(AskXTable, ListOutlivesTheTableAndShowsItsCells) {
  TableCalculator calc(u"x^2", u"1/x");
  // The last delete finds an empty buffer, so it leaves the table and removes no value.
  calc.keys(kToSetup).keys(u"down down right enter 2 enter 0 enter delete");
  EXPECT_EQ(calc.state().view, CalcView::main);
  // Auto is not touched on the second visit; the ask-x table must reopen by itself, even after a
  // calculation on the main line.
  calc.keys(u"1 + 1 enter").keys(kToSetup).keys(u"enter enter enter");
  EXPECT_EQ(calc.state().view, CalcView::tableView);
  EXPECT_FALSE(calc.state().tableAuto);
  EXPECT_EQ(calc.state().table.askXList, (std::vector<double>{2, 0}));
  // Two values give two rows, as the line for typing is not among shownRows.
  expectRows(calc.state(), {{2, "4", "0.5"}, {0, "0", "-"}}, u"");
}

}  // namespace
}  // namespace numeryx

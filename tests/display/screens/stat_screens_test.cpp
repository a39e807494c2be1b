/*
 * Checks the data editor, the setup of a statistics calculation and its result list, from states
 * filled in by hand. Each of the three views has a helper that selects the view and sets its
 * fields, and table-driven tests compare the printed rows. Number formatting and the blinking of
 * the setup rows are tested by direct calls to dataCellText and regSetupScreen, since whole-screen
 * text would hide which rule failed. Rows and lists in the state count from 0, their labels on the
 * screen from 1.
 */
#include "display/screens/stat_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/screens/screen.h"
#include "display/screens/screen_rows.h"
#include "engine/utf8.h"
#include "tests/display/screens/screen_rows_support.h"

namespace numeryx {
namespace {

// A row equal to the length of the list is the free place behind its last value. The buffer is
// what is being typed in the bottom line, with the cursor at its end.
CalculatorState editor(std::array<std::vector<double>, 3> lists, int list, int row,
                       std::u16string buffer = u"") {
  CalculatorState state;
  state.view = CalcView::dataEditor;
  state.dataLists = std::move(lists);
  state.dataEditor.list = list;
  state.dataEditor.row = row;
  // Must come before the move on the next line, which may leave the buffer empty.
  state.dataEditor.entry.cursor = static_cast<int>(buffer.size());
  state.dataEditor.entry.text = std::move(buffer);
  return state;
}

std::vector<double> counting(int n) {
  std::vector<double> values;
  for (int i = 1; i <= n; ++i) values.push_back(i);
  return values;
}

TEST(StatScreens, DataEditor) {
  struct Case {
    const char* name;
    CalculatorState state;
    Rows rows;
  };
  // Four value rows are visible. With ten values and the cursor on index 10, the view ends at that
  // row and starts at row 8. The free place of a list shows "---" and places further down show
  // nothing: L2 with one value has its "---" in row 2 and blanks in rows 3 and 4.
  const Case cases[] = {
      {"all lists empty",
       editor({}, 0, 0),
       {" «L1» L2 L3", "1 «---» --- ---", "2   ", "3   ", "4   ", "L1(1)=|"}},
      {"the cursor on the empty row of ten values shows rows 8 to 11",
       editor({counting(10), {}, {}}, 0, 10, u"2.5"),
       {" «L1» L2 L3", "8 8  ", "9 9  ", "10 10  ", "11 «---»  ", "L1(11)= 2.5"}},
      {"cell forms",
       editor({{{3, 2.5, 1.5e10, 12.25}, {-0.000001234}, {}}}, 1, 1),
       {" L1 «L2» L3", "1 3 -0.00000123400 ---", "2 2.50000 «---» ", "3 1.50000e+10  ",
        "4 12.2500  ", "L2(2)=|"}},
  };
  for (const Case& c : cases) EXPECT_EQ(rowsOf(c.state), c.rows) << c.name;
}

TEST(StatScreens, DataCellsNeverCutDigitsOfWholeNumbersAndKeepSixDigitsOtherwise) {
  struct Case {
    double value;
    const char* text;
  };
  // Whole numbers of up to ten digits are written out; from 1e10 on, the exponent form with six
  // digits takes over. Other values are rounded to six significant digits, so -1234567.5 becomes
  // -1.23457e+6 although a whole number of that size would be shown in full.
  const Case cases[] = {{0, "0"},
                        {-7, "-7"},
                        {9999999999, "9999999999"},
                        {1e10, "1.00000e+10"},
                        {1.0 / 3, "0.333333"},
                        {-1234567.5, "-1.23457e+6"},
                        {1e-7, "1.00000e-7"}};
  for (const Case& c : cases) EXPECT_EQ(toUtf8(dataCellText(c.value)), c.text) << c.value;
}

TEST(StatScreens, AnErrorInTheEditorShowsItsMessage) {
  CalculatorState state = editor({}, 0, 0);
  // The view is still the data editor, so this proves that the message wins over the view.
  state.errorMessage = u"Liste voll (max. 42)";
  EXPECT_TRUE(std::holds_alternative<ErrorScreen>(buildScreen(state)));
}

// The lists keep their defaults, which the expected rows show as x in L1, y in L2 and frequency
// ONE.
CalculatorState setup(std::u16string kind, SetupRow row) {
  CalculatorState state;
  state.view = CalcView::regSetup;
  state.stat.kind = std::move(kind);
  state.stat.setupRow = row;
  return state;
}

TEST(StatScreens, SetUpShowsTheRowsOfItsKind) {
  struct Case {
    const char* name;
    CalculatorState state;
    Rows rows;
  };
  CalculatorState chosen = setup(u"cubicreg", SetupRow::calc);
  // The data lists count from 0, so 2 is L3 and 0 is L1. Frequency and equation target have an
  // extra first choice at 0, ONE and NO, so 3 is L3 and 2 is g(x).
  chosen.stat.xList = 2;
  chosen.stat.yList = 0;
  chosen.stat.freqList = 3;
  chosen.stat.regEqTarget = 2;
  // The screen has five rows for any kind, with CALC in the last. A kind without y data or an
  // equation leaves empty rows above CALC instead of moving it up.
  const Case cases[] = {
      {"1-Var",
       setup(u"1var", SetupRow::xData),
       {"xDATA: «L1» L2 L3", "FREQ: «ONE» L1 L2 L3", "", "", "CALC"}},
      {"2-Var",
       setup(u"2var", SetupRow::freq),
       {"xDATA: «L1» L2 L3", "yDATA: L1 «L2» L3", "FREQ: «ONE» L1 L2 L3", "", "CALC"}},
      {"LinReg",
       setup(u"linreg", SetupRow::regEq),
       {"xDATA: «L1» L2 L3", "yDATA: L1 «L2» L3", "FREQ: «ONE» L1 L2 L3", "RegEQ→: «NO» f(x) g(x)",
        "y=ax+b CALC"}},
      {"CubicReg with CALC selected",
       chosen,
       {"xDATA: L1 L2 «L3»", "yDATA: «L1» L2 L3", "FREQ: ONE L1 L2 «L3»", "RegEQ→: NO f(x) «g(x)»",
        "y=ax³+bx²+cx+d «CALC»"}},
      {"expReg",
       setup(u"exprege", SetupRow::xData),
       {"xDATA: «L1» L2 L3", "yDATA: L1 «L2» L3", "FREQ: «ONE» L1 L2 L3", "RegEQ→: «NO» f(x) g(x)",
        "y=ae^(bx) CALC"}},
  };
  for (const Case& c : cases) EXPECT_EQ(rowsOf(c.state), c.rows) << c.name;
}

// The current option of every row is inverse; on the selected row it blinks, so that its label
// stays readable in both blink phases, and no cell is the mode grid's solid block.
TEST(StatScreens, SetUpBlinksTheSelectedOptionInverse) {
  for (const SetupRow selected :
       {SetupRow::xData, SetupRow::yData, SetupRow::freq, SetupRow::regEq, SetupRow::calc}) {
    CalculatorState state = setup(u"linreg", selected);
    // A frequency other than the default makes sure the inverse option follows the setting and not
    // the first column.
    state.stat.freqList = 2;
    const RowScreen screen = regSetupScreen(state);
    ASSERT_EQ(screen.rows.size(), 5u);
    for (std::size_t r = 0; r < screen.rows.size(); ++r) {
      // Relies on the SetupRow values running from 0 in the order of the screen rows; inserting a
      // value in the enum would shift this comparison.
      const bool rowSelected = static_cast<int>(r) == static_cast<int>(selected);
      for (const Cell& cell : screen.rows[r].cells) {
        EXPECT_FALSE(cell.blinkingCursor) << toUtf8(cell.text);
        EXPECT_EQ(cell.blinks && cell.inverse, rowSelected && cell.inverse)
            << "row " << r << " " << toUtf8(cell.text);
      }
      const auto inverse = std::ranges::count_if(screen.rows[r].cells, &Cell::inverse);
      // The condition reads as (r < 4 || rowSelected) ? 1 : 0. The four setting rows have exactly
      // one current option, while the last row has an inverse cell just when CALC is selected.
      EXPECT_EQ(inverse, r < 4 || rowSelected ? 1 : 0) << "row " << r;
    }
  }
}

// Row 0 of the result is the title, and the value rows follow it; the selection counts value rows
// alone. With no value rows lastResult stays unset, which must draw nothing.
CalculatorState results(int valueRows, int selected) {
  CalculatorState state;
  state.view = CalcView::statResults;
  StatResult result;
  result.rows.push_back({u"1-Var Stats", u"L1"});
  for (int i = 0; i < valueRows; ++i) {
    // Names and values come from consecutive characters: a=1, b=2 and so on. The tenth value is
    // the character after 9, a colon, which explains "j=:" in the expected rows.
    result.rows.push_back({std::u16string(1, u'a' + i), std::u16string(1, u'1' + i)});
    state.stat.resultValues.push_back(i + 1);
  }
  if (valueRows > 0) state.stat.lastResult = std::move(result);
  state.stat.resultsRow = selected;
  return state;
}

TEST(StatScreens, ResultsScroll) {
  struct Case {
    const char* name;
    CalculatorState state;
    Rows rows;
  };
  CalculatorState fehler = results(1, 0);
  // Index 1 is the first value row, behind the title. results(1, 0) has set lastResult, so the
  // access is valid.
  fehler.stat.lastResult->rows[1].value = u"Fehler";
  // Three value rows fit below the title. An arrow takes the place of the colon in the outer row
  // when more values lie beyond it: with five values and the third selected, row 3 prints as
  // "3↓c=3". From the tenth row on the number is left blank.
  const Case cases[] = {
      {"two rows, no marks", results(2, 0), {"«1-Var Stats  L1»", "«1:a=1»", "2:b=2", "", ""}},
      {"five rows, the third selected",
       results(5, 2),
       {"«1-Var Stats  L1»", "1:a=1", "2:b=2", "«3↓c=3»", ""}},
      {"five rows, the fifth selected",
       results(5, 4),
       {"«1-Var Stats  L1» ↑", "3↑c=3", "4:d=4", "«5:e=5»", ""}},
      {"a tenth row has no number",
       results(12, 9),
       {"«1-Var Stats  L1» ↑", "8↑h=8", "9:i=9", "« ↓j=:»", ""}},
      {"not finite", fehler, {"«1-Var Stats  L1»", "«1:a=Fehler»", "", "", ""}},
      {"no result", results(0, 0), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(rowsOf(c.state), c.rows) << c.name;
}

}  // namespace
}  // namespace numeryx

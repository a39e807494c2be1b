/*
 * Checks the mode grid, the reset question and the editor for the stored operation by building a
 * state by hand and reading its screen. Most tests compare printed rows, where « » encloses
 * inverse text and ⟦ ⟧ the blinking cursor, so a current setting under the cursor carries both.
 * What the print leaves out, such as text role, blinking and scrolling, is read from the RowScreen
 * inside the built Screen. No keys are pressed, so the tests depend on the drawing and not on how
 * a state is reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/screens/screen.h"
#include "display/screens/screen_rows.h"
#include "engine/utf8.h"
#include "tests/display/screens/screen_rows_support.h"

namespace numeryx {
namespace {

// Row and column count from 0 through the whole grid, not through the visible part. In row 2,
// FLOAT is column 0, so digit 9 is column 10.
CalculatorState inModeMenu(int row, int column, ModeSettings modes = {}) {
  CalculatorState state;
  state.view = CalcView::modeMenu;
  state.modeMenu = ModeMenuState{row, column};
  state.modes = modes;
  return state;
}

TEST(ModeScreen, FourRowsAtATimeWithCurrentSettingsAndTheCursor) {
  ModeSettings fix3;
  fix3.fixDigits = 3;
  ModeSettings changed;
  changed.numberBase = NumberBase::hex;
  changed.displayMode = DisplayMode::classic;
  struct Case {
    const char* name;
    CalculatorState state;
    Rows rows;
  };
  // The six setting rows are shown in two groups, rows 0 to 3 and rows 4 and 5. Rows 4 and 5
  // therefore both put the number base row on top, and two empty rows fill the display.
  const Case cases[] = {
      {"opened",
       inModeMenu(0, 0),
       {"⟦«DEGREE»⟧ RADIAN GRADIAN", "«NORMAL» SCI ENG", "«FLOAT» 0 1 2 3 4 5 6 7 8 9",
        "«REAL» a+bi r∠θ ↓"}},
      {"FIX 3 inverse, cursor on 9",
       inModeMenu(2, 10, fix3),
       {"«DEGREE» RADIAN GRADIAN", "«NORMAL» SCI ENG", "FLOAT 0 1 2 «3» 4 5 6 7 8 ⟦9⟧",
        "«REAL» a+bi r∠θ ↓"}},
      {"row 5: base and display rows on top",
       inModeMenu(5, 1, changed),
       {"DEC «HEX» BIN OCT ↑", "MATHTYPE ⟦«CLASSIC»⟧", "", ""}},
      {"row 4", inModeMenu(4, 3), {"«DEC» HEX BIN ⟦OCT⟧ ↑", "«MATHTYPE» CLASSIC", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(rowsOf(c.state), c.rows) << c.name;
}

TEST(ModeScreen, OptionRowsScrollAndUseTheStrongText) {
  const Screen screen = buildScreen(inModeMenu(2, 7));
  // std::get throws if buildScreen chose another kind of screen, which fails the test before the
  // row is read.
  const auto& rows = std::get<RowScreen>(screen).rows;
  ASSERT_EQ(rows.size(), 4U);
  for (const Row& row : rows) {
    EXPECT_TRUE(row.scrolls);
    for (const Cell& cell : row.cells) EXPECT_EQ(cell.role, TextRole::strong);
  }
}

TEST(ResetScreens, QuestionAndConfirmation) {
  CalculatorState state;
  state.view = CalcView::resetMenu;
  EXPECT_EQ(rowsOf(state), (Rows{"«RESET»", "«1:No»", "2:Yes", ""}));
  state.reset.index = 1;
  EXPECT_EQ(rowsOf(state), (Rows{"«RESET»", "1:No", "«2:Yes»", ""}));
  const Screen screen = buildScreen(state);
  EXPECT_TRUE(std::get<RowScreen>(screen).rows[2].blinks);
  // The index stays at 1 from the question, and the confirmation shows no trace of it.
  state.view = CalcView::resetConfirm;
  EXPECT_EQ(rowsOf(state), (Rows{"", "MEMORY CLEARED", "", ""}));
}

TEST(OpEditScreen, OperationWithItsCursorBlockHintsAndConfirmation) {
  struct Case {
    const char* name;
    std::u16string_view text;
    int cursor;
    bool saved;
    Rows rows;
  };
  // The cursor splits the text into what precedes it, the character under it and the rest: "*1.05"
  // with cursor 3 gives "*1.", "0" and "5". At the end of the text the block covers a blank. The
  // hints appear for an empty operation and go once something is typed.
  const Case cases[] = {
      {"empty", u"", 0, false, {"OP= « »", "Enter operation.", "Set op:[enter] ↓", ""}},
      {"+2, cursor at the end", u"+2", 2, false, {"OP= +2 « »", "", "", ""}},
      {"cursor on the 2", u"*1.05", 3, false, {"OP= *1. «0» 5", "", "", ""}},
      {"cursor at the start", u"√(2", 0, false, {"OP= «√» (2", "", "", ""}},
      {"saved", u"+2", 2, true, {"«Operation set!»", "[2nd][op] pastes", "to Home Screen.", ""}},
  };
  for (const Case& c : cases) {
    CalculatorState state;
    state.view = CalcView::setOpEdit;
    state.opEdit = OpEditState{std::u16string(c.text), c.cursor, c.saved, {}};
    EXPECT_EQ(rowsOf(state), c.rows) << c.name;
  }
}

TEST(OpEditScreen, TheOperationIsDrawnAsAnExpressionAndTheBlockBlinks) {
  CalculatorState state;
  state.view = CalcView::setOpEdit;
  state.opEdit = OpEditState{u"^2+1", 2, false, {}};
  const Screen screen = buildScreen(state);
  const Row& row = std::get<RowScreen>(screen).rows.front();
  // Cursor 2 in "^2+1" gives the label, "^2", the block on "+" and "1". The parts around the block
  // are expressions, the label is plain text.
  ASSERT_EQ(row.cells.size(), 4U);
  EXPECT_FALSE(row.cells[0].expression);
  EXPECT_TRUE(row.cells[1].expression);
  EXPECT_TRUE(row.cells[2].inverse && row.cells[2].blinks);
  EXPECT_TRUE(row.cells[3].expression);
  for (const Cell& cell : row.cells) EXPECT_EQ(cell.role, TextRole::large);
}

}  // namespace
}  // namespace numeryx

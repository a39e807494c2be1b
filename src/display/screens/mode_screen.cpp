/*
 * Builds the mode grid from the mode table, one row per setting and one cell per option.
 * modeScreen finds the group of four rows that holds the cursor, and modeRow marks the current
 * option and, in the cursor's row, the cursor.
 */
#include "display/screens/mode_screen.h"

#include <algorithm>

#include "state/views/mode/mode_table.h"

namespace numeryx {
namespace {

constexpr int kModeRowsInView = 4;

Row modeRow(const CalculatorState& state, int row, int cursorColumn) {
  Row shown;
  shown.scrolls = true;
  const int current = currentModeColumn(state.modes, row);
  int column = 0;
  for (const ModeOption& option : modeRowOptions(row)) {
    shown.cells.push_back(Cell{.text = std::u16string(option.label),
                               .inverse = column == current,
                               .blinkingCursor = column == cursorColumn,
                               .role = TextRole::strong});
    ++column;
  }
  return shown;
}

}  // namespace

RowScreen modeScreen(const CalculatorState& state) {
  RowScreen screen;
  screen.displayMode = state.modes.displayMode;
  const int cursorRow = std::clamp(state.modeMenu.row, 0, kModeRowCount - 1);
  // The view turns by whole pages instead of scrolling: cursor rows 0 to 3 show from row 0, later
  // ones from row 4. Two pages reach at most eight rows.
  const int top = cursorRow < kModeRowsInView ? 0 : kModeRowsInView;
  for (int k = 0; k < kModeRowsInView; ++k) {
    const int row = top + k;
    if (row >= kModeRowCount) {
      screen.rows.emplace_back();
      continue;
    }
    // Columns count from 0, so -1 leaves the row without a cursor.
    screen.rows.push_back(modeRow(state, row, row == cursorRow ? state.modeMenu.column : -1));
  }
  screen.marks.down = top == 0;
  screen.marks.up = top > 0;
  return screen;
}

}  // namespace numeryx

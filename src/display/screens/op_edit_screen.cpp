/*
 * Builds the operation editor in large type, either the editing view or, once the operation is
 * saved, the confirmation. operationRow splits the text into cells around the cursor, and the
 * cells hold copies, so the finished screen does not depend on the state. Both views come to four
 * rows, which keeps the row height equal.
 */
#include "display/screens/op_edit_screen.h"

#include <algorithm>
#include <string_view>

namespace numeryx {
namespace {

Cell largeText(std::u16string_view text) {
  return Cell{.text = std::u16string(text), .role = TextRole::large};
}

Cell joinedLargeText(std::u16string_view text) {
  Cell cell = largeText(text);
  cell.joinsPrevious = true;
  return cell;
}

Row largeRow(std::u16string_view text) {
  Row row;
  row.cells.push_back(largeText(text));
  return row;
}

// The operation around its cursor: the character under the cursor (a blank at the end) stands
// in the blinking block, the parts before and after are drawn as expressions.
Row operationRow(const OpEditState& edit) {
  const std::u16string_view text = edit.text;
  // Clamping lets the substr calls below stay in range. For "X+1" with the cursor at 1 the cells
  // are "X", "+" in the block and "1"; at 3 they are "X+1" and a blank block.
  const auto at =
      static_cast<std::size_t>(std::clamp(edit.cursor, 0, static_cast<int>(text.size())));
  Row row;
  row.cells.push_back(largeText(u"OP="));
  if (at > 0) {
    Cell before = joinedLargeText(text.substr(0, at));
    before.expression = true;
    row.cells.push_back(std::move(before));
  }
  Cell cursor = joinedLargeText(at < text.size() ? text.substr(at, 1) : u" ");
  // Both flags are needed: inverse draws the block, blinks limits it to the blink phase.
  cursor.inverse = true;
  cursor.blinks = true;
  row.cells.push_back(std::move(cursor));
  if (at + 1 < text.size()) {
    Cell after = joinedLargeText(text.substr(at + 1));
    after.expression = true;
    row.cells.push_back(std::move(after));
  }
  return row;
}

}  // namespace

RowScreen opEditScreen(const CalculatorState& state) {
  RowScreen screen;
  screen.displayMode = state.modes.displayMode;
  const OpEditState& edit = state.opEdit;
  if (edit.saved) {
    Row done = largeRow(u"Operation set!");
    done.inverse = true;
    screen.rows.push_back(std::move(done));
    screen.rows.push_back(largeRow(u"[2nd][op] pastes"));
    screen.rows.push_back(largeRow(u"to Home Screen."));
    screen.rows.emplace_back();
    return screen;
  }
  screen.rows.push_back(operationRow(edit));
  // The hint gives way to blank rows at the first character, so the operation's row keeps its
  // place.
  if (edit.text.empty()) {
    screen.rows.push_back(largeRow(u"Enter operation."));
    screen.rows.push_back(largeRow(u"Set op:[enter] ↓"));
  } else {
    screen.rows.emplace_back();
    screen.rows.emplace_back();
  }
  screen.rows.emplace_back();
  return screen;
}

}  // namespace numeryx

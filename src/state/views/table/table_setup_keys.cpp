/*
 * Sets the table's start, step and mode in three rows before the table opens. Text typed in rows 0
 * and 1 gathers in setupEdit and reaches tableStart or tableStep through commitSetupRow, which
 * must succeed before enter, up or down goes on. The mode row takes no text; left and right flip
 * it at once.
 */
#include "state/views/table/table_setup_keys.h"

#include <algorithm>

#include "state/controller/evaluation_service.h"
#include "state/controller/refused_key.h"
#include "state/controller/view_line_keys.h"
#include "state/views/table/table_values.h"
#include "state/views/table/table_view_keys.h"

namespace numeryx {
namespace {

constexpr int kModeRow = 2;

// Typed text is evaluated when the row is committed. False, the text kept and the error screen
// set, when it has no value.
bool commitSetupRow(KeyContext& context) {
  CalculatorState& state = context.state;
  TableState& table = state.table;
  // Nothing typed keeps the stored number, so enter can step through the rows unchanged.
  if (table.setupEdit.empty()) return true;
  const std::optional<double> value = evaluateDecimalValue(context, table.setupEdit.text);
  if (!value) return false;
  if (table.setupRow == 0) state.tableStart = *value;
  if (table.setupRow == 1) state.tableStep = *value;
  // Both number rows share setupEdit, so it has to be empty before the next row is shown.
  table.setupEdit.clear();
  return true;
}

}  // namespace

void openTableSetup(CalculatorState& state) {
  state.table.setupRow = 0;
  state.table.setupEdit.clear();
  state.view = CalcView::tableSetup;
}

void handleTableSetupKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  TableState& table = state.table;
  const bool numberRow = table.setupRow < kModeRow;
  if (key == u"clear") {
    if (table.setupEdit.empty()) {
      state.view = CalcView::main;
    } else {
      table.setupEdit.clear();
    }
  } else if (key == u"on" || key == u"quit") {
    state.view = CalcView::main;
  } else if (key == u"enter") {
    if (!commitSetupRow(context)) return;
    if (numberRow) {
      ++table.setupRow;
    } else {
      openTableView(context);
    }
  } else if (!numberRow && (key == u"left" || key == u"right")) {
    state.tableAuto = !state.tableAuto;
  } else if (const EditorKeyResult typed =
                 numberRow ? editViewLine(context, key) : EditorKeyResult::notEditing;
             typed == EditorKeyResult::stacked ||
             (!numberRow && (key == u"up" || key == u"down"))) {
    // A number row offers the key to the line editor first and changes rows only on `stacked`; the
    // mode row has no line and moves on up and down directly.
    if (!commitSetupRow(context)) return;
    // Up in row 0 still commits the text and then stays on row 0.
    table.setupRow = std::clamp(table.setupRow + (key == u"up" ? -1 : 1), 0, kModeRow);
  } else if (typed == EditorKeyResult::notEditing) {
    refuseKey(state);
  }
}

}  // namespace numeryx

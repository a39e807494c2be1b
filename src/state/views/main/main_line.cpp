/*
 * Builds the line editor over the shared state on request, and clears the history selection and
 * repeatable rand line before an edit.
 */
#include "state/views/main/main_line.h"

namespace numeryx {

LineEditor mainLine(CalculatorState& state) {
  return {.text = state.input,
          .cursor = state.cursor,
          .memory = state.main.line,
          .insertMode = state.insertMode,
          .layout = state.modes.displayMode,
          .base = state.modes.numberBase,
          .ansForMissingOperand = true};
}

void beginLineEdit(CalculatorState& state) {
  state.main.recallIndex = 0;
  state.main.lastRandInput.reset();
}

}  // namespace numeryx

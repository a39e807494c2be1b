/*
 * Both functions only write fields of the shared state: switching off leaves line, cursor and
 * result untouched, whereas all clear empties them and returns to the main view.
 */
#include "state/views/main/on_off.h"

namespace numeryx {

void allClear(CalculatorState& state) {
  state.main.recallIndex = 0;
  state.input.clear();
  state.cursor = 0;
  state.result.clear();
  state.exactForm.reset();
  state.shift = false;
  state.main.stoPending = false;
  state.main.stoActive = false;
  state.main.stoTarget.reset();
  state.main.line.exitedExp = false;
  state.insertMode = false;
  state.main.hiddenHistory = 0;
  state.opCount = 0;
  state.view = CalcView::main;
}

void switchOff(CalculatorState& state) {
  state.shift = false;
  state.main.stoPending = false;
  state.view = CalcView::off;
}

}  // namespace numeryx

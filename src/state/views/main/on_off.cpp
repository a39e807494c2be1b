#include "state/views/main/on_off.h"

namespace numeryx {

void allClear(CalculatorState& state) {
  state.recallIndex = 0;
  state.input.clear();
  state.cursor = 0;
  state.result.clear();
  state.exactForm.reset();
  state.shift = false;
  state.stoPending = false;
  state.stoActive = false;
  state.stoTarget.reset();
  state.exitedExp = false;
  state.insertMode = false;
  state.hiddenHistory = 0;
  state.opCount = 0;
  state.view = CalcView::main;
}

void switchOff(CalculatorState& state) {
  state.shift = false;
  state.stoPending = false;
  state.view = CalcView::off;
}

}  // namespace numeryx

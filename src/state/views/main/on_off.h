#pragma once

#include "state/controller/calculator_state.h"

namespace numeryx {

// "on": all clear — the line, the result, STO, the insert mode, the hidden history and the
// operation count start afresh in the main view; history, variables, modes, lists and
// settings stay.
void allClear(CalculatorState& state);
// "off" (2nd on): a blank screen until "on", which returns to the line as it was.
void switchOff(CalculatorState& state);

}  // namespace numeryx

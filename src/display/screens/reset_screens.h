#pragma once

#include "display/screens/row_screen.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// The reset question: "RESET" over "1:No" and "2:Yes", the highlighted answer blinking.
RowScreen resetScreen(const CalculatorState& state);
// "MEMORY CLEARED" after a reset, until the next key.
RowScreen resetConfirmScreen(const CalculatorState& state);

}  // namespace numeryx

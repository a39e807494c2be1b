#pragma once

#include "display/screens/row_screen.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// The mode grid, four rows at a time: the current setting of each row inverse, the cursor a
// blinking block.
RowScreen modeScreen(const CalculatorState& state);

}  // namespace numeryx

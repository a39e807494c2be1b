#pragma once

#include "display/screens/row_screen.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// The operation editor: "OP=" and the operation with a blinking block on the cursor's
// character, a hint while it is empty; after enter the confirmation.
RowScreen opEditScreen(const CalculatorState& state);

}  // namespace numeryx

#pragma once

#include "state/controller/calculator_state.h"

namespace numeryx {

// ◄ (delta -1) and ► (delta +1): the cursor steps from part to part of the templates, jumps
// over the "^" of powers and treats an empty slot as one position.
void moveCursor(CalculatorState& state, int delta);

}  // namespace numeryx

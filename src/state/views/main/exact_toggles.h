#pragma once

#include "state/controller/calculator_state.h"

namespace numeryx {

// The toggles of the last result between its exact form, a fraction, a mixed number and the
// decimal. They change the result line and the newest history entry, or nothing when the
// result has no such form (after a failure, on an empty result).

// ◄►≈ on a blank line.
void toggleExactDecimal(CalculatorState& state);
// 2nd ◄►≈ on a blank line, and after a line that asked for "►f◄►d".
void toggleFracDec(CalculatorState& state);
// The math menu's ►n/d◄►Un/d.
void toggleFracMixed(CalculatorState& state);

}  // namespace numeryx

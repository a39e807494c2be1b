#pragma once

#include "engine/user_functions.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// "f" and "g" in engine syntax, normalised with the current modes; a blank function is left
// out.
UserFunctionMap userFunctions(const CalculatorState& state);

}  // namespace numeryx

#pragma once

#include "state/controller/calculator_state.h"

namespace numeryx {

// The exact value behind ans, or null when ans has none.
const ExactNumber* exactAnswer(const CalculatorState& state);

}  // namespace numeryx

#pragma once

#include "state/controller/calculator_state.h"

namespace numeryx {

// ▲ and ▼: inside a fraction or mixed fraction they move between its parts; elsewhere they
// select the previous (older) or next history entry, whose result enter then inserts.
void moveUp(CalculatorState& state);
void moveDown(CalculatorState& state);

}  // namespace numeryx

#pragma once

#include "state/controller/calculator_state.h"

namespace numeryx {

// ▲ and ▼ outside the stacked parts of the line select the previous (older) or next history
// entry, whose result enter then inserts.
void recallPrevious(CalculatorState& state);
void recallNext(CalculatorState& state);

}  // namespace numeryx

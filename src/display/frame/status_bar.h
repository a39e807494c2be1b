#pragma once

#include <string>

#include "state/controller/calculator_state.h"

namespace numeryx {

// The status bar's text: the active modes as tokens joined by one blank, in a fixed order
// ("2ND", "STO", "INS", the angle mode, "SCI"/"ENG", "FIX n", "H"/"B"/"O"). The display and the
// complex mode have no token.
std::u16string statusBarText(const CalculatorState& state);

}  // namespace numeryx

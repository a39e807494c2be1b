#pragma once

#include "display/screens/row_screen.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// The choice of the mode: the function's title, then "x:" and the offered modes with the
// selected one blinking.
RowScreen distrModeSelectScreen(const CalculatorState& state);

// The form: its title and mode, the page of three fields holding the selection, and at the
// bottom "CALC" on the last page or an arrow to the next one.
RowScreen distrFormScreen(const CalculatorState& state);

// The single value, the STORE row over the variables and the SOLVE AGAIN / QUIT row.
RowScreen distrResultScreen(const CalculatorState& state);

}  // namespace numeryx

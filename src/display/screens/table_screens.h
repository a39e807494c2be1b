#pragma once

#include <string>

#include "display/screens/row_screen.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// x values on the table and its set-up: whole numbers below 10¹⁰ without a point ("3"), other
// values in their shortest text, whole ones with ".0" ("10000000000.0", "0.3", "1e+22").
std::u16string tableNumberText(double x);

// "f(x)=" and the function being edited, with its cursor; ↓ at the bottom.
RowScreen functionEditorScreen(const CalculatorState& state);

// TABLE SETUP: Start=, Step= and Auto or Ask-x with CALC; the selected row inverse, a number
// being typed in place of its row's value.
RowScreen tableSetupScreen(const CalculatorState& state);

// The columns x, f(x), g(x) over three rows and the bar "x=" with the selected x (Auto) or the
// x being typed, else the last entered (Ask-x).
RowScreen tableScreen(const CalculatorState& state);

}  // namespace numeryx

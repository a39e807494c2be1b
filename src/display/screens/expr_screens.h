#pragma once

#include "display/screens/row_screen.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// "Expr=" and the expression with its cursor; ↓ at the bottom.
RowScreen exprEditScreen(const CalculatorState& state);

// The expression in small type, the answers given so far right-aligned ("a=2"), then the name
// being asked with what is typed and a blinking block.
RowScreen exprPromptScreen(const CalculatorState& state);

}  // namespace numeryx

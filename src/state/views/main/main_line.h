#pragma once

#include "state/controller/calculator_state.h"
#include "state/editor/line_editor.h"

namespace numeryx {

// The main line as an editor: ans stands in for a missing operand, values are written in the
// current base, templates follow the display mode.
LineEditor mainLine(CalculatorState& state);
// An edit of the main line ends a history selection and the rand line that enter would repeat.
void beginLineEdit(CalculatorState& state);

}  // namespace numeryx

#pragma once

#include <optional>

#include "state/controller/calculator_state.h"
#include "state/editor/line_editor.h"

namespace numeryx {

// The editor of the input a view shows: the main line, f(x)/g(x), the evaluator's expression,
// the operation or the value field being typed. None for a view without one.
std::optional<LineEditor> editorOf(CalculatorState& state, CalcView view);

// The editor a menu writes into: that of the view it returns to, else the main line. An edit of
// the main line ends its history selection.
LineEditor startEditing(CalculatorState& state, CalcView view);

}  // namespace numeryx

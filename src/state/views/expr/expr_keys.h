#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The evaluator's editor, holding the input line when it is not blank, else the last expression.
void openExprEval(CalculatorState& state);

// Editing the expression; enter asks for its free variables.
void handleExprEditKey(KeyContext& context, std::u16string_view key);

// One answer after another; 2nd table returns to the editor.
void handleExprPromptKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

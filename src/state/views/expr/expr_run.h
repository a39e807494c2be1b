#pragma once

#include "state/controller/key_context.h"

namespace numeryx {

// Finds the free variables of the expression, in order of first appearance, and asks for the
// first; an expression without any is evaluated at once.
void startExprPrompts(KeyContext& context);

// Reads the answer (an expression too, such as sqrt(2)) into its variable, where it stays; after
// the last answer the expression is evaluated. A failing answer keeps the question.
void commitExprPromptValue(KeyContext& context);

}  // namespace numeryx

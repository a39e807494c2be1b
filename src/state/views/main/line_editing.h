#pragma once

#include <string_view>

#include "engine/complex.h"
#include "state/controller/calculator_state.h"
#include "state/text/edit_line.h"

namespace numeryx {

// Typing into the main view's input line.

// What every edit of the line ends: a history selection, the exponent-exit hint and the rand
// line that enter would repeat.
void beginEdit(CalculatorState& state);
// The insertion most keys use: typing on an empty slot replaces it; in overwrite mode one
// character replaces the one under the cursor unless that belongs to a template's structure;
// else the text is inserted. The cursor ends behind the text. A well-formed line stays well
// formed.
void insertText(CalculatorState& state, std::u16string_view text);
// The one way a value enters the line from elsewhere (recall menu, statistics, history):
// written by valueAsInput, so that the line reads back exactly this value whatever the display
// format and base. A value that is not finite inserts nothing.
void insertValue(CalculatorState& state, Complex value);
// Inserts `text` at the cursor, in place of an empty slot under it; the cursor stays.
void insertOrReplacePlaceholder(CalculatorState& state, std::u16string_view text);
// An arithmetic operator: a blank line takes "ans" as its left operand.
void insertBinaryOp(CalculatorState& state, std::u16string_view op);
// "ans" when the cursor has no operand before it for a postfix key (square, power, !).
void insertAnsIfNeeded(CalculatorState& state);
// The input line and its cursor as an edit buffer.
inline EditLine inputLine(CalculatorState& state) { return {state.input, state.cursor}; }
// The line is empty apart from white space.
bool inputIsBlank(const CalculatorState& state);

}  // namespace numeryx

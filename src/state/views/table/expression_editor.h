#pragma once

#include <optional>
#include <string_view>

#include "state/controller/calculator_state.h"
#include "state/text/edit_line.h"
#include "state/views/table/table_state.h"

namespace numeryx {

// The editors of the functions and of the evaluator write plain text, without templates: each
// key writes a fixed piece ("sqrt(", "^2", "π"), a "lit:" key the rest of its identifier.

// The piece `key` writes; none for a key that writes nothing.
std::optional<std::u16string_view> exprInsertForKey(std::u16string_view key);

// The variable key: a letter it has just written turns into the next of x, y, z, t, a, b, c, d
// (d into x); otherwise it writes x, also in overwrite mode.
void cycleVariable(EditLine& line, VariableCycle& cycle);

// A letter typed on the keyboard: writes the variable `name` as the variable key's first press
// writes x, and ends the cycle, so that the variable key after it writes a new x.
void typeVariable(EditLine& line, VariableCycle& cycle, std::u16string_view name);

// left, right, delete, insert (2nd delete) and the writing keys, alike in both editors. False
// for a key they leave to the editor.
bool editExpression(CalculatorState& state, EditLine& line, std::u16string_view key);

// Writes `text` at the cursor of `editor` (the function editor or the evaluator's), as its
// keys write.
void insertIntoEditor(CalculatorState& state, CalcView editor, std::u16string_view text);

}  // namespace numeryx

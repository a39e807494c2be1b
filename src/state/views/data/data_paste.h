#pragma once

#include <string_view>

#include "state/controller/calculator_state.h"

namespace numeryx {

// Puts the numbers of `text` (separated by line breaks, tabs, blanks or semicolons; "," is
// the decimal mark of a number without "."; 1e-8, 1E+8 and +2 as spreadsheets write them) into
// the current list at the cursor's row, each
// as if typed and entered, moving later values down. The first value that is no number or
// does not fit stops it with the editor's message; the values before it stay.
void pasteDataColumn(CalculatorState& state, std::u16string_view text);

}  // namespace numeryx

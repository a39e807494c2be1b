#pragma once

#include <string>

#include "display/screens/row_screen.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// The data editor: L1..L3 headed by their names, four table rows around the cursor's row and
// the entry line "L1(3)=2.5|".
RowScreen dataEditorScreen(const CalculatorState& state);

// A list value as its cell shows it: whole numbers below 10¹⁰ plainly, anything else with six
// significant digits ("2.50000", "1.50000e+10").
std::u16string dataCellText(double value);

// The set-up of a run: the rows of its kind with their options, then the model's equation and
// CALC. The selected row's option blinks.
RowScreen regSetupScreen(const CalculatorState& state);

// The results of the last run: its title and lists, three numbered rows around the selection.
RowScreen statResultsScreen(const CalculatorState& state);

}  // namespace numeryx

#pragma once

#include "display/screens/row_screen.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// The list menu: the page tabs (a lone page's title instead), then three item rows with the
// highlight kept in the middle one wherever the list allows.
RowScreen menuScreen(const CalculatorState& state);

// A conversion sub-menu: its title, then four rows of two conversions each.
RowScreen convertScreen(const CalculatorState& state);

}  // namespace numeryx

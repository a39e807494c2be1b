#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The mode grid: six rows of settings. left and right move within a row, up and down between
// rows (all wrap, the column limited to the new row), enter applies the highlighted option and
// stays. Each opening starts on the first option of the first row.

void openModeMenu(CalculatorState& state);

// Sets the one setting a token names (DEG, SCI, F3, HEX, CLASSIC, ...); an unknown token does
// nothing. A display-mode token empties the entry, also when the mode stays, because a line
// typed in one mode need not read back in the other.
void applyModeToken(CalculatorState& state, std::u16string_view token);

void handleModeMenuKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

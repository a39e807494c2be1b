#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The set-up at its Start row with nothing typed.
void openTableSetup(CalculatorState& state);

// Start, Step and Auto/Ask-x: a typed number takes effect when its row is left or entered, a
// number that does not read is dropped without a word; enter on the last row opens the table.
void handleTableSetupKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

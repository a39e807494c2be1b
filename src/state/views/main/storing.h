#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// STO mode: the line gets "→" and a target letter, and enter stores its value there. Entering
// it also raises stoPending, so that a digit key right after can store ans instead.

void enterStoMode(CalculatorState& state);
// A key while STO mode is active: true when STO mode took it; any other key has first left
// STO mode and restored the line, and then acts as usual.
bool handleStoModeKey(KeyContext& context, std::u16string_view key);
// The digit shortcut of a pending store (press only): a digit stores ans into its variable
// and is consumed (true); any other key but the random menu's ends the wait.
bool applyStoreShortcut(CalculatorState& state, std::u16string_view rawKey,
                        std::u16string_view key);

}  // namespace numeryx

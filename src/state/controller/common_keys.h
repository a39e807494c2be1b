#pragma once

#include <string_view>

#include "state/controller/calculator_state.h"

namespace numeryx {

// The keys that act alike in every view: the 2nd shift, the second functions it selects and
// the theme toggle.

// 2nd − toggles the theme whatever the view; true when the key was taken so.
bool takeThemeKey(CalculatorState& state, std::u16string_view key);
void toggleTheme(CalculatorState& state);

// "2nd" arms or disarms the shift; true when the key was taken so.
bool handleShiftKey(CalculatorState& state, std::u16string_view key);
// The key an armed 2nd turns `rawKey` into (`rawKey` itself when 2nd is not armed); the shift
// is disarmed either way.
std::u16string_view takeSecondFunction(CalculatorState& state, std::u16string_view rawKey);

}  // namespace numeryx

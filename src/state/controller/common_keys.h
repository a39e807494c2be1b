#pragma once

#include <string_view>

#include "state/controller/calculator_state.h"

namespace numeryx {

// The keys that act alike in every view: the 2nd shift and the theme toggle (2nd −).

// The key that, with 2nd armed, toggles the theme in every view.
inline constexpr std::u16string_view kThemeKey = u"-";

void toggleTheme(CalculatorState& state);
// "2nd" arms or disarms the shift; true when the key was taken so.
bool handleShiftKey(CalculatorState& state, std::u16string_view key);

}  // namespace numeryx

/*
 * Changes the theme and the 2nd flag in the state alone and leaves notifying the listeners to the
 * caller.
 */
#include "state/controller/common_keys.h"

#include "state/controller/key_table.h"

namespace numeryx {

void toggleTheme(CalculatorState& state) {
  state.theme = state.theme == CalcTheme::original ? CalcTheme::ql : CalcTheme::original;
}

bool handleShiftKey(CalculatorState& state, std::u16string_view key) {
  if (key != kShiftKey) return false;
  state.shift = !state.shift;
  return true;
}

}  // namespace numeryx

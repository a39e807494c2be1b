#include "state/controller/common_keys.h"

#include "state/controller/key_table.h"

namespace numeryx {

bool takeThemeKey(CalculatorState& state, std::u16string_view key) {
  if (!state.shift || key != u"-") return false;
  state.shift = false;
  toggleTheme(state);
  return true;
}

void toggleTheme(CalculatorState& state) {
  state.theme = state.theme == CalcTheme::original ? CalcTheme::ql : CalcTheme::original;
}

bool handleShiftKey(CalculatorState& state, std::u16string_view key) {
  if (key != kShiftKey) return false;
  state.shift = !state.shift;
  return true;
}

std::u16string_view takeSecondFunction(CalculatorState& state, std::u16string_view rawKey) {
  const std::u16string_view key = state.shift ? secondaryFor(rawKey) : rawKey;
  state.shift = false;
  return key;
}

}  // namespace numeryx

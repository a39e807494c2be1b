#pragma once

#include <string_view>

#include "state/controller/calculator_state.h"

namespace numeryx {

// The cycling keys: pressed again without moving the cursor, a key replaces what it just
// inserted by the next entry of its list.

// sin( → sin⁻¹( → sinh( → sinh⁻¹( for `name` sin, cos or tan.
void cycleTrig(CalculatorState& state, std::u16string_view name);
void cyclePiEI(CalculatorState& state);
void cycleExpTen(CalculatorState& state);
void cycleFact(CalculatorState& state);
void cycleVariable(CalculatorState& state);
// ln( → log( → the logarithm to a base with the cursor on the base.
void cycleLnLog(CalculatorState& state);
// Ends every cycle but the one of `key`.
void forgetCycleStates(CalculatorState& state, std::u16string_view key);

}  // namespace numeryx

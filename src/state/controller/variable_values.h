#pragma once

#include <string_view>

#include "engine/complex.h"
#include "engine/variable_map.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// A variable's whole value: the real part from vars (0 when missing), the imaginary part of a
// complex ans or user variable.
Complex variableValue(const CalculatorState& state, std::u16string_view name);
// Stores a value under a name; a real value drops the imaginary part an earlier complex value
// left there.
void setVariable(CalculatorState& state, std::u16string_view name, Complex value);
// The imaginary parts a line reads with the variables, ans among them, by name.
VariableMap imaginaryParts(const CalculatorState& state);

}  // namespace numeryx

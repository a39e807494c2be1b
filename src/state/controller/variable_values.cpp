/*
 * Keeps a complex value in two places: the real part in vars, the imaginary part in ansImaginary
 * for ans and in varsImaginary for other names.
 */
#include "state/controller/variable_values.h"

namespace numeryx {

Complex variableValue(const CalculatorState& state, std::u16string_view name) {
  const double re = state.vars.find(name).value_or(0);
  if (name == u"ans") return {re, state.ansImaginary};
  return {re, state.varsImaginary.find(name).value_or(0)};
}

void setVariable(CalculatorState& state, std::u16string_view name, Complex value) {
  state.vars.set(name, value.re);
  if (name == u"ans") {
    state.ansImaginary = value.im;
  } else if (value.im != 0) {
    state.varsImaginary.set(name, value.im);
  } else {
    // Storing 3+2i and then 5 in x must leave no entry here, since varsImaginary holds no zeros.
    state.varsImaginary.erase(name);
  }
}

VariableMap imaginaryParts(const CalculatorState& state) {
  VariableMap parts = state.varsImaginary;
  if (state.ansImaginary != 0) parts.set(u"ans", state.ansImaginary);
  return parts;
}

}  // namespace numeryx

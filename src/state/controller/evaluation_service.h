#pragma once

#include <optional>
#include <string_view>

#include "engine/user_functions.h"
#include "state/controller/calculator_state.h"
#include "state/controller/key_context.h"

namespace numeryx {

// The one evaluation of a value that the views share (the main line has a richer path of its
// own for the result forms): `text` in input-line syntax is normalised with the current modes
// and evaluated with a copy of the variables, the shared generator, the user functions and the
// classic flag. A failure sets errorMessage and gives nothing.
std::optional<double> evaluateValue(KeyContext& context, std::u16string_view text);
// The same evaluation of a number typed outside the main line (a form's field, the evaluator),
// which reads decimal in every number base.
std::optional<double> evaluateDecimalValue(KeyContext& context, std::u16string_view text);
// The same evaluation of a text already in engine syntax, which is not normalised again (a
// call the calculator built itself, such as "binompdf(5.0,0.5,2.0)").
std::optional<double> evaluateEngineText(KeyContext& context, std::u16string_view engineText);

// "f" and "g" in engine syntax, normalised with the current modes, their numbers decimal in
// every number base; a blank function is left out.
UserFunctionMap userFunctions(const CalculatorState& state);

}  // namespace numeryx

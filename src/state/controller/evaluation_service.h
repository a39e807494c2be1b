#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random_source.h"
#include "engine/step_limit.h"
#include "engine/user_functions.h"
#include "state/controller/calculator_state.h"
#include "state/controller/key_context.h"

namespace numeryx {

// The one evaluation of every value that is not the main line's (which has a richer path of its
// own for the result forms): the current modes, a copy of the variables, the shared generator,
// the user functions and the classic flag. Nothing of it throws.

// What an evaluation gave: the value, or the message of its failure.
struct Evaluation {
  std::optional<double> value;
  std::u16string failure;
};

// What one evaluation may set beyond the calculator's own: a variable for it alone (a table's
// x), the user functions already normalised (a table evaluates many cells with one set), and a
// smaller step limit.
struct EvaluationScope {
  std::optional<std::pair<std::u16string_view, double>> variable;
  const UserFunctionMap* functions = nullptr;  // none: userFunctions(state)
  std::uint64_t stepLimit = kEvaluationStepLimit;
};

// `engineText`, already in engine syntax, evaluated as above.
Evaluation evaluateEngine(const CalculatorState& state, RandomSource& random,
                          std::u16string_view engineText, const EvaluationScope& scope = {});

// `text` in input-line syntax, normalised with the current modes; a failure sets errorMessage
// and gives nothing.
std::optional<double> evaluateValue(KeyContext& context, std::u16string_view text);
// The same evaluation of a number typed outside the main line (a form's field, the evaluator),
// which reads decimal in every number base.
std::optional<double> evaluateDecimalValue(KeyContext& context, std::u16string_view text);
// The same of a text already in engine syntax, which is not normalised again (a call the
// calculator built itself, such as "binompdf(5.0,0.5,2.0)").
std::optional<double> evaluateEngineText(KeyContext& context, std::u16string_view engineText);
// The names `text` (input-line syntax, its numbers decimal) uses that are neither variables with
// a value nor functions, in order of first appearance; a failure sets errorMessage and gives
// nothing.
std::optional<std::vector<std::u16string>> freeVariablesOf(KeyContext& context,
                                                           std::u16string_view text);

// `text` in engine syntax, normalised with the current modes, its numbers read in `base`.
std::u16string engineSyntax(const CalculatorState& state, std::u16string_view text,
                            NumberBase base);
// "f" and "g" in engine syntax, normalised with the current modes, their numbers decimal in
// every number base; a blank function is left out.
UserFunctionMap userFunctions(const CalculatorState& state);

}  // namespace numeryx

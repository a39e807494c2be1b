/*
 * Turns a text into a number in two steps: engineSyntax normalises it, and evaluateEngine builds a
 * new engine from the current state and runs it. Failures of either step are caught.
 * evaluateEngine returns the message and leaves the state alone, while the functions that take a
 * KeyContext write it to errorMessage.
 */
#include "state/controller/evaluation_service.h"

#include "engine/expression_engine.h"
#include "state/controller/failure_report.h"
#include "state/text/normalize/normalize.h"
#include "state/text/white_space.h"

namespace numeryx {
namespace {

bool classic(const CalculatorState& state) {
  return state.modes.displayMode == DisplayMode::classic;
}

ExpressionEngine engineFor(const CalculatorState& state, RandomSource& random,
                           const EvaluationScope& scope) {
  VariableMap vars = state.vars;
  // The scope's variable goes into the copy, so a table's x hides the stored x for this evaluation
  // and state.vars keeps its value.
  if (scope.variable) vars.set(scope.variable->first, scope.variable->second);
  return ExpressionEngine(state.modes.angleMode, std::move(vars), random,
                          scope.functions ? *scope.functions : userFunctions(state), classic(state),
                          scope.stepLimit);
}

// A success does not clear an earlier errorMessage; it only passes the value on.
std::optional<double> reported(CalculatorState& state, Evaluation evaluation) {
  if (!evaluation.value) state.errorMessage = std::move(evaluation.failure);
  return evaluation.value;
}

std::optional<double> evaluateInBase(KeyContext& context, std::u16string_view text,
                                     NumberBase base) {
  std::optional<std::u16string> engineText;
  // Normalising can fail before there is anything to evaluate. Past this check engineText holds a
  // value, which the dereference below relies on.
  if (!reportingFailure(context.state,
                        [&] { engineText = engineSyntax(context.state, text, base); })) {
    return std::nullopt;
  }
  return evaluateEngineText(context, *engineText);
}

}  // namespace

Evaluation evaluateEngine(const CalculatorState& state, RandomSource& random,
                          std::u16string_view engineText, const EvaluationScope& scope) {
  Evaluation evaluation;
  // The engine is built inside the guarded work, so a failure while normalising funcF or funcG is
  // caught like one of the evaluation itself.
  if (auto failure = failureOf(
          [&] { evaluation.value = engineFor(state, random, scope).evaluate(engineText); })) {
    evaluation.failure = std::move(*failure);
  }
  return evaluation;
}

std::optional<double> evaluateValue(KeyContext& context, std::u16string_view text) {
  // With HEX set, the text 10 is read as sixteen here and as ten by evaluateDecimalValue.
  return evaluateInBase(context, text, context.state.modes.numberBase);
}

std::optional<double> evaluateDecimalValue(KeyContext& context, std::u16string_view text) {
  return evaluateInBase(context, text, NumberBase::dec);
}

std::optional<double> evaluateEngineText(KeyContext& context, std::u16string_view engineText) {
  return reported(context.state, evaluateEngine(context.state, context.random, engineText));
}

std::optional<std::vector<std::u16string>> freeVariablesOf(KeyContext& context,
                                                           std::u16string_view text) {
  std::optional<std::vector<std::u16string>> names;
  // The result needs no check, because names stays unset when the work throws. An empty list, by
  // contrast, means that the text has no free variables.
  reportingFailure(context.state, [&] {
    names = engineFor(context.state, context.random, {})
                .findFreeVariables(engineSyntax(context.state, text, NumberBase::dec));
  });
  return names;
}

std::u16string engineSyntax(const CalculatorState& state, std::u16string_view text,
                            NumberBase base) {
  return normalize(text, base, state.modes.angleMode, classic(state));
}

// Both bodies are normalised anew on each call, so the result follows the present angle and
// display modes. A set that a caller keeps for several evaluations does not follow a later change.
UserFunctionMap userFunctions(const CalculatorState& state) {
  UserFunctionMap functions;
  if (!isBlankText(state.funcF))
    functions.emplace(u"f", engineSyntax(state, state.funcF, NumberBase::dec));
  if (!isBlankText(state.funcG))
    functions.emplace(u"g", engineSyntax(state, state.funcG, NumberBase::dec));
  return functions;
}

}  // namespace numeryx

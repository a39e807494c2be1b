/*
 * Holds the settings of a calculation and hands each line to a newly built Evaluator, in real,
 * exact or complex arithmetic. Nothing an evaluator builds up is kept here for the next call.
 * findFreeVariables does not evaluate; it tokenizes and compiles the line to collect names.
 */
#include "expression_engine.h"

#include "compiler.h"
#include "environment.h"
#include "evaluator.h"
#include "exact/exact_evaluation.h"
#include "lexer.h"

namespace numeryx {

// The maps are owned by the engine, but random is held by reference and must outlive it.
ExpressionEngine::ExpressionEngine(AngleMode angleMode, VariableMap variables, RandomSource& random,
                                   UserFunctionMap userFunctions, bool classic,
                                   std::uint64_t stepLimit)
    : angleMode_(angleMode),
      variables_(std::move(variables)),
      random_(random),
      userFunctions_(std::move(userFunctions)),
      classic_(classic),
      stepLimit_(stepLimit) {}

double ExpressionEngine::evaluate(std::u16string_view text) const {
  return Evaluator(angleMode_, variables_, random_, userFunctions_, classic_, stepLimit_)
      .evaluate(text);
}

ExactEvaluation ExpressionEngine::evaluateWithExact(std::u16string_view text,
                                                    const ExactNumber* ans) const {
  return Evaluator(angleMode_, variables_, random_, userFunctions_, classic_, stepLimit_)
      .evaluateWithExact(text, ans);
}

Complex ExpressionEngine::evaluateComplex(std::u16string_view text) const {
  return Evaluator(angleMode_, variables_, random_, userFunctions_, classic_, stepLimit_)
      .evaluateComplex(text);
}

std::vector<std::u16string> ExpressionEngine::findFreeVariables(std::u16string_view text) const {
  std::vector<std::u16string> names;
  // A blank line reads no names and is answered before the lexer and compiler see it.
  if (text.find_first_not_of(u" \t\r\n") == std::u16string_view::npos) return names;
  const std::vector<Token> tokens = tokenize(text);
  Environment environment(variables_);
  // Compiled only for the names it reports; the result is dropped.
  compile(tokens, {.classic = classic_}, environment, {}, &names);
  return names;
}

}  // namespace numeryx

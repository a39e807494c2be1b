/*
 * Takes an expression from its free variables to a result. Starting collects the names; each
 * accepted answer is stored in its variable and moves the index on, and the last one triggers the
 * evaluation, which then reads the variables.
 */
#include "state/views/expr/expr_run.h"

#include "state/controller/evaluation_service.h"
#include "state/controller/variable_values.h"
#include "state/format/failed_result.h"
#include "state/format/number_format.h"
#include "state/text/white_space.h"

namespace numeryx {
namespace {

FormatOptions formatOptions(const CalculatorState& state) {
  return FormatOptions{state.modes.notationMode, state.modes.fixDigits};
}

// The main view shows the result; the input line stays as it was.
void finishExprEval(KeyContext& context) {
  CalculatorState& state = context.state;
  // Set before the evaluation, so that a view the evaluation itself may switch to is not
  // overwritten.
  state.view = CalcView::main;
  state.exactForm.reset();
  const std::optional<double> value = evaluateDecimalValue(context, state.expr.text);
  // A failure leaves ans and the history as they were.
  if (!value) {
    state.result = std::u16string(kFailedResult);
    return;
  }
  setVariable(state, u"ans", {*value, 0});
  state.result = formatNumber(*value, formatOptions(state));
  state.history.push_front({state.expr.text, state.result, std::nullopt, Complex{*value, 0}});
}

}  // namespace

void startExprPrompts(KeyContext& context) {
  CalculatorState& state = context.state;
  ExprState& expr = state.expr;
  if (isBlankText(expr.text)) return;
  std::optional<std::vector<std::u16string>> names = freeVariablesOf(context, expr.text);
  // Without a list of names the editor stays open and the earlier questions are untouched.
  if (!names) return;
  expr.promptVars = std::move(*names);
  expr.promptIndex = 0;
  expr.promptValues.clear();
  expr.promptEdit.clear();
  if (expr.promptVars.empty()) {
    finishExprEval(context);
  } else {
    state.view = CalcView::exprPrompt;
  }
}

void commitExprPromptValue(KeyContext& context) {
  CalculatorState& state = context.state;
  ExprState& expr = state.expr;
  const int count = static_cast<int>(expr.promptVars.size());
  if (expr.promptIndex >= count || expr.promptEdit.empty()) return;
  const std::optional<double> value = evaluateDecimalValue(context, expr.promptEdit.text);
  if (!value) return;
  const std::u16string& name = expr.promptVars[static_cast<std::size_t>(expr.promptIndex)];
  // The variable gets the full value, while promptValues keeps the formatted text, which may have
  // fewer digits.
  setVariable(state, name, {*value, 0});
  expr.promptValues[name] = formatNumber(*value, formatOptions(state));
  ++expr.promptIndex;
  expr.promptEdit.clear();
  // With two variables the index runs 0, 1 and reaches 2 after the second answer.
  if (expr.promptIndex == count) finishExprEval(context);
}

}  // namespace numeryx

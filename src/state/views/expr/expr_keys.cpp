#include "state/views/expr/expr_keys.h"

#include "state/controller/refused_key.h"
#include "state/controller/view_line_keys.h"
#include "state/text/edit_line.h"
#include "state/text/white_space.h"
#include "state/views/expr/expr_run.h"

namespace numeryx {

void openExprEval(CalculatorState& state) {
  ExprState& expr = state.expr;
  if (!isBlankText(state.input)) expr.text = state.input;
  expr.cursor = static_cast<int>(expr.text.size());
  expr.memory = {};
  expr.promptVars.clear();
  expr.promptIndex = 0;
  expr.promptValues.clear();
  expr.promptEdit.clear();
  state.view = CalcView::exprEdit;
}

void handleExprEditKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  ExprState& expr = state.expr;
  if (key == u"quit" || key == u"on") {
    state.view = CalcView::main;
  } else if (key == u"clear") {
    if (expr.text.empty()) {
      state.view = CalcView::main;
    } else {
      EditLine(expr.text, expr.cursor).replace(0, static_cast<int>(expr.text.size()), u"");
    }
  } else if (key == u"enter") {
    startExprPrompts(context);
  } else if (editViewLine(context, key) == EditorKeyResult::notEditing) {
    refuseKey(state);
  }
}

void handleExprPromptKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  ExprState& expr = state.expr;
  if (key == u"quit" || key == u"on") {
    state.view = CalcView::main;
  } else if (key == u"expr-eval") {
    expr.cursor = static_cast<int>(expr.text.size());
    state.view = CalcView::exprEdit;
  } else if (key == u"enter") {
    commitExprPromptValue(context);
  } else if (key == u"clear") {
    if (expr.promptEdit.empty()) {
      state.view = CalcView::main;
    } else {
      expr.promptEdit.clear();
    }
  } else if (editViewLine(context, key) == EditorKeyResult::notEditing) {
    refuseKey(state);
  }
}

}  // namespace numeryx

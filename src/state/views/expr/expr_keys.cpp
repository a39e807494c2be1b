/*
 * Runs the keys of the expression evaluator in its two views, the editor and the questions for
 * free variables. Opening prepares the text and drops old questions; enter in the editor leads to
 * startExprPrompts, which decides whether any question is needed. Leaving either view keeps the
 * expression for the next opening.
 */
#include "state/views/expr/expr_keys.h"

#include "state/controller/key_table.h"
#include "state/text/white_space.h"
#include "state/views/expr/expr_run.h"
#include "state/views/menu/menu_keys.h"
#include "state/views/table/expression_editor.h"

namespace numeryx {

void openExprEval(CalculatorState& state) {
  ExprState& expr = state.expr;
  // A blank input line must not wipe the expression kept from last time.
  if (!isBlankText(state.input)) expr.text = state.input;
  expr.cursor = static_cast<int>(expr.text.size());
  expr.promptVars.clear();
  expr.promptIndex = 0;
  expr.promptValues.clear();
  expr.promptBuffer.clear();
  state.view = CalcView::exprEdit;
}

void handleExprEditKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  ExprState& expr = state.expr;
  // The variable key goes on cycling only while nothing else was pressed in between.
  if (key != u"quit" && key != u"varcycle") expr.varCycle.last.reset();
  EditLine line(expr.text, expr.cursor);
  if (key == u"quit" || key == u"on") {
    state.view = CalcView::main;
  } else if (key == u"clear") {
    // The first press empties the expression, and a press on the empty line leaves the editor.
    if (expr.text.empty()) {
      state.view = CalcView::main;
    } else {
      line.replace(0, line.size(), u"");
    }
  } else if (key == u"enter") {
    startExprPrompts(context);
  } else if (key == u"varcycle") {
    cycleVariable(line, expr.varCycle);
  } else if (const auto name = typedVariable(key)) {
    typeVariable(line, expr.varCycle, *name);
  } else if (key == u"statdistr") {
    // The editor's view is passed along with the menu, as the menu is opened from here and not
    // from the main view.
    openMenu(state, MenuId::distrFunctions, CalcView::exprEdit);
  } else {
    editExpression(state, line, key);
  }
  return;
}

void handleExprPromptKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  ExprState& expr = state.expr;
  std::u16string& buffer = expr.promptBuffer;
  if (key == u"quit" || key == u"on") {
    state.view = CalcView::main;
  } else if (key == u"expr-eval") {
    // The expression can be changed here, and the next enter starts the questions again from the
    // first.
    expr.cursor = static_cast<int>(expr.text.size());
    state.view = CalcView::exprEdit;
  } else if (key == u"enter") {
    commitExprPromptValue(context);
  } else if (key == u"delete") {
    // Calling pop_back on an empty string is undefined, hence the check.
    if (!buffer.empty()) buffer.pop_back();
  } else if (key == u"clear") {
    if (buffer.empty()) {
      state.view = CalcView::main;
    } else {
      buffer.clear();
    }
  } else if (key == u"neg") {
    // A minus is accepted as the first character and ignored after that.
    if (buffer.empty()) buffer.push_back(u'-');
  } else if (key == u"left" || key == u"right" || key == u"up" || key == u"down") {
    // The answer is typed at its end only.
  } else if (const std::optional<std::u16string_view> piece = exprInsertForKey(key)) {
    buffer += *piece;
  }
  return;
}

}  // namespace numeryx

/*
 * Edits f and then g in a working copy and leads on to the table's set-up. Typing changes only
 * table.editText, and enter copies it to funcF or funcG, so leaving by quit, on or clear keeps the
 * stored function.
 */
#include "state/views/table/function_editor_keys.h"

#include "state/controller/key_table.h"
#include "state/views/menu/menu_keys.h"
#include "state/views/table/expression_editor.h"
#include "state/views/table/table_setup_keys.h"

namespace numeryx {

void openFunctionEditor(CalculatorState& state, std::u16string_view name) {
  TableState& table = state.table;
  table.editFn = name;
  table.editText = name == u"f" ? state.funcF : state.funcG;
  table.editCursor = static_cast<int>(table.editText.size());
  state.view = CalcView::tableEditFn;
}

void handleFunctionEditorKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  TableState& table = state.table;
  EditLine line(table.editText, table.editCursor);
  if (key == u"quit" || key == u"on") {
    state.view = CalcView::main;
  } else if (key == u"clear") {
    // The first clear empties the text and a second one leaves.
    if (table.editText.empty()) {
      state.view = CalcView::main;
    } else {
      line.replace(0, line.size(), u"");
    }
  } else if (key == u"enter") {
    if (table.editFn == u"f") {
      state.funcF = table.editText;
      // This loads g's text into the same buffer, so f has to be stored before the call.
      openFunctionEditor(state, u"g");
    } else {
      state.funcG = table.editText;
      openTableSetup(state);
    }
  } else if (key == u"varcycle") {
    cycleVariable(line, table.varCycle);
  } else if (const auto name = typedVariable(key)) {
    // Asked before editExpression, so that a typed letter also ends the variable cycle.
    typeVariable(line, table.varCycle, *name);
  } else if (key == u"statdistr") {
    openMenu(state, MenuId::distrFunctions, CalcView::tableEditFn);
  } else {
    editExpression(state, line, key);
  }
  return;
}

}  // namespace numeryx

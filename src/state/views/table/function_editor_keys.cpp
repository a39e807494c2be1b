#include "state/views/table/function_editor_keys.h"

#include "state/controller/refused_key.h"
#include "state/controller/view_line_keys.h"
#include "state/text/edit_line.h"
#include "state/views/table/table_setup_keys.h"

namespace numeryx {

void openFunctionEditor(CalculatorState& state, std::u16string_view name) {
  TableState& table = state.table;
  table.editFn = name;
  table.editText = name == u"f" ? state.funcF : state.funcG;
  table.editCursor = static_cast<int>(table.editText.size());
  table.editMemory = {};
  state.view = CalcView::tableEditFn;
}

void handleFunctionEditorKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  TableState& table = state.table;
  if (key == u"quit" || key == u"on") {
    state.view = CalcView::main;
  } else if (key == u"clear") {
    if (table.editText.empty()) {
      state.view = CalcView::main;
    } else {
      EditLine(table.editText, table.editCursor)
          .replace(0, static_cast<int>(table.editText.size()), u"");
    }
  } else if (key == u"enter") {
    if (table.editFn == u"f") {
      state.funcF = table.editText;
      openFunctionEditor(state, u"g");
    } else {
      state.funcG = table.editText;
      openTableSetup(state);
    }
  } else if (editViewLine(context, key) == EditorKeyResult::notEditing) {
    refuseKey(state);
  }
}

}  // namespace numeryx

#include "state/views/reset/reset_menu.h"

#include <utility>

#include "state/views/main/on_off.h"

namespace numeryx {
namespace {

// The modes stay: a reset clears what was computed and stored, not how it is shown.
void performReset(KeyContext& context) {
  CalculatorState& state = context.state;
  allClear(state);
  VariableMap cleared;
  for (const auto& [name, value] : state.vars) cleared.set(name, 0);
  state.vars = std::move(cleared);
  state.ansImaginary = 0;
  state.varsImaginary = {};
  state.history.clear();
  state.main.hiddenHistory = 0;
  for (auto& list : state.dataLists) list.clear();
  // The editor's row and the last statistics run refer to the lists just emptied.
  state.dataEditor = DataEditorState{};
  state.stat = StatState{};
  state.listFormula1.reset();
  state.listFormula2.reset();
  state.listFormula3.reset();
  state.funcF.clear();
  state.funcG.clear();
  state.tableStart = 1.0;
  state.tableStep = 1.0;
  state.tableAuto = true;
  state.storedOp.clear();
  state.opCount = 0;
  state.theme = CalcTheme::ql;
  if (context.forgetStoredState) context.forgetStoredState();
  state.view = CalcView::resetConfirm;
}

void leave(CalculatorState& state) {
  state.view = CalcView::main;
  state.shift = false;
}

}  // namespace

void openResetMenu(CalculatorState& state) {
  state.shift = false;
  state.reset = ResetState{};
  state.view = CalcView::resetMenu;
}

// "on", "quit" and 2nd mode stay in the question: only clear or an answer leaves it.
KeyResult handleResetMenuKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  if (key == u"1" || key == u"up") {
    state.reset.index = 0;
  } else if (key == u"2" || key == u"down") {
    state.reset.index = 1;
  } else if (key == u"enter") {
    if (state.reset.index == 1) {
      performReset(context);
    } else {
      leave(state);
    }
  } else if (key == u"clear") {
    leave(state);
  }
  return KeyResult::consumed;
}

KeyResult handleResetConfirmKey(KeyContext& context, std::u16string_view) {
  leave(context.state);
  return KeyResult::consumed;
}

}  // namespace numeryx

#include "state/views/reset/reset_menu.h"

#include <utility>

#include "state/views/main/on_off.h"

namespace numeryx {
namespace {

// A fresh lasting state but for the modes, which stay: a reset clears what was computed and
// stored, not how it is shown. The variables keep their names at 0.
void performReset(KeyContext& context) {
  CalculatorState& state = context.state;
  allClear(state);
  LastingState fresh;
  fresh.modes = state.modes;
  fresh.vars = VariableMap{};
  for (const auto& [name, value] : state.vars) fresh.vars.set(name, 0);
  static_cast<LastingState&>(state) = std::move(fresh);
  // The editor's row and the last statistics run refer to the lists just emptied.
  state.dataEditor = DataEditorState{};
  state.stat = StatState{};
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
void handleResetMenuKey(KeyContext& context, std::u16string_view key) {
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
  return;
}

void handleResetConfirmKey(KeyContext& context, std::u16string_view) {
  leave(context.state);
  return;
}

}  // namespace numeryx

#include "display/screens/distr_screens.h"
#include "display/screens/expr_screens.h"
#include "display/screens/menu_screens.h"
#include "display/screens/mode_screen.h"
#include "display/screens/op_edit_screen.h"
#include "display/screens/reset_screens.h"
#include "display/screens/screen.h"
#include "display/screens/stat_screens.h"
#include "display/screens/table_screens.h"

namespace numeryx {

Screen buildScreen(const CalculatorState& state) {
  switch (state.view) {
    case CalcView::main:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return mainView(state);
    case CalcView::menu:
      return menuScreen(state);
    case CalcView::convertSubMenu:
      return convertScreen(state);
    case CalcView::modeMenu:
      return modeScreen(state);
    case CalcView::setOpEdit:
      return opEditScreen(state);
    case CalcView::resetMenu:
      return resetScreen(state);
    case CalcView::resetConfirm:
      return resetConfirmScreen(state);
    case CalcView::dataEditor:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return dataEditorScreen(state);
    case CalcView::statResults:
      return statResultsScreen(state);
    case CalcView::regSetup:
      return regSetupScreen(state);
    case CalcView::distrModeSelect:
      return distrModeSelectScreen(state);
    case CalcView::distrForm:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return distrFormScreen(state);
    case CalcView::distrResult:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return distrResultScreen(state);
    case CalcView::tableEditFn:
      return functionEditorScreen(state);
    case CalcView::tableSetup:
      return tableSetupScreen(state);
    case CalcView::tableView:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return tableScreen(state);
    case CalcView::exprEdit:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return exprEditScreen(state);
    case CalcView::exprPrompt:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return exprPromptScreen(state);
    case CalcView::off:
      return BlankScreen{};
  }
  return BlankScreen{};
}

}  // namespace numeryx

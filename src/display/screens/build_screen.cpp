/*
 * Picks the screen for the current view and returns it as a value, leaving the state untouched. In
 * views that show errors, a pending message is tested before the screen's own builder runs and
 * replaces the whole screen. The remaining views go straight to their builder, so a message does
 * not hide them. Data, statistics, distribution, table and expression screens then pass through
 * markedDecimal, which needs the finished header to work on.
 */
#include "display/screens/distr_screens.h"
#include "display/screens/expr_screens.h"
#include "display/screens/menu_screens.h"
#include "display/screens/mode_screen.h"
#include "display/screens/op_edit_screen.h"
#include "display/screens/reset_screens.h"
#include "display/screens/screen.h"
#include "display/screens/stat_screens.h"
#include "display/screens/table_screens.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

// The mark of a screen outside the main line in another number base: its numbers are decimal.
constexpr std::u16string_view kDecimalMark = u"DEC";

// Numbers outside the main line read and show decimal in every base; in another base the
// header says so, first, so that a long title cannot push it out of the row.
RowScreen markedDecimal(RowScreen screen, const CalculatorState& state) {
  if (state.modes.numberBase == NumberBase::dec) return screen;
  // A title "A" becomes "DEC A", and a screen without a header gets "DEC" alone. A header of
  // another kind is returned as it came.
  if (auto* title = std::get_if<Title>(&screen.header)) {
    title->text = concat({kDecimalMark, u" ", title->text});
  } else if (std::holds_alternative<std::monostate>(screen.header)) {
    screen.header = Title{std::u16string(kDecimalMark)};
  }
  return screen;
}

}  // namespace

Screen buildScreen(const CalculatorState& state) {
  // There is no default label, so a compiler that checks enum switches can report a view added
  // without a case.
  switch (state.view) {
    case CalcView::main:
      // The message is copied and stays set in the state, so each later build shows the error
      // again until other code clears it.
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return mainView(state);
    case CalcView::menu:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return menuScreen(state);
    case CalcView::convertSubMenu:
      return convertScreen(state);
    case CalcView::modeMenu:
      return modeScreen(state);
    case CalcView::setOpEdit:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return opEditScreen(state);
    case CalcView::resetMenu:
      return resetScreen(state);
    case CalcView::resetConfirm:
      return resetConfirmScreen(state);
    case CalcView::dataEditor:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return markedDecimal(dataEditorScreen(state), state);
    case CalcView::statResults:
      return markedDecimal(statResultsScreen(state), state);
    case CalcView::regSetup:
      return markedDecimal(regSetupScreen(state), state);
    case CalcView::distrModeSelect:
      return markedDecimal(distrModeSelectScreen(state), state);
    case CalcView::distrForm:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return markedDecimal(distrFormScreen(state), state);
    case CalcView::distrResult:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return markedDecimal(distrResultScreen(state), state);
    case CalcView::tableEditFn:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return markedDecimal(functionEditorScreen(state), state);
    case CalcView::tableSetup:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return markedDecimal(tableSetupScreen(state), state);
    case CalcView::tableView:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return markedDecimal(tableScreen(state), state);
    case CalcView::exprEdit:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return markedDecimal(exprEditScreen(state), state);
    case CalcView::exprPrompt:
      if (state.errorMessage) return ErrorScreen{*state.errorMessage};
      return markedDecimal(exprPromptScreen(state), state);
    case CalcView::off:
      return BlankScreen{};
  }
  // Reached only when the view holds a value that matches no case; such a state gives a blank
  // screen too.
  return BlankScreen{};
}

}  // namespace numeryx

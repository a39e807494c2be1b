#include "state/views/main/main_view_keys.h"

#include "state/controller/common_keys.h"
#include "state/controller/key_table.h"
#include "state/views/data/data_editor_keys.h"
#include "state/views/expr/expr_keys.h"
#include "state/views/main/cursor_moves.h"
#include "state/views/main/cycling_keys.h"
#include "state/views/main/deletion.h"
#include "state/views/main/evaluation.h"
#include "state/views/main/exact_toggles.h"
#include "state/views/main/history_recall.h"
#include "state/views/main/line_editing.h"
#include "state/views/main/on_off.h"
#include "state/views/main/storing.h"
#include "state/views/main/templates.h"
#include "state/views/menu/menu_keys.h"
#include "state/views/mode/mode_menu.h"
#include "state/views/op/op_editor.h"
#include "state/views/op/op_run.h"
#include "state/views/reset/reset_menu.h"

namespace numeryx {
namespace {

void openOtherView(KeyContext& context, std::u16string_view key) {
  if (openMenuForKey(context.state, key)) return;
  if (key == u"data") {
    openDataEditor(context.state);
  } else if (key == u"mode") {
    openModeMenu(context.state);
  } else if (key == u"reset") {
    openResetMenu(context.state);
  } else if (key == u"setop") {
    openOpEditor(context.state);
  } else if (key == u"op") {
    runStoredOp(context);
  } else if (key == u"expr-eval") {
    openExprEval(context.state);
  }
}

void runMainKey(KeyContext& context, const MainKeyEntry& entry) {
  CalculatorState& state = context.state;
  switch (entry.action) {
    case MainKey::toggleShift:
      handleShiftKey(state, entry.id);
      break;
    case MainKey::toggleTheme:
      toggleTheme(state);
      break;
    case MainKey::insertText:
      insertText(state, entry.text);
      break;
    case MainKey::binaryOperator:
      insertBinaryOp(state, entry.text);
      break;
    case MainKey::piCycle:
      cyclePiEI(state);
      break;
    case MainKey::squareRoot:
      insertSquareRoot(state);
      break;
    case MainKey::square:
      insertSquare(state);
      break;
    case MainKey::power:
      insertPower(state);
      break;
    case MainKey::nthRoot:
      insertNthRoot(state);
      break;
    case MainKey::trigCycle:
      cycleTrig(state, entry.text);
      break;
    case MainKey::lnLogCycle:
      cycleLnLog(state);
      break;
    case MainKey::expCycle:
      cycleExpTen(state);
      break;
    case MainKey::fraction:
      insertFraction(state);
      break;
    case MainKey::mixedFraction:
      insertMixedFraction(state);
      break;
    case MainKey::reciprocal:
      insertReciprocal(state);
      break;
    case MainKey::factCycle:
      cycleFact(state);
      break;
    case MainKey::left:
      moveCursor(state, -1);
      break;
    case MainKey::right:
      moveCursor(state, 1);
      break;
    case MainKey::up:
      moveUp(state);
      break;
    case MainKey::down:
      moveDown(state);
      break;
    case MainKey::backspace:
      deleteBeforeCursor(state);
      break;
    case MainKey::clear:
      clearEntry(state);
      break;
    case MainKey::allClear:
      allClear(state);
      break;
    case MainKey::off:
      switchOff(state);
      break;
    case MainKey::enter:
      evaluateAndPush(context);
      break;
    case MainKey::recallEntry:
      recallEntryOrEvaluate(context);
      break;
    case MainKey::toggleApprox:
      if (inputIsBlank(state)) {
        toggleExactDecimal(state);
      } else {
        insertText(state, u"◄►");
      }
      break;
    case MainKey::fracDecSwap:
      if (inputIsBlank(state)) {
        toggleFracDec(state);
      } else {
        insertText(state, u"►f◄►d");
      }
      break;
    case MainKey::sto:
      enterStoMode(state);
      break;
    case MainKey::toggleInsertMode:
      state.insertMode = !state.insertMode;
      break;
    case MainKey::varCycle:
      cycleVariable(state);
      break;
    case MainKey::otherView:
      openOtherView(context, entry.id);
      break;
  }
}

void dispatch(KeyContext& context, std::u16string_view key) {
  if (context.state.main.stoActive && handleStoModeKey(context, key)) return;
  if (const auto name = typedVariable(key)) {
    insertText(context.state, *name);
    return;
  }
  if (key.starts_with(kLiteralPrefix)) {
    const std::u16string_view text = key.substr(kLiteralPrefix.size());
    if (!text.empty()) insertText(context.state, text);
    return;
  }
  if (const MainKeyEntry* entry = findMainKey(key)) runMainKey(context, *entry);
}

}  // namespace

void handleMainKey(KeyContext& context, std::u16string_view key) {
  const std::u16string_view typed = context.typedKey.empty() ? key : context.typedKey;
  if (applyStoreShortcut(context.state, typed, key)) return;
  handleMainKeyRaw(context, key);
}

void handleMainKeyRaw(KeyContext& context, std::u16string_view key) {
  dispatch(context, key);
  forgetCycleStates(context.state, key);
}

}  // namespace numeryx

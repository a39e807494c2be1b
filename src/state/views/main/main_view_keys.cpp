/*
 * Offers a main view key to a series of takers: the digit shortcut of a pending store, STO mode,
 * typed text, and last the key table. A table action goes to the line editor first, and only what
 * the editor reports as not its own reaches the switch over the view's commands. The raw entry
 * skips the shortcut and otherwise follows the same path.
 */
#include "state/views/main/main_view_keys.h"

#include "state/controller/common_keys.h"
#include "state/controller/key_table.h"
#include "state/editor/cycling_keys.h"
#include "state/editor/editor_keys.h"
#include "state/views/data/data_editor_keys.h"
#include "state/views/expr/expr_keys.h"
#include "state/views/main/evaluation.h"
#include "state/views/main/exact_toggles.h"
#include "state/views/main/history_recall.h"
#include "state/views/main/main_line.h"
#include "state/views/main/on_off.h"
#include "state/views/main/storing.h"
#include "state/views/menu/menu_keys.h"
#include "state/views/mode/mode_menu.h"
#include "state/views/op/op_editor.h"
#include "state/views/op/op_run.h"
#include "state/views/reset/reset_menu.h"

namespace numeryx {
namespace {

void openOtherView(KeyContext& context, std::u16string_view key) {
  // The menus get the key first; the names below are compared only when no menu claims it, and an
  // unknown name does nothing.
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
  LineEditor line = mainLine(state);
  // This has to come before the editor action, because a finished edit returns from the switch
  // below straight away.
  if (changesText(entry.action)) beginLineEdit(state);
  switch (runEditorAction(line, entry)) {
    case EditorKeyResult::done:
      return;
    case EditorKeyResult::stacked:
      if (entry.action == MainKey::up) {
        recallPrevious(state);
      } else {
        recallNext(state);
      }
      return;
    case EditorKeyResult::notEditing:
      break;
  }
  switch (entry.action) {
    case MainKey::toggleShift:
      handleShiftKey(state, entry.id);
      break;
    case MainKey::toggleTheme:
      toggleTheme(state);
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
      if (isBlank(line)) {
        toggleExactDecimal(state);
      } else {
        insertText(line, u"◄►");
      }
      break;
    case MainKey::fracDecSwap:
      if (isBlank(line)) {
        toggleFracDec(state);
      } else {
        insertText(line, u"►f◄►d");
      }
      break;
    case MainKey::sto:
      enterStoMode(state);
      break;
    case MainKey::otherView:
      openOtherView(context, entry.id);
      break;
    default:
      break;
  }
}

void dispatch(KeyContext& context, std::u16string_view key) {
  if (context.state.main.stoActive && handleStoModeKey(context, key)) return;
  // Literals and variable keys are text and need no table lookup; they end the history selection
  // here because they never pass through runMainKey.
  if (key.starts_with(kLiteralPrefix) || typedVariable(key)) {
    beginLineEdit(context.state);
    LineEditor line = mainLine(context.state);
    runEditorKey(line, key);
    return;
  }
  if (const MainKeyEntry* entry = findMainKey(key)) runMainKey(context, *entry);
}

}  // namespace

void handleMainKey(KeyContext& context, std::u16string_view key) {
  // With an empty typedKey, key itself serves as the typed one, so the shortcut has a key to read
  // either way.
  const std::u16string_view typed = context.typedKey.empty() ? key : context.typedKey;
  if (applyStoreShortcut(context.state, typed, key)) return;
  handleMainKeyRaw(context, key);
}

void handleMainKeyRaw(KeyContext& context, std::u16string_view key) {
  dispatch(context, key);
  // It comes after dispatch, so that the cycle states are still there while the key acts.
  forgetCycleStates(context.state.main.line, key);
}

}  // namespace numeryx

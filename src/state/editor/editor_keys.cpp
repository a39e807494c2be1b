/*
 * Turns a key's name into an edit of the line. runEditorKey tries literal text, then a typed
 * variable, then the key table, whose entry runEditorAction passes to the matching editing
 * function. Cycle memory is trimmed only afterwards, so a cycling key can still read its own
 * state. Calling runEditorAction directly leaves that memory as the action left it.
 */
#include "state/editor/editor_keys.h"

#include "state/editor/cursor_moves.h"
#include "state/editor/cycling_keys.h"
#include "state/editor/deletion.h"
#include "state/editor/templates.h"

namespace numeryx {

// Judges the kind of action, not its outcome: backspace counts even at the start of the line,
// where it removes nothing. Because of the default, a new editing action has to be listed here as
// well as in runEditorAction.
bool changesText(MainKey action) {
  switch (action) {
    case MainKey::insertText:
    case MainKey::binaryOperator:
    case MainKey::piCycle:
    case MainKey::squareRoot:
    case MainKey::square:
    case MainKey::power:
    case MainKey::nthRoot:
    case MainKey::trigCycle:
    case MainKey::lnLogCycle:
    case MainKey::expCycle:
    case MainKey::fraction:
    case MainKey::mixedFraction:
    case MainKey::reciprocal:
    case MainKey::factCycle:
    case MainKey::varCycle:
    case MainKey::backspace:
      return true;
    default:
      return false;
  }
}

EditorKeyResult runEditorAction(LineEditor& editor, const MainKeyEntry& entry) {
  switch (entry.action) {
    case MainKey::insertText:
      insertText(editor, entry.text);
      break;
    case MainKey::binaryOperator:
      insertBinaryOp(editor, entry.text);
      break;
    case MainKey::piCycle:
      cyclePiEI(editor);
      break;
    case MainKey::squareRoot:
      insertSquareRoot(editor);
      break;
    case MainKey::square:
      insertSquare(editor);
      break;
    case MainKey::power:
      insertPower(editor);
      break;
    case MainKey::nthRoot:
      insertNthRoot(editor);
      break;
    case MainKey::trigCycle:
      cycleTrig(editor, entry.text);
      break;
    case MainKey::lnLogCycle:
      cycleLnLog(editor);
      break;
    case MainKey::expCycle:
      cycleExpTen(editor);
      break;
    case MainKey::fraction:
      insertFraction(editor);
      break;
    case MainKey::mixedFraction:
      insertMixedFraction(editor);
      break;
    case MainKey::reciprocal:
      insertReciprocal(editor);
      break;
    case MainKey::factCycle:
      cycleFact(editor);
      break;
    case MainKey::varCycle:
      cycleVariable(editor);
      break;
    case MainKey::left:
      moveCursor(editor, -1);
      break;
    case MainKey::right:
      moveCursor(editor, 1);
      break;
    // Unlike ◄ and ►, which report done even if the cursor could not move, a failed vertical move
    // is passed on to the caller.
    case MainKey::up:
      if (!moveToStackedPart(editor, -1)) return EditorKeyResult::stacked;
      break;
    case MainKey::down:
      if (!moveToStackedPart(editor, 1)) return EditorKeyResult::stacked;
      break;
    case MainKey::backspace:
      deleteBeforeCursor(editor);
      break;
    case MainKey::toggleInsertMode:
      // The flag is a reference, so the switch reaches the place that owns it and outlasts this
      // editor object.
      editor.insertMode = !editor.insertMode;
      break;
    default:
      return EditorKeyResult::notEditing;
  }
  return EditorKeyResult::done;
}

EditorKeyResult runEditorKey(LineEditor& editor, std::u16string_view key) {
  EditorKeyResult result = EditorKeyResult::notEditing;
  // Tested first, so text behind the prefix is inserted as it is even when it spells a key's name.
  // With nothing behind the prefix the key still counts as done.
  if (key.starts_with(kLiteralPrefix)) {
    const std::u16string_view text = key.substr(kLiteralPrefix.size());
    if (!text.empty()) insertText(editor, text);
    result = EditorKeyResult::done;
  } else if (const auto name = typedVariable(key)) {
    insertText(editor, *name);
    result = EditorKeyResult::done;
  } else if (const MainKeyEntry* entry = findMainKey(key)) {
    result = runEditorAction(editor, *entry);
  }
  // Runs for keys that are not editing keys too, so these also end a running cycle.
  forgetCycleStates(editor.memory, key);
  return result;
}

}  // namespace numeryx

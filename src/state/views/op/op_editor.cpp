/*
 * Edits a working copy of the stored operation and writes it back on enter or down. openOpEditor
 * fills the copy, editKey passes ordinary keys to the shared line editor, and the saved flag
 * switches handleOpEditKey to the confirmation. Leaving early drops the copy.
 */
#include "state/views/op/op_editor.h"

#include "state/controller/refused_key.h"
#include "state/controller/view_line_keys.h"
#include "state/editor/editor_keys.h"

namespace numeryx {
namespace {

void leaveEditor(CalculatorState& state) {
  state.opEdit.saved = false;
  state.view = CalcView::main;
}

// Once the operation has reached its length only the keys that move or delete are taken.
bool writesAtLimit(const OpEditState& edit, std::u16string_view key) {
  // The length is checked before the key acts, so a key pressed at 43 units may still carry the
  // text past the limit.
  if (static_cast<int>(edit.text.size()) < kOpTextLimit) return false;
  const MainKeyEntry* entry = findMainKey(key);
  // A key missing from the main key table counts as writing and is refused at the limit.
  return entry == nullptr || entry->action == MainKey::otherView ||
         (changesText(entry->action) && entry->action != MainKey::backspace);
}

void editKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  OpEditState& edit = state.opEdit;
  if (key == u"clear") {
    state.storedOp.clear();
    edit.text.clear();
    edit.cursor = 0;
  } else if (key == u"quit" || key == u"on") {
    leaveEditor(state);
  } else if (writesAtLimit(edit, key)) {
    refuseKey(state, MessageId::lineFull);
  } else if (const EditorKeyResult typed =
                 key == u"enter" ? EditorKeyResult::stacked : editViewLine(context, key);
             typed == EditorKeyResult::stacked && (key == u"enter" || key == u"down")) {
    // enter, or ▼ below every stacked part, stores the operation.
    state.storedOp = edit.text;
    // Runs of the new operation are counted from 1 again.
    state.opCount = 0;
    edit.saved = true;
  } else if (typed == EditorKeyResult::notEditing) {
    refuseKey(state);
  }
}

}  // namespace

void openOpEditor(CalculatorState& state) {
  state.opEdit.text = state.storedOp;
  state.opEdit.cursor = static_cast<int>(state.storedOp.size());
  state.opEdit.memory = {};
  state.opEdit.saved = false;
  state.view = CalcView::setOpEdit;
}

void handleOpEditKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  // While the confirmation shows, keys other than these four are ignored and cannot alter the
  // text.
  if (state.opEdit.saved) {
    if (key == u"enter" || key == u"down" || key == u"quit" || key == u"on") leaveEditor(state);
    return;
  }
  editKey(context, key);
}

}  // namespace numeryx

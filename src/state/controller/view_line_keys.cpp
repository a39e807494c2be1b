/*
 * Offers a key to the line of the current view first and to the menus second.
 */
#include "state/controller/view_line_keys.h"

#include "state/controller/view_editors.h"
#include "state/views/menu/menu_keys.h"

namespace numeryx {

EditorKeyResult editViewLine(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  const CalcView view = state.view;
  std::optional<LineEditor> editor = editorOf(state, view);
  if (!editor) return EditorKeyResult::notEditing;
  // stacked is returned as it is, so such a ▲/▼ is not tried as a menu key.
  if (const EditorKeyResult result = runEditorKey(*editor, key);
      result != EditorKeyResult::notEditing) {
    return result;
  }
  // An opened menu counts as done, which keeps the view from acting on the same key.
  return openMenuForKey(state, key, view) ? EditorKeyResult::done : EditorKeyResult::notEditing;
}

}  // namespace numeryx

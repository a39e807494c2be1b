#pragma once

#include <string_view>

#include "state/controller/key_table.h"
#include "state/editor/line_editor.h"

namespace numeryx {

// The keys of the main line that every editor takes alike: writing (the keyboard's variable
// letters too), templates, the cycling keys, ◄ ►, ▲ ▼ between stacked parts, delete and
// insert/overwrite.

enum class EditorKeyResult {
  done,     // the editor took the key
  stacked,  // ▲ or ▼ with no stacked part to move to: the place decides
  notEditing,
};

// An editor action that edits the text (all but the cursor moves and insert mode).
bool changesText(MainKey action);
EditorKeyResult runEditorKey(LineEditor& editor, std::u16string_view key);
EditorKeyResult runEditorAction(LineEditor& editor, const MainKeyEntry& entry);

}  // namespace numeryx

#pragma once

#include <string_view>

#include "state/controller/key_context.h"
#include "state/editor/editor_keys.h"

namespace numeryx {

// A key in a view that edits a line besides the main one (f(x)/g(x), the evaluator, the
// operation, a value field): the main line's editing keys edit it, and the menu keys open the
// menus that write into it. notEditing for a key left to the view, stacked for ▲/▼ with no
// stacked part to move to.
EditorKeyResult editViewLine(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

#pragma once

#include <string>

#include "state/editor/editor_memory.h"

namespace numeryx {

// What is typed into a value field (a form's number, the table's start, a list cell, the
// evaluator's answer): a line of its own, edited with the main line's editor, that becomes the
// field's value when the field is committed.
struct FieldEdit {
  std::u16string text;
  int cursor = 0;
  EditorMemory memory;

  bool empty() const { return text.empty(); }
  void clear() { *this = {}; }
};

}  // namespace numeryx

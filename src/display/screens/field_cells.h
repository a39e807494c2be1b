#pragma once

#include "display/screens/row_screen.h"
#include "state/editor/field_edit.h"

namespace numeryx {

// A value field being typed: its line drawn as the main line draws, with its cursor, right
// after the field's label.
inline Cell typedFieldCell(const FieldEdit& edit) {
  return Cell{.text = edit.text, .expression = true, .cursor = edit.cursor, .joinsPrevious = true};
}

}  // namespace numeryx

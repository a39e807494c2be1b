#pragma once

#include <string>

#include "state/editor/field_edit.h"

namespace numeryx {

// Where the data editor's cursor stands in L1..L3 and what its entry line holds. The cursor
// stays put between visits.
struct DataEditorState {
  int list = 0;  // 0..2
  int row = 0;   // 0..length of the list; the length is the empty row where values are appended
  FieldEdit entry;
  // The entry line shows the stored value of its cell and the user has not typed over it yet.
  bool bufferLoaded = false;
};

}  // namespace numeryx

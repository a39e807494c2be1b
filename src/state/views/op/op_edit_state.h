#pragma once

#include <string>

#include "state/editor/editor_memory.h"

namespace numeryx {

// The operation editor's working copy; saved shows the confirmation until the next key.
struct OpEditState {
  std::u16string text;
  int cursor = 0;  // UTF-16 code units into text
  bool saved = false;
  EditorMemory memory;
};

}  // namespace numeryx

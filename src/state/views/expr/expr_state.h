#pragma once

#include <map>
#include <string>
#include <vector>

#include "state/editor/editor_memory.h"
#include "state/editor/field_edit.h"

namespace numeryx {

// The expression evaluator: the expression (kept between openings) and the questions for its
// free variables.
struct ExprState {
  std::u16string text;
  int cursor = 0;
  EditorMemory memory;
  std::vector<std::u16string> promptVars;  // in order of first appearance
  int promptIndex = 0;
  std::map<std::u16string, std::u16string, std::less<>> promptValues;  // answered, as shown
  FieldEdit promptEdit;
};

}  // namespace numeryx

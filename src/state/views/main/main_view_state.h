#pragma once

#include <memory>
#include <optional>
#include <string>

#include "state/editor/editor_memory.h"

namespace numeryx {

struct ExactNumber;  // engine/exact/exact_number.h

// The main view's own working fields, next to the line and the result that every view shares.
struct MainViewState {
  // Storing: stoPending awaits a target (a digit key, the random menu); stoActive is the mode
  // in which the line ends in "→" and the variable key picks the target.
  bool stoPending = false;
  bool stoActive = false;
  std::optional<std::u16string> stoTarget;
  std::u16string stoSavedInput;
  int stoSavedCursor = 0;

  int hiddenHistory = 0;  // how many of the oldest history entries the main view hides
  int recallIndex = 0;    // 1-based history entry selected with up/down; 0 is none

  EditorMemory line;  // the main line editor's cycles and exponent-exit hint
  std::optional<std::u16string> lastRandInput;  // a rand line that enter on a blank line repeats

  // The exact value of the last evaluated line and its double: it stands for ans only while ans
  // still holds that double (storing, the operation key and the evaluator set ans without it).
  double exactAnswerValue = 0;
  std::shared_ptr<const ExactNumber> exactAnswer;
};

}  // namespace numeryx

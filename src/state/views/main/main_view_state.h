#pragma once

#include <memory>
#include <optional>
#include <string>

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

  // The cycling keys continue only while their text is set; any other key clears the text.
  std::optional<std::u16string> expCycleText;
  int expCycleCursor = -1;
  std::optional<std::u16string> piCycleText;
  int piCycleCursor = -1;
  std::optional<std::u16string> trigCycleText;
  int trigCycleCursor = -1;
  std::optional<std::u16string> factCycleText;
  int factCycleCursor = -1;
  std::optional<std::u16string> varCycleText;
  int varCycleCursor = -1;
  std::optional<std::u16string> lnLogCycleText;
  int lnLogCycleStart = -1;
  int lnLogCycleCaret = 0;

  bool exitedExp = false;  // the cursor has just stepped out of an exponent or template
  std::optional<std::u16string> lastRandInput;  // a rand line that enter on a blank line repeats

  // The exact value of the last evaluated line and its double: it stands for ans only while ans
  // still holds that double (storing, the operation key and the evaluator set ans without it).
  double exactAnswerValue = 0;
  std::shared_ptr<const ExactNumber> exactAnswer;
};

}  // namespace numeryx

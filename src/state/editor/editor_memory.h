#pragma once

#include <optional>
#include <string>

namespace numeryx {

// What an editor remembers between keys: the cycling keys continue only while their text is
// set (any other key clears it), and whether the cursor has just stepped out of an exponent or
// template. Each place that takes input keeps its own.
struct EditorMemory {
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

  bool exitedExp = false;
};

}  // namespace numeryx

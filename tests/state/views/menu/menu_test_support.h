#pragma once

#include <string_view>

#include "state/controller/calculator_controller.h"
#include "tests/state/controller/key_sequence.h"

namespace numeryx {

// A calculator in the given modes, with a line typed, after a sequence of space-separated keys
// ("raw:" goes through pressRaw).
inline CalculatorState stateAfter(std::u16string_view sequence, std::u16string_view line = u"",
                                  ModeSettings modes = {}) {
  CalculatorController controller(42);
  controller.restoreModes(modes);
  controller.setInputLine(std::u16string(line), static_cast<int>(line.size()));
  pressKeys(controller, sequence);
  return controller.state();
}

inline ModeSettings classicModes() {
  ModeSettings modes;
  modes.displayMode = DisplayMode::classic;
  return modes;
}

inline ModeSettings fixModes(int digits) {
  ModeSettings modes;
  modes.fixDigits = digits;
  return modes;
}

}  // namespace numeryx

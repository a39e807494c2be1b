#pragma once

#include <algorithm>
#include <string_view>

#include "state/controller/calculator_controller.h"

namespace numeryx {

// A calculator in the given modes, with a line typed, after a sequence of space-separated keys
// ("raw:" goes through pressRaw).
inline CalculatorState stateAfter(std::u16string_view sequence, std::u16string_view line = u"",
                                  ModeSettings modes = {}) {
  CalculatorController controller(42);
  controller.restoreModes(modes);
  controller.setInputLine(std::u16string(line), static_cast<int>(line.size()));
  while (!sequence.empty()) {
    const std::size_t end = std::min(sequence.find(u' '), sequence.size());
    const std::u16string_view key = sequence.substr(0, end);
    if (key.starts_with(u"raw:")) {
      controller.pressRaw(key.substr(4));
    } else if (!key.empty()) {
      controller.press(key);
    }
    sequence.remove_prefix(std::min(end + 1, sequence.size()));
  }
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

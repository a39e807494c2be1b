#pragma once

#include <algorithm>
#include <string_view>

#include "state/controller/calculator_controller.h"

namespace numeryx {

// Presses space-separated key identifiers as the keypad sends them; "raw:" goes through pressRaw.
inline void pressKeys(CalculatorController& controller, std::u16string_view sequence) {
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
}

}  // namespace numeryx

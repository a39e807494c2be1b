#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/utf8.h"
#include "state/controller/calculator_controller.h"

namespace numeryx {

class ControllerTest : public ::testing::Test {
 protected:
  // Space-separated key identifiers as the keypad sends them; "raw:" goes through pressRaw.
  void keys(std::u16string_view sequence) {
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
  void line(std::u16string text, int cursor) { controller.setInputLine(std::move(text), cursor); }
  void line(std::u16string text) {
    const int end = static_cast<int>(text.size());
    line(std::move(text), end);
  }
  void classic() {
    ModeSettings modes;
    modes.displayMode = DisplayMode::classic;
    controller.restoreModes(modes);
  }
  const CalculatorState& state() const { return controller.state(); }
  double var(std::u16string_view name) const { return state().vars.find(name).value_or(-1); }

  CalculatorController controller{42};
};

}  // namespace numeryx

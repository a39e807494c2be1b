/*
 * Gives controller tests a fixture that starts each test with a fresh, fixed-seed controller.
 * Tests drive it with key sequences or by setting the input line directly, then read the outcome
 * through the const state.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/utf8.h"
#include "state/controller/calculator_controller.h"
#include "tests/state/controller/key_sequence.h"

namespace numeryx {

class ControllerTest : public ::testing::Test {
 protected:
  // Space-separated key identifiers as the keypad sends them; "raw:" goes through pressRaw.
  void keys(std::u16string_view sequence) { pressKeys(controller, sequence); }
  void line(std::u16string text, int cursor) { controller.setInputLine(std::move(text), cursor); }
  void line(std::u16string text) {
    // The length is taken before the move, because the moved-from text no longer has a dependable
    // size.
    const int end = static_cast<int>(text.size());
    line(std::move(text), end);
  }
  void classic() {
    ModeSettings modes;
    modes.displayMode = DisplayMode::classic;
    controller.restoreModes(modes);
  }
  const CalculatorState& state() const { return controller.state(); }
  // An unknown name reads as -1, which keeps it apart from a variable that holds 0.
  double var(std::u16string_view name) const { return state().vars.find(name).value_or(-1); }

  CalculatorController controller{42};
};

}  // namespace numeryx

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/controller/calculator_controller.h"
#include "tests/state/controller/key_sequence.h"

namespace numeryx {

// A calculator with f and g defined, pressing space-separated keys.
struct TableCalculator {
  TableCalculator(std::u16string f = u"", std::u16string g = u"") {
    CalculatorState start;
    start.funcF = std::move(f);
    start.funcG = std::move(g);
    controller.emplace(std::move(start), 42);
  }
  TableCalculator& keys(std::u16string_view sequence) {
    pressKeys(*controller, sequence);
    return *this;
  }
  const CalculatorState& state() const { return controller->state(); }

  std::optional<CalculatorController> controller;
};

// From the main view through the menu and both editors to the set-up.
inline constexpr std::u16string_view kToSetup = u"table enter enter enter ";
// ... and on to an Auto table from start 1, step 1.
inline constexpr std::u16string_view kToTable = u"table enter enter enter enter enter enter ";

}  // namespace numeryx

#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "state/controller/calculator_controller.h"

namespace numeryx {

using DataLists = std::array<std::vector<double>, 3>;

// A calculator that starts from `start` and presses the space-separated keys.
inline CalculatorState pressFrom(CalculatorState start, std::u16string_view keys) {
  CalculatorController controller(std::move(start), 42);
  while (!keys.empty()) {
    const std::size_t end = std::min(keys.find(u' '), keys.size());
    if (end > 0) controller.press(keys.substr(0, end));
    keys.remove_prefix(std::min(end + 1, keys.size()));
  }
  return controller.state();
}

// The data editor over `lists` with its cursor at (list, row) and the cell loaded.
inline CalculatorState inEditor(DataLists lists, int list = 0, int row = 0) {
  CalculatorState state;
  state.dataLists = std::move(lists);
  state.dataEditor.list = list;
  state.dataEditor.row = row;
  return pressFrom(std::move(state), u"data");
}

}  // namespace numeryx

#pragma once

#include <string>
#include <vector>

#include "display/screens/screen.h"
#include "display/screens/screen_rows.h"
#include "engine/utf8.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

using Rows = std::vector<std::string>;

// The rows the display shows for `state`, as numeryx-cli prints them.
inline Rows rowsOf(const CalculatorState& state) {
  Rows rows;
  for (const std::u16string& row : screenRows(buildScreen(state))) rows.push_back(toUtf8(row));
  return rows;
}

}  // namespace numeryx

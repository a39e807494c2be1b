#pragma once

#include <string>

#include "state/controller/calculator_controller.h"

namespace numeryx {

// The controller's state as one JSON object (UTF-8, indented), numbers in shortest round-trip
// form; texts count their cursor positions in UTF-16 code units. "screen" holds the rows the
// display shows, as screenRows writes them.
std::string stateToJson(const CalculatorController& controller);

}  // namespace numeryx

#pragma once

#include <iosfwd>
#include <string_view>

#include "state/controller/calculator_controller.h"

namespace numeryx {

// The three ways the command line drives a fresh controller; each returns the exit code.

// Presses the whitespace-separated keys ("raw:ID" through pressRaw) and prints the state.
int runKeys(CalculatorController& controller, std::string_view keys, std::ostream& out);
// Evaluates one input line as enter does: the result, or "Error: " and the message (exit 1).
int runEval(CalculatorController& controller, std::string_view line, std::ostream& out);
// runEval for every line of `in` on the same controller, so ans carries over; always 0.
int runRepl(CalculatorController& controller, std::istream& in, std::ostream& out, bool prompt);

}  // namespace numeryx

#pragma once

#include <iosfwd>

#include "engine/angle_mode.h"

namespace numeryx {

struct ReplOptions {
  AngleMode angleMode = AngleMode::deg;
  bool classic = false;
  bool complex = false;
};

// Reads lines of engine syntax and prints each value (or "Error: " and the message) until the
// input ends. `ans` holds the last value, as on the calculator.
void runRepl(std::istream& in, std::ostream& out, const ReplOptions& options, bool prompt);

}  // namespace numeryx

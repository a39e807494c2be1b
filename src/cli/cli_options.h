#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/controller_types.h"

namespace numeryx {

enum class CliMode { keys, eval, repl, help };

struct CliOptions {
  CliMode mode = CliMode::help;
  std::string argument;  // the key sequence or the line
  ModeSettings modes;
};

// A malformed command line; the message goes to stderr with exit code 2.
struct UsageError {
  std::string message;
};

extern const std::string_view kUsage;

// Throws UsageError.
CliOptions parseCommandLine(const std::vector<std::string_view>& arguments);

}  // namespace numeryx

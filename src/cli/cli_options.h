#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/controller/controller_types.h"

namespace numeryx {

enum class CliMode { keys, eval, repl, listKeys, help, version };

// The mode options given on the command line; the settings not given stay as they are.
struct ModeOptions {
  std::optional<AngleMode> angleMode;
  std::optional<NotationMode> notationMode;
  std::optional<int> fixDigits;
  std::optional<NumberBase> numberBase;
  std::optional<DisplayMode> displayMode;
  std::optional<ComplexMode> complexMode;

  ModeSettings appliedTo(ModeSettings modes) const;
};

struct CliOptions {
  CliMode mode = CliMode::help;
  std::string argument;  // the key sequence or the line
  ModeOptions modes;
  std::optional<std::string> statePath;  // --state: the INI file loaded before, saved after
};

// A malformed command line; the message goes to stderr with exit code 2.
struct UsageError {
  std::string message;
};

extern const std::string_view kUsage;

// Throws UsageError.
CliOptions parseCommandLine(const std::vector<std::string_view>& arguments);

}  // namespace numeryx

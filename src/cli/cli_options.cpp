/*
 * Parses the arguments of the command-line calculator into CliOptions and throws UsageError at the
 * first one it cannot use. One loop reads the options: setMode records what to do, while the mode
 * options fill optional fields that appliedTo later lays over a set of ModeSettings. --help and
 * --version are only noted in the loop and decided after it. The list is read from element 0, so
 * the caller passes it without the program's name.
 */
#include "cli/cli_options.h"

#include <charconv>
#include <optional>

#include "state/controller/enum_names.h"

namespace numeryx {

const std::string_view kUsage =
    "usage: numeryx-cli [--state FILE] [mode options] --keys \"ID ID ...\"\n"
    "       numeryx-cli [--state FILE] [mode options] --eval \"LINE\"\n"
    "       numeryx-cli [--state FILE] [mode options] --repl\n"
    "       numeryx-cli --list-keys\n"
    "       numeryx-cli --version\n"
    "\n"
    "  --keys   presses the keys (\"2\", \"frac\", \"right\", \"enter\", \"lit:A\"; raw:ID for a "
    "key\n"
    "           that keeps an armed 2nd) and prints the state as JSON; \"entry\" (2nd enter)\n"
    "           puts the input line of the selected history entry back; paste:1;2,5;3 pastes\n"
    "           a column of numbers (separated by \";\") into the data editor as Ctrl+V does\n"
    "  --eval   evaluates one input line as enter does and prints the result;\n"
    "           exit 1 and \"Error: ...\" when it fails\n"
    "  --repl   evaluates one input line per line of standard input\n"
    "  --list-keys   prints every key identifier with the label it stands for and the keys\n"
    "           that reach it on the calculator\n"
    "  --state FILE   loads the calculator's lasting state from the INI file FILE first and\n"
    "           saves it there afterwards\n"
    "\n"
    "mode options:\n"
    "  --angle deg|rad|grad   --notation norm|sci|eng   --fix -1..9\n"
    "  --base dec|hex|bin|oct   --display folio|classic   --complex real|rect|polar\n";

namespace {

// The caller names the enum, as it cannot be deduced from the arguments; the length of the name
// table can.
template <class Enum, std::size_t N>
Enum parseEnum(std::string_view option, std::string_view value,
               const std::array<std::string_view, N>& names) {
  if (const auto parsed = enumFromName<Enum>(value, names)) return *parsed;
  throw UsageError{"invalid value for " + std::string(option) + ": " + std::string(value)};
}

// The whole text must be a number: from_chars stops at the first character it cannot use, so "3x"
// leaves `end` short of the end and is refused. Empty text, "+3" and a number too large for int
// come back as errors. The lowest value allowed is -1, not 0.
int parseFix(std::string_view value) {
  int digits = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), digits);
  if (error != std::errc() || end != value.data() + value.size() || digits < -1 || digits > 9) {
    throw UsageError{"invalid value for --fix: " + std::string(value)};
  }
  return digits;
}

// The help mode doubles as "nothing chosen yet", so this relies on a new CliOptions starting in
// it. A second call throws even for the same option, as in `--repl --repl`.
void setMode(CliOptions& options, CliMode mode, std::string argument = {}) {
  if (options.mode != CliMode::help)
    throw UsageError{"give only one of --keys, --eval, --repl, --list-keys"};
  options.mode = mode;
  options.argument = std::move(argument);
}

}  // namespace

// Works on its own copy, and an option that was not given keeps the value passed in: with only
// `--angle rad`, angleMode changes and the other five fields stay.
ModeSettings ModeOptions::appliedTo(ModeSettings modes) const {
  modes.angleMode = angleMode.value_or(modes.angleMode);
  modes.notationMode = notationMode.value_or(modes.notationMode);
  modes.fixDigits = fixDigits.value_or(modes.fixDigits);
  modes.numberBase = numberBase.value_or(modes.numberBase);
  modes.displayMode = displayMode.value_or(modes.displayMode);
  modes.complexMode = complexMode.value_or(modes.complexMode);
  return modes;
}

CliOptions parseCommandLine(const std::vector<std::string_view>& arguments) {
  CliOptions options;
  // Kept apart from options.mode, so that --help or --version can stand beside --keys or another
  // mode without setMode refusing the pair.
  bool help = false;
  bool version = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    if (option == "--help") {
      help = true;
      continue;
    }
    if (option == "--version") {
      version = true;
      continue;
    }
    if (option == "--repl") {
      setMode(options, CliMode::repl);
      continue;
    }
    if (option == "--list-keys") {
      setMode(options, CliMode::listKeys);
      continue;
    }
    // Checked before the value is fetched, so a misspelt last option is reported as unknown and
    // not as lacking a value. An option that takes a value has to be listed here and also get its
    // own branch below.
    const bool takesValue = option == "--keys" || option == "--eval" || option == "--state" ||
                            option == "--angle" || option == "--notation" || option == "--fix" ||
                            option == "--base" || option == "--display" || option == "--complex";
    if (!takesValue) throw UsageError{"unknown option: " + std::string(option)};
    if (i + 1 >= arguments.size()) throw UsageError{std::string(option) + " needs a value"};
    // Taken without a look at its first character, which is what lets `--fix -1` through.
    const std::string_view value = arguments[++i];
    ModeOptions& modes = options.modes;
    if (option == "--state") {
      if (value.empty()) throw UsageError{"--state needs a file name"};
      options.statePath = std::string(value);
    } else if (option == "--keys") {
      setMode(options, CliMode::keys, std::string(value));
    } else if (option == "--eval") {
      setMode(options, CliMode::eval, std::string(value));
    } else if (option == "--angle") {
      modes.angleMode = parseEnum<AngleMode>(option, value, kAngleModeNames);
    } else if (option == "--notation") {
      modes.notationMode = parseEnum<NotationMode>(option, value, kNotationModeNames);
    } else if (option == "--fix") {
      modes.fixDigits = parseFix(value);
    } else if (option == "--base") {
      modes.numberBase = parseEnum<NumberBase>(option, value, kNumberBaseNames);
    } else if (option == "--display") {
      modes.displayMode = parseEnum<DisplayMode>(option, value, kDisplayModeNames);
    } else {
      // Only --complex is left here; an option added to the list above without a branch would be
      // read as a complex mode.
      modes.complexMode = parseEnum<ComplexMode>(option, value, kComplexModeNames);
    }
  }
  // Help wins over version, and version over a chosen mode. A mode still at help here means that
  // none was chosen, for instance when only `--angle deg` was given, and that is an error, not a
  // request for help.
  if (help) {
    options.mode = CliMode::help;
  } else if (version) {
    options.mode = CliMode::version;
  } else if (options.mode == CliMode::help) {
    throw UsageError{"nothing to do: give --keys, --eval, --repl or --list-keys"};
  }
  return options;
}

}  // namespace numeryx

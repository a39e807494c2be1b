/*
 * Takes the command line tool from its arguments to the exit code. Usage errors, help, version and
 * the key list are settled before a controller exists; the other modes go on to an optional state
 * file, the mode options, the run and the save. The file is checked before it is loaded, and
 * loaded before the command line's modes are laid over it. The exit code is 2 for a bad command
 * line or a refused state file, 1 for a failed evaluation or save.
 */
#include <unistd.h>

#include <QFile>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_runs.h"
#include "cli/state_file.h"
#include "display/keypad/key_reference.h"
#include "engine/utf8.h"
#include "platform/qsettings_store.h"
#include "state/persistence/calc_persistence.h"

namespace numeryx {
namespace {

int runMode(CalculatorController& controller, const CliOptions& options) {
  switch (options.mode) {
    case CliMode::keys:
      return runKeys(controller, options.argument, std::cout);
    case CliMode::eval:
      return runEval(controller, options.argument, std::cout);
    case CliMode::repl:
      return runRepl(controller, std::cin, std::cout, isatty(STDIN_FILENO) != 0);
    // run answers these three before it makes a controller; they are listed so that the switch
    // names every mode.
    case CliMode::listKeys:
    case CliMode::help:
    case CliMode::version:
      break;
  }
  return 0;
}

int run(const std::vector<std::string_view>& arguments) {
  CliOptions options;
  try {
    options = parseCommandLine(arguments);
  } catch (const UsageError& error) {
    std::cerr << "numeryx-cli: " << error.message << '\n' << kUsage;
    return 2;
  }
  if (options.mode == CliMode::help) {
    std::cout << kUsage;
    return 0;
  }
  if (options.mode == CliMode::version) {
    std::cout << "numeryx-cli " NUMERYX_VERSION "\n";
    return 0;
  }
  if (options.mode == CliMode::listKeys) {
    std::cout << toUtf8(keyReferenceText());
    return 0;
  }
  // Without --state a fresh default state: nothing is read from or written to the user's store.
  CalculatorController controller;
  std::optional<QSettingsStore> store;
  if (options.statePath) {
    store.emplace(QFile::decodeName(options.statePath->c_str()));
    if (const auto problem = stateFileProblem(*store)) {
      std::cerr << "numeryx-cli: " << *options.statePath << ' ' << *problem << '\n';
      return 2;
    }
    // A refused load returns before the save at the end, which would replace the newer state.
    if (!controller.loadPersistedState(CalcPersistence(*store))) {
      std::cerr << "numeryx-cli: " << *options.statePath
                << " holds the state of a newer version of the calculator (format "
                << *CalcPersistence(*store).newerFormat() << "); it is left as it is\n";
      return 2;
    }
    controller.attachStoreClearing([&store] { CalcPersistence(*store).clear(); });
  }
  // Applied after the load, so that an option given on the command line wins over the saved mode.
  controller.restoreModes(options.modes.appliedTo(controller.state().modes));
  const int exitCode = runMode(controller, options);
  // Also after a failed evaluation: the failure is part of the state (the history stays).
  if (store && !CalcPersistence(*store).save(controller.lasting())) {
    std::cerr << "numeryx-cli: cannot write the state to " << *options.statePath << '\n';
    // A failed save turns only a success into 1; a failed run keeps its own code.
    return exitCode == 0 ? 1 : exitCode;
  }
  return exitCode;
}

}  // namespace
}  // namespace numeryx

int main(int argc, char** argv) {
  return numeryx::run(std::vector<std::string_view>(argv + 1, argv + argc));
}

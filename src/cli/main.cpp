#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_runs.h"

namespace numeryx {
namespace {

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
  // A fresh default state: nothing is read from or written to the user's store.
  CalculatorController controller;
  controller.restoreModes(options.modes);
  switch (options.mode) {
    case CliMode::keys:
      return runKeys(controller, options.argument, std::cout);
    case CliMode::eval:
      return runEval(controller, options.argument, std::cout);
    case CliMode::repl:
      return runRepl(controller, std::cin, std::cout, isatty(STDIN_FILENO) != 0);
    case CliMode::help:
      break;
  }
  return 0;
}

}  // namespace
}  // namespace numeryx

int main(int argc, char** argv) {
  return numeryx::run(std::vector<std::string_view>(argv + 1, argv + argc));
}

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <string_view>

#include "repl.h"

namespace {

constexpr std::string_view kUsage =
    "usage: numeryx-cli --repl [--angle deg|rad|grad] [--display folio|classic] "
    "[--complex real|rect]\n"
    "Reads one line of engine syntax at a time (2*sin(30)+ln(5), nCr(49,6), "
    "sum(k,1,10,k^2), (3+4*i)*i with --complex rect) and prints its value.\n";

int usageError(std::string_view message) {
  std::cerr << "numeryx-cli: " << message << '\n' << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  numeryx::ReplOptions options;
  bool repl = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--repl") {
      repl = true;
    } else if (argument == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (argument == "--angle" && hasValue) {
      const std::string_view value = argv[++i];
      if (value == "deg") {
        options.angleMode = numeryx::AngleMode::deg;
      } else if (value == "rad") {
        options.angleMode = numeryx::AngleMode::rad;
      } else if (value == "grad") {
        options.angleMode = numeryx::AngleMode::grad;
      } else {
        return usageError("unknown angle mode");
      }
    } else if (argument == "--display" && hasValue) {
      const std::string_view value = argv[++i];
      if (value != "folio" && value != "classic") return usageError("unknown display mode");
      options.classic = value == "classic";
    } else if (argument == "--complex" && hasValue) {
      const std::string_view value = argv[++i];
      if (value != "real" && value != "rect") return usageError("unknown complex mode");
      options.complex = value == "rect";
    } else {
      return usageError("unknown option " + std::string(argument));
    }
  }
  if (!repl) return usageError("nothing to do");
  numeryx::runRepl(std::cin, std::cout, options, isatty(STDIN_FILENO) != 0);
  return 0;
}

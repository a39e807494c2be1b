// Any sequence of keys through the controller, from either display mode: after every key the
// state keeps its invariants, the key notified once, and no key took longer than the budget.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tests/support/state_invariants.h"

namespace {

using namespace numeryx;

// The keys pressed over the whole run, printed at its end for the run's figures.
std::uint64_t keysPressed = 0;

[[noreturn]] void report(const std::string& failure) {
  std::fprintf(stderr, "broken invariant: %s\n", failure.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit([] {
    std::fprintf(stderr, "keys pressed: %llu\n", static_cast<unsigned long long>(keysPressed));
  });
  return 0;
}

// The first byte picks the display mode, each further byte is one key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  CalculatorState start;
  start.modes.displayMode = (data[0] & 1) != 0 ? DisplayMode::classic : DisplayMode::folio;
  CheckedController checked(std::move(start), data[0]);
  for (std::size_t i = 1; i < size; ++i) {
    const std::u16string_view key = fuzz::keyOfByte(data[i]);
    ++keysPressed;
    const fuzz::CpuClock clock;
    std::string failure;
    try {
      failure = checked.press(key, (data[i] & fuzz::kRawBit) != 0, false);
    } catch (...) {
      report("an exception after key '" + toUtf8(key) + "'");
    }
    fuzz::abortIfSlow(clock.elapsed(), toUtf8(key) + " on " + toUtf8(checked.state().input));
    if (!failure.empty()) report(failure);
  }
  return 0;
}

// Any bytes as a stored state: the load takes what is valid and leaves the invariants intact,
// the keys that follow keep them, and the state saves and loads again as it was saved.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "state/persistence/calc_persistence.h"
#include "tests/support/state_invariants.h"

namespace {

using namespace numeryx;

[[noreturn]] void report(const std::string& failure) {
  std::fprintf(stderr, "%s\n", failure.c_str());
  std::abort();
}

}  // namespace

// The store's lines, then after a NUL byte the keys pressed on the loaded state.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = std::min(bytes.find('\0'), bytes.size());
  fuzz::TextStore store = fuzz::TextStore::fromLines(bytes.substr(0, split));
  CheckedController checked(CalculatorState{}, 1);
  checked.controller().loadPersistedState(CalcPersistence(store));
  if (const std::string failure = brokenInvariant(checked.state(), u"(load)", false);
      !failure.empty()) {
    report(failure);
  }
  for (std::size_t i = split + 1; i < size; ++i) {
    const std::string failure =
        checked.press(fuzz::keyOfByte(data[i]), (data[i] & fuzz::kRawBit) != 0, false);
    if (!failure.empty()) report(failure);
  }
  fuzz::TextStore saved;
  if (!CalcPersistence(saved).save(checked.controller())) report("the save failed");
  CalculatorController reloaded;
  reloaded.loadPersistedState(CalcPersistence(saved));
  fuzz::TextStore resaved;
  CalcPersistence(resaved).save(reloaded);
  if (resaved.values != saved.values) report("a saved state loads as another state");
  return 0;
}

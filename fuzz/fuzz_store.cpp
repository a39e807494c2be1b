// Any bytes as a stored state: the load takes what is valid and leaves the invariants intact,
// the keys that follow keep them, and a state that was loaded once saves and loads as it was.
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

void expectSame(std::string_view key, const fuzz::TextStore& before, const fuzz::TextStore& after,
                bool mayDrop) {
  const auto was = before.getText(key);
  const auto is = after.getText(key);
  if (was == is || mayDrop) return;
  report("a saved state loads as another state: " + std::string(key) + " " +
         toUtf8(was.value_or(u"(none)")) + " became " + toUtf8(is.value_or(u"(none)")));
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
  // The first load may drop what the load rules do not take (a variable that is not one of
  // the calculator's own); from then on a saved state loads as it was saved.
  fuzz::TextStore first;
  if (!CalcPersistence(first).save(checked.controller().lasting())) report("the save failed");
  CalculatorController once;
  once.loadPersistedState(CalcPersistence(first));
  fuzz::TextStore saved;
  CalcPersistence(saved).save(once.lasting());
  CalculatorController twice;
  twice.loadPersistedState(CalcPersistence(saved));
  fuzz::TextStore resaved;
  CalcPersistence(resaved).save(twice.lasting());
  for (std::string_view key : CalcPersistence::keys()) {
    expectSame(key, first, saved, key == "calc_vars");
    expectSame(key, saved, resaved, false);
  }
  return 0;
}

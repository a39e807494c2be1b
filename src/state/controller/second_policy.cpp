/*
 * Decides which identifier a view receives for a key and whether an armed 2nd survives it.
 */
#include "state/controller/second_policy.h"

#include <algorithm>
#include <optional>

#include "state/controller/key_table.h"

namespace numeryx {
namespace {

std::optional<std::u16string_view> secondFunctionTaken(const SecondPolicy& policy,
                                                       std::u16string_view key) {
  switch (policy.takes) {
    case SecondPolicy::Takes::everyKey:
      return secondaryFor(key);
    case SecondPolicy::Takes::listedKeys:
      // Slots of the four-entry array that a policy leaves unset are empty views, so an empty key
      // would match one without the first test.
      if (key.empty() || std::ranges::find(policy.keys, key) == policy.keys.end()) break;
      return secondaryForAnyKey(key);
    case SecondPolicy::Takes::nothing:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::u16string_view takeSecond(CalculatorState& state, const SecondPolicy& policy,
                               std::u16string_view key) {
  if (!state.shift) return key;
  // Under everyKey a key without a 2nd function comes back as itself and still counts as taken, so
  // it disarms 2nd too.
  if (const auto second = secondFunctionTaken(policy, key)) {
    state.shift = false;
    return *second;
  }
  if (!policy.staysArmed) state.shift = false;
  return key;
}

}  // namespace numeryx

#pragma once

#include <array>
#include <string_view>

#include "state/controller/calculator_state.h"

namespace numeryx {

// How a view takes an armed 2nd: which keys it takes as their 2nd functions (from the one map
// in key_table.h), and whether 2nd stays armed across the keys it takes as they are.
struct SecondPolicy {
  enum class Takes {
    everyKey,    // every key stands for its 2nd function and disarms 2nd
    listedKeys,  // only `keys` do; the others come as they are
    nothing,     // "2nd" is a key like any other and arms nothing
  };
  Takes takes = Takes::everyKey;
  std::array<std::u16string_view, 4> keys{};
  bool staysArmed = false;
};

inline constexpr SecondPolicy kEverySecondFunction{};
inline constexpr SecondPolicy kNoSecondFunction{.takes = SecondPolicy::Takes::nothing};

// The key `policy` hands to the view for `key` pressed now: its 2nd function when an armed 2nd
// takes it (disarming 2nd), else the key itself, disarming 2nd unless the policy keeps it.
std::u16string_view takeSecond(CalculatorState& state, const SecondPolicy& policy,
                               std::u16string_view key);

}  // namespace numeryx

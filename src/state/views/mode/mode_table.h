#pragma once

#include <span>
#include <string_view>

#include "state/controller/controller_types.h"

namespace numeryx {

// One option of the mode grid: the label shown and the token that applies it.
struct ModeOption {
  std::u16string_view label;
  std::u16string_view token;
};

inline constexpr int kModeRowCount = 6;

// The options of mode row 0 … 5 (angle, notation, decimals, complex, base, display).
std::span<const ModeOption> modeRowOptions(int row);
// The option of `row` that `modes` has chosen.
int currentModeColumn(const ModeSettings& modes, int row);

}  // namespace numeryx

#pragma once

#include <optional>

namespace numeryx {

enum class ConversionMenu { englishMetric, temperature, speedLength, pressure, powerEnergy };

// The conversion sub-menu last opened; its items stand in pairs, item 2k in the left column
// and 2k + 1 in the right one of row k, and index is row * 2 + column.
struct ConvertState {
  std::optional<ConversionMenu> menu;
  int index = 0;
};

}  // namespace numeryx

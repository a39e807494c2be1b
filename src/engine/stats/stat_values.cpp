/*
 * Keeps results in a plain vector searched from the front with exact key comparison; because set
 * overwrites a match and appends only otherwise, each key occurs once.
 */
#include <algorithm>

#include "engine/stats/stat_types.h"

namespace numeryx {

void StatValues::set(std::u16string_view key, double value) {
  const auto it = std::ranges::find(items_, key, &Item::first);
  if (it != items_.end()) {
    it->second = value;
  } else {
    items_.emplace_back(std::u16string(key), value);
  }
}

std::optional<double> StatValues::find(std::u16string_view key) const {
  const auto it = std::ranges::find(items_, key, &Item::first);
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

}  // namespace numeryx

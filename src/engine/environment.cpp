/*
 * Keeps names and slot contents in two parallel vectors that only grow, so a name's position is
 * its slot number and stays valid.
 */
#include "environment.h"

#include <algorithm>

namespace numeryx {

std::int32_t Environment::slotOf(std::u16string_view lowerCaseName) {
  const auto it = std::find(names_.begin(), names_.end(), lowerCaseName);
  if (it != names_.end()) return static_cast<std::int32_t>(it - names_.begin());
  const std::optional<double> initial = initial_.find(lowerCaseName);
  names_.emplace_back(lowerCaseName);
  slots_.push_back({initial.value_or(0), initial.has_value()});
  return static_cast<std::int32_t>(names_.size() - 1);
}

std::optional<double> Environment::read(std::u16string_view lowerCaseName) const {
  const auto it = std::find(names_.begin(), names_.end(), lowerCaseName);
  // A const read cannot add a slot, so an unseen name is looked up in the caller's map.
  if (it == names_.end()) return initial_.find(lowerCaseName);
  const auto slot = it - names_.begin();
  if (!slots_[slot].present) return std::nullopt;
  return slots_[slot].value;
}

}  // namespace numeryx

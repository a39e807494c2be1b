/*
 * Stores variables in a vector and finds them by a linear scan with exact name comparison. Entries
 * enter through set, which keeps names unique and their order stable.
 */
#include "variable_map.h"

#include <algorithm>

namespace numeryx {

VariableMap::VariableMap(std::initializer_list<Entry> entries) {
  // Going through set resolves duplicates: a=1, b=2, a=3 gives a=3, b=2, with a still first.
  for (const auto& [name, value] : entries) set(name, value);
}

std::optional<double> VariableMap::find(std::u16string_view name) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [name](const Entry& entry) { return entry.first == name; });
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void VariableMap::set(std::u16string_view name, double value) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [name](const Entry& entry) { return entry.first == name; });
  if (it == entries_.end()) {
    entries_.emplace_back(std::u16string(name), value);
  } else {
    it->second = value;
  }
}

void VariableMap::erase(std::u16string_view name) {
  // An unknown name changes nothing; the remaining entries keep their order.
  std::erase_if(entries_, [name](const Entry& entry) { return entry.first == name; });
}

}  // namespace numeryx

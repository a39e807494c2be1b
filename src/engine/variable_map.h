#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace numeryx {

// Variable name to value, kept in insertion order (the order the calculator lists them in).
// Names are compared exactly; the engine looks them up lower-cased.
class VariableMap {
 public:
  using Entry = std::pair<std::u16string, double>;

  VariableMap() = default;
  VariableMap(std::initializer_list<Entry> entries);

  std::optional<double> find(std::u16string_view name) const;
  bool contains(std::u16string_view name) const { return find(name).has_value(); }
  // Replaces the value of an existing name in place, else appends the name.
  void set(std::u16string_view name, double value);
  void erase(std::u16string_view name);

  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const VariableMap&, const VariableMap&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace numeryx

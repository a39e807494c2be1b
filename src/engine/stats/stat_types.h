#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace numeryx {

// One result as the user sees it. A key ending in "(" names no value: it is the text the
// statistics-variables menu inserts ("xpr(", "ypr(").
struct StatVarEntry {
  std::u16string label;
  std::u16string key;

  friend bool operator==(const StatVarEntry&, const StatVarEntry&) = default;
};

// Results by key. Iteration follows the order of first insertion, which is the order the
// controller copies them into the variable map.
class StatValues {
 public:
  using Item = std::pair<std::u16string, double>;

  // A key already present keeps its place and takes the new value.
  void set(std::u16string_view key, double value);
  std::optional<double> find(std::u16string_view key) const;

  std::size_t size() const { return items_.size(); }
  std::vector<Item>::const_iterator begin() const { return items_.begin(); }
  std::vector<Item>::const_iterator end() const { return items_.end(); }

 private:
  std::vector<Item> items_;
};

// The outcome of one statistics or regression run.
struct StatComputation {
  StatValues values;
  std::vector<StatVarEntry> entries;
  std::u16string title;
  std::u16string kind;
};

struct StatResultRow {
  std::u16string label;
  std::u16string value;
};

// The rows of the results screen; the first row is the header (title, lists used).
struct StatResult {
  std::vector<StatResultRow> rows;
};

}  // namespace numeryx

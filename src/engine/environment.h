#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "function_library.h"
#include "variable_map.h"

namespace numeryx {

// The variables of one evaluation. Every lower-cased name that the evaluation's code mentions
// gets a slot, filled from the caller's map when the name is first seen; sums and user-function
// calls set slots and put the old contents back when they end, which is the same as working on
// a copy of the map for every call. The caller's map is never changed.
class Environment final : public VariableReader {
 public:
  explicit Environment(const VariableMap& initial) : initial_(initial) {}

  // The contents of one slot.
  struct Saved {
    double value;
    bool present;
  };

  std::int32_t slotOf(std::u16string_view lowerCaseName);

  bool present(std::int32_t slot) const { return slots_[slot].present; }
  double value(std::int32_t slot) const { return slots_[slot].value; }
  void set(std::int32_t slot, double value) { slots_[slot] = {value, true}; }
  Saved save(std::int32_t slot) const { return slots_[slot]; }
  void restore(std::int32_t slot, Saved saved) { slots_[slot] = saved; }

  std::optional<double> read(std::u16string_view lowerCaseName) const override;

 private:
  const VariableMap& initial_;
  std::vector<std::u16string> names_;
  std::vector<Saved> slots_;
};

}  // namespace numeryx

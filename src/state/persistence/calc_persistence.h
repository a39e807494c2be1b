#pragma once

#include <string_view>

#include "state/persistence/key_value_store.h"

namespace numeryx {

class CalculatorController;

// The calculator's lasting state (modes, variables, the newest history, data lists, list
// formulas, user functions, table settings, stored operation, theme) under fixed keys of a
// KeyValueStore; lists and maps are JSON texts. Loading takes what is valid, per key and per
// entry, and leaves the rest as it was: a damaged or foreign store never stops the calculator.
class CalcPersistence {
 public:
  // The version of the stored shapes, so that a later version can still read this one.
  static constexpr std::string_view kFormatKey = "calc_format";
  static constexpr int kFormat = 1;

  explicit CalcPersistence(KeyValueStore& store) : store_(store) {}

  // Writes every key and syncs the store; false when the store could not be written.
  bool save(const CalculatorController& controller);
  // Applies what the store holds through the controller's restore operations.
  void load(CalculatorController& controller) const;
  // Removes every key (the reset).
  bool clear();

 private:
  KeyValueStore& store_;
};

}  // namespace numeryx

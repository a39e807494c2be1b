#pragma once

#include <array>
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
  // The keys of the state, in the order they are written and read.
  static constexpr std::array<std::string_view, 21> kKeys{
      "calc_angle",  "calc_notation",    "calc_base",       "calc_display",    "calc_complex",
      "calc_float",  "calc_vars",        "calc_history",    "calc_list1",      "calc_list2",
      "calc_list3",  "calc_formula1",    "calc_formula2",   "calc_formula3",   "calc_func_f",
      "calc_func_g", "calc_table_start", "calc_table_step", "calc_table_auto", "calc_stored_op",
      "calc_theme"};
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

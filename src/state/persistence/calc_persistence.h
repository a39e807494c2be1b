#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "state/controller/lasting_state.h"
#include "state/persistence/key_value_store.h"

namespace numeryx {

// The calculator's lasting state (modes, variables, the newest history, data lists, list
// formulas, user functions, table settings, stored operation, theme) under fixed keys of a
// KeyValueStore; lists and maps are JSON texts. Loading takes what is valid, per key and per
// entry, and leaves the rest as it was: a damaged or foreign store never stops the calculator.
class CalcPersistence {
 public:
  // The version of the stored shapes, so that a later version can still read this one. A store
  // without it is of format 1, which wrote it from the start.
  static constexpr std::string_view kFormatKey = "calc_format";
  static constexpr int kFormat = 1;

  explicit CalcPersistence(KeyValueStore& store) : store_(store) {}

  // The store's format when a newer version wrote it: such a store is neither read nor written,
  // so that going back to an older version never destroys what the newer one kept.
  std::optional<std::int64_t> newerFormat() const;
  // Writes every key and syncs the store; false when the store could not be written.
  bool save(const LastingState& lasting);
  // `base` with what the store holds: every key that reads as valid replaces its part, the
  // others keep what `base` had (variables only by the names `base` has).
  LastingState load(LastingState base) const;
  // Removes every key (the reset).
  bool clear();
  // Every key the store holds, in the order of the save.
  static std::span<const std::string_view> keys();

 private:
  KeyValueStore& store_;
};

}  // namespace numeryx

/*
 * Puts stored or given values into the state and notifies the listeners after each change.
 * loadPersistedState hands the current lasting state to the store and applies the answer through
 * restoreLasting, with loading_ set so that the notification there schedules no save.
 */
#include <algorithm>
#include <utility>

#include "state/controller/calculator_controller.h"
#include "state/controller/key_table.h"
#include "state/persistence/calc_persistence.h"

namespace numeryx {

void CalculatorController::restoreLasting(LastingState lasting) {
  // Assigning through the base replaces the LastingState fields alone; recall and hidden lines
  // start over because they refer to the history.
  static_cast<LastingState&>(state_) = std::move(lasting);
  state_.main.recallIndex = 0;
  state_.main.hiddenHistory = 0;
  notifyListeners();
}

void CalculatorController::restoreModes(const ModeSettings& modes) {
  const int fixDigits = state_.modes.fixDigits;
  state_.modes = modes;
  // An out-of-range count keeps the former one: with 2 set, a given 12 leaves 2, while the other
  // modes still apply.
  if (modes.fixDigits < -1 || modes.fixDigits > 9) state_.modes.fixDigits = fixDigits;
  notifyListeners();
}

void CalculatorController::setInputLine(std::u16string text, int cursor) {
  state_.input = std::move(text);
  state_.cursor = std::clamp(cursor, 0, static_cast<int>(state_.input.size()));
  state_.main.recallIndex = 0;
  state_.main.line.exitedExp = false;
  notifyListeners();
}

bool CalculatorController::loadPersistedState(const CalcPersistence& persistence) {
  if (persistence.newerFormat()) return false;
  // The earlier flag is kept and put back, so a load within a caller's own loading phase does not
  // end that phase.
  const bool wasLoading = std::exchange(loading_, true);
  try {
    restoreLasting(persistence.load(lasting()));
  } catch (...) {
    loading_ = wasLoading;
    throw;
  }
  loading_ = wasLoading;
  callListeners();
  return true;
}

}  // namespace numeryx

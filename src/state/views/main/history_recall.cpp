/*
 * Moves recallIndex between 0, no selection, and the history's size, the oldest entry, stopping at
 * both ends without wrapping.
 */
#include "state/views/main/history_recall.h"

namespace numeryx {

void recallPrevious(CalculatorState& state) {
  if (state.history.empty()) return;
  state.main.hiddenHistory = 0;
  if (state.main.recallIndex < static_cast<int>(state.history.size())) ++state.main.recallIndex;
}

void recallNext(CalculatorState& state) {
  if (state.main.recallIndex > 0) --state.main.recallIndex;
}

}  // namespace numeryx

/*
 * Handles the keys of the result screen, which has a STORE row above an action row. Up and down
 * choose the row, left and right change the choice in it, and enter carries it out. Storing moves
 * on to the action row, so a second enter solves again.
 */
#include "state/views/distr/distr_result_keys.h"

#include <algorithm>
#include <cmath>

#include "state/controller/variable_values.h"
#include "state/views/distr/distr_forms.h"
#include "state/views/stat/stat_menu.h"

namespace numeryx {
namespace {

constexpr int kStoreRow = 0;
constexpr int kActionRow = 1;
constexpr int kSolveAgain = 0;

// The value itself is stored, not its shown digits, which the display format may have cut;
// a failed calculation ("Fehler") stores nothing.
void store(CalculatorState& state) {
  DistrState& distr = state.distr;
  // Index 0 is "No", which must not reach setVariable as a variable name.
  if (distr.storeIndex > 0 && distr.resultValue && std::isfinite(*distr.resultValue)) {
    setVariable(state, kDistrStoreOptions[static_cast<std::size_t>(distr.storeIndex)],
                {*distr.resultValue, 0});
  }
  distr.storedIndex = distr.storeIndex;
  distr.resultRow = kActionRow;
  distr.resultAction = kSolveAgain;
}

void act(CalculatorState& state) {
  DistrState& distr = state.distr;
  if (distr.resultRow == kStoreRow) {
    store(state);
  } else if (distr.resultAction == kSolveAgain) {
    // The field values are kept, so the form reopens with the last input.
    distr.fieldIndex = 0;
    distr.edit.clear();
    state.view = CalcView::distrForm;
  } else {
    state.view = CalcView::main;
  }
}

}  // namespace

void handleDistrResultKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  DistrState& distr = state.distr;
  constexpr int kOptions = static_cast<int>(kDistrStoreOptions.size());
  if (key == u"statdistr") {
    openStatMenu(state);
  } else if (key == u"quit" || key == u"clear" || key == u"on") {
    state.view = CalcView::main;
  } else if (key == u"up" || key == u"down") {
    distr.resultRow = std::clamp(distr.resultRow + (key == u"up" ? -1 : 1), kStoreRow, kActionRow);
  } else if ((key == u"left" || key == u"right") && distr.resultRow == kStoreRow) {
    // Adding kOptions - 1 steps left without going negative: from 0, (0 + 8) % 9 gives 8, the "d".
    distr.storeIndex = (distr.storeIndex + (key == u"left" ? kOptions - 1 : 1)) % kOptions;
  } else if (key == u"left" || key == u"right") {
    // With two actions, left and right both just swap 0 and 1.
    distr.resultAction = 1 - distr.resultAction;
  } else if (key == u"enter") {
    act(state);
  }
}

}  // namespace numeryx

/*
 * Switches the last result between its forms. The shown text, exact form and mixed flag are packed
 * into a ResultState and passed, with ans and its exact number, to an overload that works on
 * values; applyToggle writes its answer back. An empty answer leaves the state as it was.
 */
#include "state/views/main/exact_toggles.h"

#include <limits>
#include <optional>

#include "state/format/exact_forms.h"
#include "state/views/main/exact_answer.h"

namespace numeryx {
namespace {

double ans(const CalculatorState& state) {
  // An unset ans is passed on as NaN, so it can't be mistaken for a real zero.
  return state.vars.find(u"ans").value_or(std::numeric_limits<double>::quiet_NaN());
}

ResultState shownResult(const CalculatorState& state) {
  return {state.result, state.exactForm, state.showMixed};
}

FormatOptions formatOptions(const CalculatorState& state) {
  return {state.modes.notationMode, state.modes.fixDigits};
}

void applyToggle(CalculatorState& state, const std::optional<ResultState>& next) {
  if (!next) return;
  state.result = next->result;
  state.exactForm = next->exactForm;
  state.showMixed = next->showMixed;
  // The front entry is taken to be the shown result's own, so a new result must be pushed before
  // it is toggled.
  if (!state.history.empty()) {
    // Another form of the same value.
    HistoryEntry& front = state.history.front();
    front.result = state.result;
    front.opN.reset();
  }
}

}  // namespace

void toggleExactDecimal(CalculatorState& state) {
  applyToggle(state, toggleExactDecimal(shownResult(state), ans(state), exactAnswer(state),
                                        formatOptions(state)));
}

void toggleFracDec(CalculatorState& state) {
  applyToggle(state, toggleFracDec(shownResult(state), ans(state), exactAnswer(state),
                                   formatOptions(state)));
}

void toggleFracMixed(CalculatorState& state) {
  applyToggle(state, toggleFracMixed(shownResult(state), ans(state), exactAnswer(state)));
}

}  // namespace numeryx

// The toggles of the last result between its exact form, a fraction, a mixed number and the
// decimal.
#include <limits>

#include "state/controller/calculator_controller.h"

namespace numeryx {

// A missing ans becomes NaN here, so the toggles receive no plausible number, whereas storeAns
// falls back to 0.
double CalculatorController::ans() const {
  return state_.vars.find(u"ans").value_or(std::numeric_limits<double>::quiet_NaN());
}

// The free function of the same name computes the next form from a snapshot; the state changes
// only in applyToggle.
void CalculatorController::toggleExactDecimal() {
  applyToggle(numeryx::toggleExactDecimal(
      {state_.result, state_.exactForm, state_.showMixed}, ans(),
      FormatOptions{state_.modes.notationMode, state_.modes.fixDigits}));
}

void CalculatorController::toggleFracDec() {
  applyToggle(
      numeryx::toggleFracDec({state_.result, state_.exactForm, state_.showMixed}, ans(),
                             FormatOptions{state_.modes.notationMode, state_.modes.fixDigits}));
}

void CalculatorController::toggleFracMixed() {
  applyToggle(numeryx::toggleFracMixed({state_.result, state_.exactForm, state_.showMixed}, ans()));
}

// An empty next means there is no other form, and everything stays. Otherwise the newest history
// entry gets the new text as well, so that it matches the display; its input is kept.
void CalculatorController::applyToggle(const std::optional<ResultState>& next) {
  if (!next) return;
  state_.result = next->result;
  state_.exactForm = next->exactForm;
  state_.showMixed = next->showMixed;
  if (!state_.history.empty()) {
    state_.history.front() = {state_.history.front().input, state_.result, std::nullopt};
  }
}

}  // namespace numeryx

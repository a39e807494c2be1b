/*
 * Hands out the stored exact number only while ans is real and still equals the double saved with
 * it.
 */
#include "state/views/main/exact_answer.h"

namespace numeryx {

const ExactNumber* exactAnswer(const CalculatorState& state) {
  if (!state.main.exactAnswer || state.ansImaginary != 0) return nullptr;
  const std::optional<double> ans = state.vars.find(u"ans");
  if (!ans || *ans != state.main.exactAnswerValue) return nullptr;
  return state.main.exactAnswer.get();
}

}  // namespace numeryx

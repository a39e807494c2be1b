#include "state/views/op/op_run.h"

#include <optional>
#include <string>

#include "state/controller/evaluation_service.h"
#include "state/format/failed_result.h"
#include "state/format/number_format.h"
#include "state/text/text_concat.h"
#include "state/text/white_space.h"

namespace numeryx {
namespace {

// A result shown with fewer digits than ans holds (1/3, FIX 2) must not lose them on the
// next run: the shown text stands in the history, the value comes from ans itself. An
// operation that would continue the number ("5" after "1") reads the shown text instead.
bool continuesNumber(std::u16string_view op) {
  const char16_t first = op.front();
  return (first >= u'0' && first <= u'9') || first == u'.' || first == u',' || first == u'E';
}

}  // namespace

void runStoredOp(KeyContext& context) {
  CalculatorState& state = context.state;
  if (state.storedOp.empty()) return;
  const std::u16string_view typed = trimWhiteSpace(state.input);
  std::u16string base;
  std::u16string evaluated;
  if (!typed.empty()) {
    base = typed;
    evaluated = concat({typed, state.storedOp});
  } else if (!state.result.empty() && !isFailedResult(state.result)) {
    base = state.result;
    evaluated = continuesNumber(state.storedOp) ? concat({base, state.storedOp})
                                                : concat({u"ans", state.storedOp});
  } else {
    return;
  }
  const std::optional<double> value = evaluateValue(context, evaluated);
  if (!value) return;
  ++state.opCount;
  state.result =
      formatNumber(*value, FormatOptions{state.modes.notationMode, state.modes.fixDigits});
  state.history.push_front({concat({base, state.storedOp}), state.result, state.opCount});
  state.vars.set(u"ans", *value);
  state.ansImaginary = 0;
  // The exact form belonged to the previous result; the toggles would show another number.
  state.exactForm.reset();
  state.showMixed = false;
  state.input.clear();
  state.cursor = 0;
  state.main.hiddenHistory = 0;
  state.main.lastRandInput.reset();
  state.main.exitedExp = false;
}

}  // namespace numeryx

#include "state/views/op/op_run.h"

#include <optional>
#include <string>

#include "state/controller/evaluation_service.h"
#include "state/controller/variable_values.h"
#include "state/format/failed_result.h"
#include "state/format/number_format.h"
#include "state/format/shown_value_input.h"
#include "state/text/text_concat.h"
#include "state/text/white_space.h"
#include "state/views/main/evaluation.h"

namespace numeryx {
namespace {

// A result shown with fewer digits than ans holds (1/3, FIX 2) must not lose them on the
// next run: the line computed, which the history shows, writes ans so that it reads back
// whole. An operation that would continue the number ("5" after "1") continues the shown
// digits instead, as typed after them.
bool continuesNumber(std::u16string_view op) {
  const char16_t first = op.front();
  return (first >= u'0' && first <= u'9') || first == u'.' || first == u',' || first == u'E';
}

}  // namespace

void runStoredOp(KeyContext& context) {
  CalculatorState& state = context.state;
  if (state.storedOp.empty()) return;
  const std::u16string_view typed = trimWhiteSpace(state.input);
  std::u16string evaluated;
  if (!typed.empty()) {
    evaluated = concat({typed, state.storedOp});
  } else if (!state.result.empty() && !isFailedResult(state.result)) {
    const std::u16string base =
        continuesNumber(state.storedOp)
            ? shownValueAsInput(state.result, NumberBase::dec)
            : resultAsInput(context, state.result, variableValue(state, u"ans"));
    evaluated = concat({base, state.storedOp});
  } else {
    return;
  }
  const std::optional<double> value = evaluateValue(context, evaluated);
  if (!value) return;
  ++state.opCount;
  state.result =
      formatNumber(*value, FormatOptions{state.modes.notationMode, state.modes.fixDigits});
  state.history.push_front({evaluated, state.result, state.opCount, Complex{*value, 0}});
  setVariable(state, u"ans", {*value, 0});
  // The exact form belonged to the previous result; the toggles would show another number.
  state.exactForm.reset();
  state.showMixed = false;
  state.input.clear();
  state.cursor = 0;
  state.main.hiddenHistory = 0;
  state.main.lastRandInput.reset();
  state.main.line.exitedExp = false;
}

}  // namespace numeryx

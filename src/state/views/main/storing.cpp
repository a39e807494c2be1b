/*
 * Stores a value into a variable in two ways. STO mode saves the line, appends an arrow, lets keys
 * replace the name behind it, and on enter evaluates the text before it; an abort brings the saved
 * line back. The digit shortcut evaluates nothing: it takes ans as it stands, and it holds back
 * while STO mode is active. Both refuse a complex value in the real mode.
 */
#include "state/views/main/storing.h"

#include <algorithm>
#include <optional>

#include "engine/calc_error.h"
#include "engine/messages/message_catalog.h"
#include "engine/utf8.h"
#include "state/controller/common_keys.h"
#include "state/controller/evaluation_service.h"
#include "state/controller/key_table.h"
#include "state/controller/variable_values.h"
#include "state/format/failed_result.h"
#include "state/format/number_format.h"
#include "state/text/text_concat.h"
#include "state/text/white_space.h"
#include "state/views/main/evaluation.h"
#include "state/views/menu/menu_keys.h"

namespace numeryx {
namespace {

constexpr char16_t kArrow = u'→';

void setStoTarget(CalculatorState& state, std::u16string_view name) {
  const std::size_t arrow = state.input.rfind(kArrow);
  if (arrow == std::u16string::npos) return;
  // Everything behind the last arrow is replaced, so a second choice overwrites the first: 5→x
  // given y becomes 5→y.
  state.input = concat({std::u16string_view(state.input).substr(0, arrow + 1), name});
  state.cursor = static_cast<int>(state.input.size());
  // The target is kept beside the text because the commit reads stoTarget and does not parse the
  // name from the line.
  state.main.stoTarget.emplace(name);
}

void cycleStoTarget(CalculatorState& state) {
  std::u16string_view next = kUserVariables.front();
  if (state.main.stoTarget) {
    const auto* current = std::ranges::find(kUserVariables, *state.main.stoTarget);
    // After the last variable the cycle wraps to the first, which next already holds; a target
    // outside the list also falls back to it.
    if (current != kUserVariables.end() && current + 1 != kUserVariables.end()) next = current[1];
  }
  setStoTarget(state, next);
}

void abortStoMode(CalculatorState& state) {
  state.input = state.main.stoSavedInput;
  state.cursor = std::clamp(state.main.stoSavedCursor, 0, static_cast<int>(state.input.size()));
  state.main.stoActive = false;
  state.main.stoTarget.reset();
  state.main.line.exitedExp = false;
}

// The value of the text before the arrow, whole: a complex value is kept in the a+bi and polar
// modes and refused in the real mode, where no variable can show it. A failure sets
// errorMessage and gives nothing.
std::optional<Complex> evaluateStored(KeyContext& context, std::u16string_view text) {
  CalculatorState& state = context.state;
  try {
    const LineValue line = evaluateLine(text, lineSettings(state), state.vars, context.random,
                                        userFunctions(state), imaginaryParts(state));
    // A value counted as real is returned with im at exactly 0, so that the commit's im == 0 test
    // picks the plain number format for it.
    if (line.value.isReal()) return Complex{line.value.re, 0};
    if (state.modes.complexMode != ComplexMode::real) return line.value;
    state.errorMessage = messageText(MessageId::complexStoreInRealMode);
  } catch (const CalcError& error) {
    state.errorMessage = error.message();
  } catch (const std::exception& error) {
    state.errorMessage = fromUtf8(error.what());
  }
  return std::nullopt;
}

void commitStoMode(KeyContext& context) {
  CalculatorState& state = context.state;
  if (!state.main.stoTarget) {
    // Without a target nothing is stored, but the line typed before STO stays to be used.
    abortStoMode(state);
    state.errorMessage = messageText(MessageId::syntax);
    state.result = kFailedResult;
    state.main.stoPending = false;
    return;
  }
  const std::size_t arrow = state.input.rfind(kArrow);
  if (arrow == std::u16string::npos) {
    abortStoMode(state);
    return;
  }
  const std::optional<Complex> value =
      evaluateStored(context, std::u16string_view(state.input).substr(0, arrow));
  // On failure STO mode stays active with line and target unchanged, so the next key can still
  // pick another target or abort.
  if (!value) {
    state.result = kFailedResult;
    return;
  }
  setVariable(state, *state.main.stoTarget, *value);
  // The line is evaluated once and the value written twice, so a line with rand gives the target
  // and ans the same number.
  setVariable(state, u"ans", *value);
  const LineSettings settings = lineSettings(state);
  state.result = value->im == 0 ? formatNumber(value->re, settings.format)
                                : formatComplex(*value, state.modes.complexMode,
                                                state.modes.angleMode, settings.format);
  // The stored value has no exact form of its own; an older one would make the toggles
  // show a different number.
  state.exactForm.reset();
  state.showMixed = false;
  // The entry is pushed while the input still holds the line with its arrow; clearing the input
  // first would record an empty line.
  state.history.push_front({state.input, state.result, std::nullopt, *value});
  state.input.clear();
  state.cursor = 0;
  state.main.stoActive = false;
  state.main.stoPending = false;
  state.insertMode = false;
  state.main.stoTarget.reset();
  state.main.line.exitedExp = false;
}

}  // namespace

void enterStoMode(CalculatorState& state) {
  // Entering twice would overwrite the saved line with one that already ends in an arrow.
  if (state.main.stoActive) return;
  state.main.recallIndex = 0;
  state.main.stoSavedInput = state.input;
  state.main.stoSavedCursor = state.cursor;
  // A blank line stores the last answer: the text becomes ans→, while the copy saved above stays
  // blank for an abort.
  if (isBlankText(state.input)) state.input = u"ans";
  state.input += kArrow;
  state.cursor = static_cast<int>(state.input.size());
  state.main.stoActive = true;
  state.main.stoTarget.reset();
  state.main.stoPending = true;
  state.main.line.exitedExp = false;
}

bool handleStoModeKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  if (key == u"varcycle") {
    cycleStoTarget(state);
  } else if (const auto name = typedVariable(key)) {
    setStoTarget(state, *name);
  } else if (key == u"enter") {
    commitStoMode(context);
  } else if (key == u"clear" || key == u"on") {
    abortStoMode(state);
  } else if (key == u"sto") {
    // Already storing.
  } else if (key == u"random") {
    // The random menu's seed item stores into the generator.
    abortStoMode(state);
    // This flag makes the menu's rand item seed the generator instead of writing rand into the
    // line.
    state.main.stoPending = true;
    openMenu(state, MenuId::random);
  } else if (handleShiftKey(state, key)) {
  } else {
    abortStoMode(state);
    return false;
  }
  return true;
}

bool applyStoreShortcut(CalculatorState& state, std::u16string_view rawKey,
                        std::u16string_view key) {
  if (!state.main.stoPending || state.main.stoActive) return false;
  if (const auto name = storeShortcutFor(rawKey)) {
    const Complex ans = variableValue(state, u"ans");
    if (ans.im != 0 && state.modes.complexMode == ComplexMode::real) {
      // A refusal still ends the wait and consumes the digit, so the digit is not typed into the
      // line.
      state.errorMessage = messageText(MessageId::complexStoreInRealMode);
    } else {
      setVariable(state, *name, ans);
    }
    state.main.stoPending = false;
    return true;
  }
  if (key != u"random") state.main.stoPending = false;
  return false;
}

}  // namespace numeryx

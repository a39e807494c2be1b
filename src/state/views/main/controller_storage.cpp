// STO mode: the line gets "→" and a target letter, and enter stores its value there.
#include <algorithm>
#include <exception>

#include "engine/calc_error.h"
#include "engine/expression_engine.h"
#include "engine/utf8.h"
#include "state/controller/calculator_controller.h"
#include "state/format/number_format.h"
#include "state/text/normalize/normalize.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

constexpr char16_t kArrow = u'→';

}  // namespace

void CalculatorController::enterStoMode() {
  // A second call would otherwise save the line with its arrow and lose the original that
  // abortStoMode restores.
  if (state_.stoActive) return;
  state_.recallIndex = 0;
  // Saved before a blank line is filled with "ans", so that aborting brings back the blank line.
  state_.stoSavedInput = state_.input;
  state_.stoSavedCursor = state_.cursor;
  if (inputIsBlank()) state_.input = u"ans";
  state_.input += kArrow;
  state_.cursor = static_cast<int>(state_.input.size());
  state_.stoActive = true;
  state_.stoTarget.reset();
  state_.stoPending = true;
  state_.exitedExp = false;
}

void CalculatorController::cycleStoTarget() {
  const std::size_t arrow = state_.input.rfind(kArrow);
  if (arrow == std::u16string::npos) return;
  std::u16string_view next = kUserVariables.front();
  if (state_.stoTarget) {
    const auto* current = std::ranges::find(kUserVariables, *state_.stoTarget);
    // After the last variable, or for a target not in the list, next keeps the first one, which
    // closes the cycle.
    if (current != kUserVariables.end() && current + 1 != kUserVariables.end()) next = current[1];
  }
  // Whatever follows the arrow is dropped, so the new letter replaces the old one: "2+3→x" keeps
  // its first 4 characters and gets the next letter.
  state_.input = concat({std::u16string_view(state_.input).substr(0, arrow + 1), next});
  state_.cursor = static_cast<int>(state_.input.size());
  state_.stoTarget.emplace(next);
}

// Without a target the mode ends with an error and an empty line. If the expression fails, mode,
// line and target remain, so it can be corrected and entered again.
void CalculatorController::commitStoMode() {
  if (!state_.stoTarget) {
    state_.errorMessage.emplace(u"Syntax");
    state_.result = u"Fehler";
    state_.stoActive = false;
    state_.stoPending = false;
    state_.input.clear();
    state_.cursor = 0;
    state_.exitedExp = false;
    return;
  }
  const std::size_t arrow = state_.input.rfind(kArrow);
  // The arrow has been deleted from the line, so nothing separates expression and target, and the
  // saved line returns.
  if (arrow == std::u16string::npos) {
    abortStoMode();
    return;
  }
  double value = 0;
  try {
    // Only the part before the arrow is evaluated; the arrow and letter are notation for the
    // display and the history.
    const std::u16string text = normalize(std::u16string_view(state_.input).substr(0, arrow),
                                          state_.modes.numberBase, state_.modes.angleMode);
    const ExpressionEngine engine(state_.modes.angleMode, state_.vars, random_, userFunctions(),
                                  state_.modes.displayMode == DisplayMode::classic);
    value = engine.evaluate(text);
  } catch (const CalcError& error) {
    state_.errorMessage = error.message();
    state_.result = u"Fehler";
    return;
  } catch (const std::exception& error) {
    state_.errorMessage = fromUtf8(error.what());
    state_.result = u"Fehler";
    return;
  }
  // Both variables are set only after evaluation has succeeded, so a failure leaves the target and
  // ans unchanged.
  state_.vars.set(*state_.stoTarget, value);
  state_.vars.set(u"ans", value);
  state_.result =
      formatNumber(value, FormatOptions{state_.modes.notationMode, state_.modes.fixDigits});
  // The stored value has no exact form of its own; an older one would make the toggles
  // show a different number.
  state_.exactForm.reset();
  state_.showMixed = false;
  // The history keeps the line with its arrow and target, such as "2+3→x", so the line must be
  // cleared after this.
  state_.history.push_front({state_.input, state_.result, std::nullopt});
  state_.input.clear();
  state_.cursor = 0;
  state_.stoActive = false;
  state_.stoPending = false;
  state_.insertMode = false;
  state_.stoTarget.reset();
  state_.exitedExp = false;
}

void CalculatorController::abortStoMode() {
  state_.input = state_.stoSavedInput;
  // The saved cursor is clamped so that it cannot lie outside the restored line.
  state_.cursor = std::clamp(state_.stoSavedCursor, 0, static_cast<int>(state_.input.size()));
  state_.stoActive = false;
  state_.stoTarget.reset();
  state_.exitedExp = false;
}

// With no ans yet, the variable receives 0.
void CalculatorController::storeAns(std::u16string_view name) {
  state_.vars.set(name, state_.vars.find(u"ans").value_or(0));
}

}  // namespace numeryx

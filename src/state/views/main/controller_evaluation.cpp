// Enter, the clear key and the result they leave behind.
#include <exception>
#include <string>

#include "engine/calc_error.h"
#include "engine/utf8.h"
#include "state/controller/calculator_controller.h"

namespace numeryx {
namespace {

// clearEntry recognises a failed evaluation by comparing the result with this text, so the STO
// code has to write the same word when it fails.
constexpr std::u16string_view kFailed = u"Fehler";

// Counts without overlap. part must not be empty, because the search moves on by its length.
int countOf(std::u16string_view text, std::u16string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::u16string_view::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// The result is a view into the argument, so that text must outlive it. For "  rand ", first is 2
// and the last character is at 5, which gives a length of 4.
std::u16string_view trimmed(std::u16string_view text) {
  constexpr std::u16string_view kSpace = u" \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

LineSettings CalculatorController::lineSettings() const {
  return {state_.modes.angleMode, state_.modes.numberBase, state_.modes.complexMode,
          state_.modes.displayMode == DisplayMode::classic,
          FormatOptions{state_.modes.notationMode, state_.modes.fixDigits}};
}

// Enter either inserts a recalled history result or evaluates the line. A failure leaves line,
// cursor and history as they are for correction; success records the line and empties it.
void CalculatorController::evaluateAndPush() {
  // recallIndex counts from 1, with 0 meaning no recall. The result is copied before insert edits
  // the state.
  if (state_.recallIndex >= 1) {
    const auto index = static_cast<std::size_t>(state_.recallIndex - 1);
    if (index < state_.history.size()) insert(std::u16string(state_.history[index].result));
    state_.recallIndex = 0;
    return;
  }
  if (inputIsBlank()) {
    // A blank line repeats the last random expression, so enter alone draws again.
    if (!state_.lastRandInput) return;
    state_.input = *state_.lastRandInput;
    state_.cursor = static_cast<int>(state_.input.size());
  }
  // "◄►" twice, also as part of "►f◄►d", asks for two result forms at once.
  if (countOf(state_.input, u"◄►") >= 2) {
    failEvaluation(u"Syntax Error");
    return;
  }
  // A copy, because the history entry, the random check and the final toggle need the text, the
  // last of them after the line has been cleared.
  const std::u16string input = state_.input;
  const LineSettings settings = lineSettings();
  try {
    const LineValue line = evaluateLine(input, settings, state_.vars, random_, userFunctions());
    // ans holds the value even when a complex result then cannot be shown.
    state_.vars.set(u"ans", line.value.re);
    LineResult shown = formatLineValue(input, line, settings);
    state_.result = std::move(shown.text);
    state_.exactForm = std::move(shown.exactForm);
  } catch (const CalcError& error) {
    failEvaluation(error.message());
    return;
  } catch (const std::exception& error) {
    failEvaluation(fromUtf8(error.what()));
    return;
  }
  state_.showMixed = false;
  state_.history.push_front({input, state_.result, std::nullopt});
  const std::u16string_view line = trimmed(input);
  // Just a bare "rand" or a line beginning with "randint(" can be repeated; "rand+1" clears the
  // memory.
  if (line == u"rand" || line.starts_with(u"randint(")) {
    state_.lastRandInput = input;
  } else {
    state_.lastRandInput.reset();
  }
  state_.input.clear();
  state_.cursor = 0;
  state_.exitedExp = false;
  state_.opCount = 0;
  state_.insertMode = false;
  // Must follow push_front, since the toggle rewrites the newest history entry, which would
  // otherwise be the previous calculation.
  if (input.find(u"►f◄►d") != std::u16string::npos) toggleFracDec();
}

void CalculatorController::failEvaluation(std::u16string message) {
  state_.errorMessage = std::move(message);
  state_.result = kFailed;
  state_.exactForm.reset();
}

// Works in stages: after a failed fraction it only moves the cursor, otherwise it clears the line,
// and on an empty line it hides the present history. Clearing the failure text first lets a second
// press go on to the line.
void CalculatorController::clearEntry() {
  state_.recallIndex = 0;
  if (state_.result == kFailed) {
    state_.result.clear();
    state_.exactForm.reset();
    // After a failed fraction the line stays, with the cursor on the part after the last
    // fraction's first separator (normally a zero denominator to correct).
    const std::u16string_view text = state_.input;
    if (const std::size_t frac = text.rfind(u"frac("); frac != std::u16string_view::npos) {
      int depth = 0;
      // The depth count skips commas inside inner brackets. In "frac(log(2,3),0)" the comma at 10
      // has depth 1, the one at 13 has depth 0, and the cursor goes to 14.
      for (std::size_t i = frac + 5; i < text.size(); ++i) {
        if (text[i] == u'(') {
          ++depth;
        } else if (text[i] == u')') {
          // The fraction closed without a separator of its own, so the ordinary clearing below
          // takes over.
          if (depth == 0) break;
          --depth;
        } else if (text[i] == u',' && depth == 0) {
          state_.cursor = static_cast<int>(i) + 1;
          return;
        }
      }
    }
  }
  if (!state_.input.empty()) {
    state_.input.clear();
    state_.cursor = 0;
  } else {
    state_.hiddenHistory = static_cast<int>(state_.history.size());
  }
  state_.result.clear();
  state_.exactForm.reset();
  state_.exitedExp = false;
}

}  // namespace numeryx

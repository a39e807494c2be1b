/*
 * Carries out enter, recall and clear on the main view. Enter either inserts a selected history
 * result or evaluates the line: evaluateLine computes the value, ans and its exact number are
 * stored, formatLineValue writes the result, and the entry goes to the front of the history. Only
 * after that is the line emptied, so a failure on the way leaves it for correction. recallIndex
 * counts from 1 for the newest entry, with 0 for no selection.
 */
#include "state/views/main/evaluation.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/calc_error.h"
#include "engine/messages/message_catalog.h"
#include "engine/utf8.h"
#include "state/controller/evaluation_service.h"
#include "state/controller/variable_values.h"
#include "state/controller/view_editors.h"
#include "state/format/failed_result.h"
#include "state/format/shown_value_input.h"
#include "state/text/template_syntax.h"
#include "state/text/white_space.h"
#include "state/views/main/exact_answer.h"
#include "state/views/main/exact_toggles.h"
#include "state/views/main/line_evaluation.h"

namespace numeryx {
namespace {

int countOf(std::u16string_view text, std::u16string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::u16string_view::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

void failEvaluation(CalculatorState& state, std::u16string message) {
  state.errorMessage = std::move(message);
  state.result = kFailedResult;
  state.exactForm.reset();
}

// Within the last bits of a double: an exact form such as frac(5,3) is the value the double
// 2/3+1 only rounds, while a shown decimal cut to its digits lies many bits away.
bool nearlyEqual(double a, double b) {
  // The tolerance scales with b, so against zero only zero matches, and NaN matches nothing. For
  // 5/3 it is about 1.5e-15, while a shown 1.6667 is off by about 3.3e-5 and fails.
  return std::fabs(a - b) <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(b);
}

// Whether `text` evaluates, without variables, to the value.
bool readsBackAs(KeyContext& context, std::u16string_view text, Complex value) {
  LineSettings settings = lineSettings(context.state);
  // Rectangular mode sends the text down evaluateLine's complex path even when the calculator is
  // in real mode, so both parts of the value can be compared.
  settings.complexMode = ComplexMode::rect;
  try {
    const Complex back = evaluateLine(text, settings, {}, context.random, {}).value;
    return nearlyEqual(back.re, value.re) && nearlyEqual(back.im, value.im);
  } catch (const std::exception&) {
    // Text that can't be evaluated counts as a mismatch, which makes resultAsInput fall back to
    // the value's own digits.
    return false;
  }
}

}  // namespace

LineSettings lineSettings(const CalculatorState& state) {
  return {state.modes.angleMode, state.modes.numberBase, state.modes.complexMode,
          state.modes.displayMode == DisplayMode::classic,
          FormatOptions{state.modes.notationMode, state.modes.fixDigits}};
}

std::u16string resultAsInput(KeyContext& context, std::u16string_view shown,
                             std::optional<Complex> value) {
  const NumberBase base = context.state.modes.numberBase;
  std::u16string written = shownValueAsInput(shown, base);
  if (!value || readsBackAs(context, written, *value)) return written;
  return valueAsInput(*value, base);
}

void evaluateAndPush(KeyContext& context) {
  CalculatorState& state = context.state;
  if (state.main.recallIndex >= 1) {
    const auto index = static_cast<std::size_t>(state.main.recallIndex - 1);
    if (index < state.history.size()) {
      const HistoryEntry& entry = state.history[index];
      const std::u16string text = resultAsInput(context, entry.result, entry.value);
      LineEditor line = startEditing(state, CalcView::main);
      insertText(line, text);
    }
    state.main.recallIndex = 0;
    return;
  }
  if (isBlankText(state.input)) {
    if (!state.main.lastRandInput) return;
    // The repeated rand line is put into the input itself, so from here on it is evaluated,
    // recorded and cleared like a typed one.
    state.input = *state.main.lastRandInput;
    state.cursor = static_cast<int>(state.input.size());
  }
  // "◄►" twice, also as part of "►f◄►d", asks for two result forms at once.
  if (countOf(state.input, u"◄►") >= 2) {
    failEvaluation(state, messageText(MessageId::syntaxError));
    return;
  }
  const std::u16string input = state.input;
  const LineSettings settings = lineSettings(state);
  // Taken before ans is overwritten, since the line refers to the previous answer. The exact
  // pointer is owned by state.main.exactAnswer and may dangle once that is replaced below;
  // formatLineValue reads only the exact form.
  const LastAnswer ans{state.exactForm, exactAnswer(state)};
  Complex value;
  try {
    const LineValue line = evaluateLine(input, settings, state.vars, context.random,
                                        userFunctions(state), imaginaryParts(state), ans);
    // ans holds the value even when a complex result then cannot be shown.
    value = line.value.isReal() ? Complex{line.value.re, 0} : line.value;
    setVariable(state, u"ans", value);
    // The double is kept beside the exact number so that exactAnswer can tell when ans has since
    // been given another value.
    state.main.exactAnswerValue = line.value.re;
    state.main.exactAnswer = line.exact;
    LineResult shown = formatLineValue(input, line, settings, ans);
    state.result = std::move(shown.text);
    state.exactForm = std::move(shown.exactForm);
  } catch (const CalcError& error) {
    failEvaluation(state, error.message());
    return;
  } catch (const std::exception& error) {
    failEvaluation(state, fromUtf8(error.what()));
    return;
  }
  state.showMixed = false;
  state.history.push_front({input, state.result, std::nullopt, value});
  const std::u16string_view line = trimWhiteSpace(input);
  // "rand" must be the whole line, so "rand+1" is not repeated, whereas anything that begins with
  // "randint(" is.
  if (line == u"rand" || line.starts_with(u"randint(")) {
    state.main.lastRandInput = input;
  } else {
    state.main.lastRandInput.reset();
  }
  state.input.clear();
  state.cursor = 0;
  state.main.line.exitedExp = false;
  state.opCount = 0;
  state.insertMode = false;
  // This has to follow push_front, because the toggle also rewrites the newest history entry.
  // formatLineValue has shown such a line as a decimal, which is the form the toggle starts from.
  // The copy in input is needed as the line is already empty.
  if (input.find(u"►f◄►d") != std::u16string::npos) toggleFracDec(state);
}

void recallEntryOrEvaluate(KeyContext& context) {
  CalculatorState& state = context.state;
  const int selected = state.main.recallIndex;
  if (selected < 1) {
    evaluateAndPush(context);
    return;
  }
  LineEditor line = startEditing(state, CalcView::main);
  beginEdit(line);
  if (const auto index = static_cast<std::size_t>(selected - 1); index < state.history.size()) {
    state.input = state.history[index].input;
    state.cursor = static_cast<int>(state.input.size());
  }
}

void clearEntry(CalculatorState& state) {
  state.main.recallIndex = 0;
  if (isFailedResult(state.result)) {
    state.result.clear();
    state.exactForm.reset();
    // After a failed fraction the line stays, with the cursor on the part after the last
    // fraction's first separator (normally a zero denominator to correct).
    const std::u16string_view text = state.input;
    if (const std::size_t frac = text.rfind(kFracOpening); frac != std::u16string_view::npos) {
      // Depth skips separators of nested calls: in "frac(max(1,2),0)" the comma between 1 and 2 is
      // at depth 1, and the cursor lands behind the next one, on the 0. If no separator is found,
      // the failed line is emptied below like any other.
      int depth = 0;
      for (std::size_t i = frac + kFracOpening.size(); i < text.size(); ++i) {
        if (text[i] == u'(') {
          ++depth;
        } else if (text[i] == u')') {
          if (depth == 0) break;
          --depth;
        } else if (text[i] == u',' && depth == 0) {
          state.cursor = static_cast<int>(i) + 1;
          return;
        }
      }
    }
  }
  if (!state.input.empty()) {
    state.input.clear();
    state.cursor = 0;
  } else {
    // The entries stay stored; recallPrevious sets this count back to 0.
    state.main.hiddenHistory = static_cast<int>(state.history.size());
  }
  state.result.clear();
  state.exactForm.reset();
  state.main.line.exitedExp = false;
}

}  // namespace numeryx

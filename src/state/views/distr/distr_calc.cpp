/*
 * Turns the filled-in distribution form into calls of the engine and delivers what they return.
 * The form's mode selects one of three paths: a single value for the result view, one value per
 * entry of a source list, or one value per count from 0 to n. Field texts are evaluated to numbers
 * first, then written out again as arguments of a call named by the form's kind. The two list
 * paths gather their results aside and write the target list at the end, then open the data editor
 * on it.
 */
#include "state/views/distr/distr_calc.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/messages/message_catalog.h"
#include "state/controller/evaluation_service.h"
#include "state/format/ecma_number_format.h"
#include "state/format/failed_result.h"
#include "state/format/number_format.h"
#include "state/text/text_concat.h"
#include "state/text/white_space.h"
#include "state/views/data/data_editor_keys.h"
#include "state/views/distr/distr_forms.h"

namespace numeryx {
namespace {

bool isEditableNumber(const DistrField& field) {
  return field.type == DistrFieldType::numeric && !field.readOnly;
}

std::optional<double> evaluateField(KeyContext& context, std::u16string_view value) {
  // A field left blank counts as 0.
  return evaluateDecimalValue(context, isBlankText(value) ? u"0" : value);
}

// The view points into the field's own text, so it holds just as long as the fields stay
// unchanged. An unknown label gives an empty view.
std::u16string_view fieldValue(const DistrState& distr, std::u16string_view label) {
  for (const DistrField& field : distr.fields) {
    if (field.label == label) return field.value;
  }
  return {};
}

// The values of the numeric fields in order, written and joined as the call takes them; none
// when one fails (the message is set).
std::optional<std::u16string> fixedArguments(KeyContext& context) {
  std::u16string joined;
  for (const DistrField& field : context.state.distr.fields) {
    // Choices and read-only fields are no arguments, so they are skipped; the order of the
    // remaining fields is the order of the call's arguments.
    if (!isEditableNumber(field)) continue;
    const std::optional<double> value = evaluateField(context, field.value);
    if (!value) return std::nullopt;
    if (!joined.empty()) joined += u',';
    joined += distrArgumentText(*value);
  }
  return joined;
}

std::optional<double> evaluateCall(KeyContext& context, std::u16string_view arguments) {
  return evaluateEngineText(context, concat({context.state.distr.kind, u"(", arguments, u")"}));
}

void calculateSingle(KeyContext& context) {
  CalculatorState& state = context.state;
  std::optional<double> value;
  // A failed field or call does not stop here: the result view opens all the same, with the
  // failure text and no value.
  if (const std::optional<std::u16string> arguments = fixedArguments(context)) {
    value = evaluateCall(context, *arguments);
  }
  DistrState& distr = state.distr;
  distr.resultValue = value;
  distr.resultText =
      value ? formatNumber(*value, FormatOptions{state.modes.notationMode, state.modes.fixDigits})
            : std::u16string(kFailedResult);
  // The selections left from an earlier result are reset before the view shows the new one.
  distr.storeIndex = 0;
  distr.storedIndex = 0;
  distr.resultRow = 0;
  distr.resultAction = 0;
  state.view = CalcView::distrResult;
}

void openEditorOn(CalculatorState& state, int list, std::vector<double> values) {
  // The list is replaced as a whole, without the limit that typed values meet. Row 0 puts the
  // cursor on the first result.
  state.dataLists[static_cast<std::size_t>(list)] = std::move(values);
  state.dataEditor.list = list;
  state.dataEditor.row = 0;
  openDataEditor(state);
}

void calculateList(KeyContext& context) {
  CalculatorState& state = context.state;
  const std::optional<std::u16string> prefix = fixedArguments(context);
  if (!prefix) return;
  const int source = listOptionIndex(fieldValue(state.distr, kXListLabel));
  const int target = listOptionIndex(fieldValue(state.distr, kSaveToLabel));
  if (source < 0 || target < 0) {
    state.errorMessage = messageText(MessageId::listChoiceInvalid);
    return;
  }
  // The target may be the same list as the source, since nothing is written until all calls have
  // succeeded. An empty source gives an empty target.
  const std::vector<double> xs = state.dataLists[static_cast<std::size_t>(source)];
  std::vector<double> results;
  for (double x : xs) {
    // The list's value goes last, behind the fixed arguments.
    const std::optional<double> value =
        evaluateCall(context, concat({*prefix, u",", distrArgumentText(x)}));
    // Leaving here discards the results so far, and the target list is not written.
    if (!value) return;
    results.push_back(*value);
  }
  openEditorOn(state, target, std::move(results));
}

void calculateAll(KeyContext& context) {
  CalculatorState& state = context.state;
  const std::optional<double> n = evaluateField(context, fieldValue(state.distr, kTrialsLabel));
  if (!n) return;
  const std::optional<double> p = evaluateField(context, fieldValue(state.distr, kSuccessLabel));
  if (!p) return;
  const int target = listOptionIndex(fieldValue(state.distr, kSaveToLabel));
  if (target < 0) {
    state.errorMessage = messageText(MessageId::listChoiceInvalid);
    return;
  }
  // Written as a negated condition so that NaN, which fails every comparison, is refused too. It
  // must come before the cast to int below.
  if (!(*n >= 0 && *n <= kMostTrials && std::trunc(*n) == *n)) {
    state.errorMessage = messageText(MessageId::allTrialsOutOfRange);
    return;
  }
  // With n = 2 and p = 0.5 the prefix is "2.0,0.5,", and the calls end in 0, 1 and 2, giving three
  // results. The count is written as a plain whole number, without the ".0" that n gets.
  const std::u16string prefix = concat({distrArgumentText(*n), u",", distrArgumentText(*p), u","});
  std::vector<double> results;
  for (int x = 0; x <= static_cast<int>(*n); ++x) {
    const std::string count = std::to_string(x);
    const std::optional<double> value =
        evaluateCall(context, concat({prefix, std::u16string(count.begin(), count.end())}));
    if (!value) return;
    results.push_back(*value);
  }
  openEditorOn(state, target, std::move(results));
}

}  // namespace

std::u16string distrArgumentText(double x) {
  const std::string text = shortestNumberText(x);
  std::u16string out(text.begin(), text.end());
  // A finite number written without point or exponent gets ".0", so "3" becomes "3.0" while "0.5"
  // stays; infinities and NaN keep their text.
  const bool whole = std::isfinite(x) && out.find_first_of(u".e") == std::u16string::npos;
  if (whole) out += u".0";
  return out;
}

void calculateDistr(KeyContext& context) {
  const std::u16string_view mode = context.state.distr.mode;
  if (mode == u"LIST") {
    calculateList(context);
  } else if (mode == u"ALL") {
    calculateAll(context);
  } else {
    // Any mode other than LIST and ALL, an empty one included, calculates a single value.
    calculateSingle(context);
  }
}

}  // namespace numeryx

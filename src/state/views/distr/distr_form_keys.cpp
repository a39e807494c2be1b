/*
 * Turns key names into changes of the distribution flow held in state.distr, first on the mode
 * choice, then on the form. Choosing a mode builds the form's fields; typed text collects in
 * distr.edit and becomes the selected field's value when the user steps on or confirms. Both moves
 * commit first and stay put when the text has no value. Confirming the last editable field hands
 * over to calculateDistr.
 */
#include "state/views/distr/distr_form_keys.h"

#include <algorithm>
#include <span>
#include <string>

#include "state/controller/evaluation_service.h"
#include "state/controller/refused_key.h"
#include "state/controller/view_line_keys.h"
#include "state/format/shown_value_input.h"
#include "state/views/distr/distr_calc.h"
#include "state/views/distr/distr_forms.h"
#include "state/views/stat/stat_menu.h"

namespace numeryx {
namespace {

// One page of the form, so that "up" and "down" turn the page.
constexpr int kFieldStep = 3;

// In C++ the % of a negative number is not positive, so count is added before the second %: with
// count 3, -1 becomes 2 and 3 becomes 0. The count must not be zero.
int wrapped(int value, int count) { return ((value % count) + count) % count; }

bool isEditable(const DistrField& field) { return !field.readOnly; }

int fieldCount(const DistrState& distr) { return static_cast<int>(distr.fields.size()); }

// Indexes without a check: the form must have fields and fieldIndex must lie within them, which
// handleDistrFormKey ensures before it edits or moves.
DistrField& selectedField(DistrState& distr) {
  return distr.fields[static_cast<std::size_t>(distr.fieldIndex)];
}

void toggleMinus(std::u16string& text) {
  if (text.starts_with(u'-')) {
    text.erase(0, 1);
  } else {
    text.insert(0, 1, u'-');
  }
}

// Typed text is evaluated when the field is committed, and the field holds its value written
// whole, so that the form shows the number it computes with. A lone minus confirmed without
// digits changes the sign of the value. False, the text kept and the error screen set, when the
// text has no value.
bool commitField(KeyContext& context) {
  DistrState& distr = context.state.distr;
  if (distr.edit.empty()) return true;
  DistrField& field = selectedField(distr);
  if (field.type != DistrFieldType::numeric || field.readOnly) {
    // Text cannot become the value of a list or a read-only line, so it is dropped and the move
    // goes on.
    distr.edit.clear();
    return true;
  }
  if (distr.edit.text == u"-") {
    // An empty value stays empty, as a minus alone would leave the field without a number.
    if (!field.value.empty()) toggleMinus(field.value);
    distr.edit.clear();
    return true;
  }
  const std::optional<double> value = evaluateDecimalValue(context, distr.edit.text);
  if (!value) return false;
  field.value = valueAsInput({*value, 0}, NumberBase::dec);
  distr.edit.clear();
  return true;
}

// The nearest editable field from `start` towards `direction`; `start` itself when there is
// none.
int nearestEditable(const DistrState& distr, int start, int direction) {
  // A direction of 0 would loop forever on a read-only field; step passes -1 or 1.
  for (int i = start; i >= 0 && i < fieldCount(distr); i += direction) {
    if (isEditable(distr.fields[static_cast<std::size_t>(i)])) return i;
  }
  return start;
}

void step(KeyContext& context, int direction) {
  DistrState& distr = context.state.distr;
  if (!commitField(context)) return;
  // The target is clamped before the search: with four fields, down from field 1 aims at 4 and
  // lands on 3, up from field 1 aims at -2 and lands on 0.
  const int start = std::clamp(distr.fieldIndex + direction * kFieldStep, 0, fieldCount(distr) - 1);
  distr.fieldIndex = nearestEditable(distr, start, direction);
}

void confirm(KeyContext& context) {
  DistrState& distr = context.state.distr;
  if (!commitField(context)) return;
  // In an ALL form enter on field 1 goes straight to field 3, past the caption at 2.
  for (int i = distr.fieldIndex + 1; i < fieldCount(distr); ++i) {
    if (isEditable(distr.fields[static_cast<std::size_t>(i)])) {
      distr.fieldIndex = i;
      return;
    }
  }
  calculateDistr(context);
}

// One press undoes one stage: the typed text, then the committed value, and with both empty it
// leaves the form.
void clear(CalculatorState& state) {
  DistrState& distr = state.distr;
  DistrField& field = selectedField(distr);
  if (!distr.edit.empty()) {
    distr.edit.clear();
  } else if (!field.value.empty()) {
    field.value.clear();
  } else {
    state.view = CalcView::main;
  }
}

void cycleList(DistrState& distr, int direction) {
  DistrField& field = selectedField(distr);
  field.value = direction < 0 ? previousListOption(field.value) : nextListOption(field.value);
}

// The keys that leave the distribution screens alike; true when `key` was one of them.
bool leaveKey(CalculatorState& state, std::u16string_view key) {
  if (key == u"statdistr") {
    openStatMenu(state);
  } else if (key == u"quit" || key == u"on") {
    state.view = CalcView::main;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void handleDistrModeSelectKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  DistrState& distr = state.distr;
  const std::span<const std::u16string_view> modes = offeredDistrModes(distr.kind);
  // Without modes the function must return here, or wrapped would divide by zero.
  if (leaveKey(state, key) || modes.empty()) return;
  const int count = static_cast<int>(modes.size());
  if (key == u"left" || key == u"right") {
    distr.modeIndex = wrapped(distr.modeIndex + (key == u"left" ? -1 : 1), count);
  } else if (key == u"enter" || key == u"down") {
    distr.mode = modes[static_cast<std::size_t>(wrapped(distr.modeIndex, count))];
    // The form starts from its defaults, so values entered under another mode are not carried
    // over.
    distr.fields = defaultDistrFields(distr.kind, distr.mode);
    distr.fieldIndex = 0;
    distr.edit.clear();
    state.view = CalcView::distrForm;
  } else if (key == u"clear") {
    state.view = CalcView::main;
  }
  return;
}

void handleDistrFormKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  DistrState& distr = state.distr;
  if (leaveKey(state, key)) return;
  if (distr.fields.empty()) {
    state.view = CalcView::main;
    return;
  }
  distr.fieldIndex = std::clamp(distr.fieldIndex, 0, fieldCount(distr) - 1);
  const bool listField = selectedField(distr).type == DistrFieldType::list;
  if (key == u"enter") {
    confirm(context);
  } else if (key == u"clear") {
    clear(state);
  } else if (listField && (key == u"left" || key == u"right")) {
    cycleList(distr, key == u"left" ? -1 : 1);
  } else if (key == u"delete" && distr.edit.empty()) {
    // While text is being typed, delete on a numeric field goes to the line editor below instead.
    selectedField(distr).value.clear();
  } else if (const EditorKeyResult typed =
                 listField ? EditorKeyResult::notEditing : editViewLine(context, key);
             typed == EditorKeyResult::stacked || (listField && (key == u"up" || key == u"down"))) {
    // A list field never reaches the line editor, so it steps on up and down directly; a numeric
    // field steps when the editor answers stacked.
    step(context, key == u"up" ? -1 : 1);
  } else if (typed == EditorKeyResult::notEditing) {
    refuseKey(state);
  }
}

}  // namespace numeryx

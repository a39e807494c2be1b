#include "state/views/distr/distr_form_keys.h"

#include <algorithm>
#include <span>
#include <string>

#include "state/views/distr/distr_calc.h"
#include "state/views/distr/distr_forms.h"
#include "state/views/stat/stat_menu.h"

namespace numeryx {
namespace {

// One page of the form, so that "up" and "down" turn the page.
constexpr int kFieldStep = 3;

int wrapped(int value, int count) { return ((value % count) + count) % count; }

bool isEditable(const DistrField& field) { return !field.readOnly; }

bool isTypedKey(std::u16string_view key) {
  return key.size() == 1 && ((key[0] >= u'0' && key[0] <= u'9') || key[0] == u'.');
}

int fieldCount(const DistrState& distr) { return static_cast<int>(distr.fields.size()); }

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

// Typed text becomes the field's value as it stands; it is read only by the computation. A
// lone minus confirmed without digits changes the sign of the value.
void commitBuffer(DistrState& distr) {
  if (distr.editBuffer.empty()) return;
  DistrField& field = selectedField(distr);
  if (field.type == DistrFieldType::numeric && !field.readOnly) {
    if (distr.editBuffer == u"-" && !field.value.empty()) {
      toggleMinus(field.value);
    } else {
      field.value = distr.editBuffer;
    }
  }
  distr.editBuffer.clear();
}

// The nearest editable field from `start` towards `direction`; `start` itself when there is
// none.
int nearestEditable(const DistrState& distr, int start, int direction) {
  for (int i = start; i >= 0 && i < fieldCount(distr); i += direction) {
    if (isEditable(distr.fields[static_cast<std::size_t>(i)])) return i;
  }
  return start;
}

void step(DistrState& distr, int direction) {
  commitBuffer(distr);
  const int start = std::clamp(distr.fieldIndex + direction * kFieldStep, 0, fieldCount(distr) - 1);
  distr.fieldIndex = nearestEditable(distr, start, direction);
}

void confirm(KeyContext& context) {
  DistrState& distr = context.state.distr;
  commitBuffer(distr);
  for (int i = distr.fieldIndex + 1; i < fieldCount(distr); ++i) {
    if (isEditable(distr.fields[static_cast<std::size_t>(i)])) {
      distr.fieldIndex = i;
      return;
    }
  }
  calculateDistr(context);
}

// (-) before any digit starts a negative number, as on the main line: (-) 1.96 types -1.96
// whatever the field held before.
void negate(DistrState& distr) { toggleMinus(distr.editBuffer); }

void clear(CalculatorState& state) {
  DistrState& distr = state.distr;
  DistrField& field = selectedField(distr);
  if (!distr.editBuffer.empty()) {
    distr.editBuffer.clear();
  } else if (!field.value.empty()) {
    field.value.clear();
  } else {
    state.view = CalcView::main;
  }
}

void erase(DistrState& distr) {
  if (distr.editBuffer.empty()) {
    selectedField(distr).value.clear();
  } else {
    distr.editBuffer.pop_back();
  }
}

void cycleList(DistrState& distr, int direction) {
  DistrField& field = selectedField(distr);
  if (field.type == DistrFieldType::list) {
    field.value = direction < 0 ? previousListOption(field.value) : nextListOption(field.value);
  } else if (direction < 0) {
    distr.editBuffer.clear();
  }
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
  if (leaveKey(state, key) || modes.empty()) return;
  const int count = static_cast<int>(modes.size());
  if (key == u"left" || key == u"right") {
    distr.modeIndex = wrapped(distr.modeIndex + (key == u"left" ? -1 : 1), count);
  } else if (key == u"enter" || key == u"down") {
    distr.mode = modes[static_cast<std::size_t>(wrapped(distr.modeIndex, count))];
    distr.fields = defaultDistrFields(distr.kind, distr.mode);
    distr.fieldIndex = 0;
    distr.editBuffer.clear();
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
  if (key == u"enter") {
    confirm(context);
  } else if (key == u"up" || key == u"down") {
    step(distr, key == u"up" ? -1 : 1);
  } else if (key == u"left" || key == u"right") {
    cycleList(distr, key == u"left" ? -1 : 1);
  } else if (key == u"delete") {
    erase(distr);
  } else if (key == u"clear") {
    clear(state);
  } else if (key == u"neg") {
    negate(distr);
  } else if (key == u"EE") {
    distr.editBuffer += u'E';
  } else if (isTypedKey(key)) {
    distr.editBuffer += key;
  }
  return;
}

}  // namespace numeryx

#include "state/views/data/data_editor_keys.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/messages/message_catalog.h"
#include "state/format/number_format.h"
#include "state/views/stat/stat_menu.h"

namespace numeryx {
namespace {

std::vector<double>& currentList(CalculatorState& state) {
  return state.dataLists[static_cast<std::size_t>(state.dataEditor.list)];
}

int currentLength(CalculatorState& state) { return static_cast<int>(currentList(state).size()); }

void loadBufferFromCell(CalculatorState& state) {
  DataEditorState& editor = state.dataEditor;
  const std::vector<double>& list = currentList(state);
  if (editor.row < static_cast<int>(list.size())) {
    editor.buffer = formatNumber(list[static_cast<std::size_t>(editor.row)],
                                 FormatOptions{state.modes.notationMode, state.modes.fixDigits});
    editor.bufferLoaded = true;
  } else {
    editor.buffer.clear();
    editor.bufferLoaded = false;
  }
}

void ensureBufferFresh(DataEditorState& editor) {
  if (!editor.bufferLoaded) return;
  editor.buffer.clear();
  editor.bufferLoaded = false;
}

void moveTo(CalculatorState& state, int list, int row) {
  state.dataEditor.list = std::clamp(list, 0, 2);
  state.dataEditor.row = std::clamp(row, 0, currentLength(state));
  loadBufferFromCell(state);
}

// An untouched cell is not read back from its shown text, so a value shown rounded keeps
// every digit.
void commitCell(CalculatorState& state) {
  DataEditorState& editor = state.dataEditor;
  if (editor.bufferLoaded || editor.buffer.empty()) {
    moveTo(state, editor.list, editor.row + 1);
    return;
  }
  if (enterDataValue(state, editor.buffer)) return;
  editor.buffer.clear();
  editor.bufferLoaded = false;
}

void clearKey(CalculatorState& state) {
  DataEditorState& editor = state.dataEditor;
  if (!editor.buffer.empty()) {
    editor.buffer.clear();
    editor.bufferLoaded = false;
    return;
  }
  std::vector<double>& list = currentList(state);
  if (editor.row < static_cast<int>(list.size())) list.erase(list.begin() + editor.row);
}

bool isDigitOrPoint(std::u16string_view key) {
  return key.size() == 1 && ((key[0] >= u'0' && key[0] <= u'9') || key[0] == u'.');
}

}  // namespace

std::optional<double> parseDataNumber(std::u16string_view text) {
  std::string ascii;
  bool digit = false;
  bool point = false;
  std::size_t exponentAt = std::u16string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool afterExponent = exponentAt != std::u16string_view::npos;
    if (c >= u'0' && c <= u'9') {
      digit = true;
    } else if (c == u'.' && !point && !afterExponent) {
      point = true;
    } else if (c == u'E' && digit && !afterExponent) {
      exponentAt = i;
    } else if (!(c == u'-' && (i == 0 || (afterExponent && i == exponentAt + 1)))) {
      return std::nullopt;
    }
    ascii.push_back(static_cast<char>(c));
  }
  // The exponent mark needs its digits: "2E" and "2E-" are no numbers.
  if (!digit || ascii.back() == 'E' || ascii.back() == '-') return std::nullopt;
  double value = 0;
  const char* first = ascii.data();
  if (*first == '-') ++first;
  const auto [end, error] = std::from_chars(first, ascii.data() + ascii.size(), value);
  if (error != std::errc{} || end != ascii.data() + ascii.size()) return std::nullopt;
  return ascii.front() == '-' ? -value : value;
}

void openDataEditor(CalculatorState& state) {
  state.view = CalcView::dataEditor;
  moveTo(state, state.dataEditor.list, state.dataEditor.row);
}

bool enterDataValue(CalculatorState& state, std::u16string_view text) {
  const std::optional<double> value = parseDataNumber(text);
  if (!value) {
    state.errorMessage = messageText(MessageId::invalidNumber);
    return false;
  }
  std::vector<double>& list = currentList(state);
  const int row = state.dataEditor.row;
  if (row < static_cast<int>(list.size())) {
    list[static_cast<std::size_t>(row)] = *value;
  } else if (static_cast<int>(list.size()) >= kDataListLimit) {
    state.errorMessage = messageText(MessageId::listFull);
    return false;
  } else {
    list.push_back(*value);
  }
  moveTo(state, state.dataEditor.list, row + 1);
  return true;
}

void handleDataEditorKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  DataEditorState& editor = state.dataEditor;
  if (isDigitOrPoint(key)) {
    ensureBufferFresh(editor);
    editor.buffer.push_back(key[0]);
  } else if (key == u"EE") {
    ensureBufferFresh(editor);
    if (!editor.buffer.empty() && editor.buffer.back() != u'-' &&
        editor.buffer.find(u'E') == std::u16string::npos) {
      editor.buffer.push_back(u'E');
    }
  } else if (key == u"-" || key == u"neg") {
    if (editor.buffer.empty() || editor.bufferLoaded) {
      editor.buffer.assign(1, u'-');
      editor.bufferLoaded = false;
    } else if (editor.buffer.back() == u'E') {
      editor.buffer.push_back(u'-');
    }
  } else if (key == u"delete") {
    ensureBufferFresh(editor);
    if (!editor.buffer.empty()) editor.buffer.pop_back();
  } else if (key == u"clear") {
    clearKey(state);
  } else if (key == u"enter") {
    commitCell(state);
  } else if (key == u"up" || key == u"down") {
    moveTo(state, editor.list, editor.row + (key == u"up" ? -1 : 1));
  } else if (key == u"left" || key == u"right") {
    moveTo(state, editor.list + (key == u"left" ? -1 : 1), editor.row);
  } else if (key == u"home" || key == u"end") {
    moveTo(state, editor.list, key == u"home" ? 0 : currentLength(state));
  } else if (key == u"on" || key == u"quit") {
    state.view = CalcView::main;
  } else if (key == u"statdistr") {
    openStatMenu(state);
  }
  return;
}

}  // namespace numeryx

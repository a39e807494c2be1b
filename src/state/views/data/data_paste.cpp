#include "state/views/data/data_paste.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/messages/message_catalog.h"
#include "state/views/data/data_editor_keys.h"

namespace numeryx {
namespace {

bool isSeparator(char16_t c) {
  return c == u'\n' || c == u'\r' || c == u'\t' || c == u' ' || c == u';';
}

// "3,25" is 3.25; a text with both marks ("1,234.5") is left as it is and so is no number.
std::u16string withDecimalPoint(std::u16string word) {
  if (std::ranges::count(word, u',') == 1 && word.find(u'.') == std::u16string::npos) {
    std::ranges::replace(word, u',', u'.');
  }
  return word;
}

std::vector<std::u16string> words(std::u16string_view text) {
  std::vector<std::u16string> found;
  std::u16string word;
  for (char16_t c : text) {
    if (!isSeparator(c)) {
      word.push_back(c);
    } else if (!word.empty()) {
      found.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) found.push_back(std::move(word));
  return found;
}

}  // namespace

void pasteDataColumn(CalculatorState& state, std::u16string_view text) {
  DataEditorState& editor = state.dataEditor;
  std::vector<double>& list = state.dataLists[static_cast<std::size_t>(editor.list)];
  for (const std::u16string& word : words(text)) {
    const std::optional<double> value = parseDataNumber(withDecimalPoint(word));
    if (!value) {
      state.errorMessage = messageText(MessageId::invalidNumber);
      break;
    }
    if (static_cast<int>(list.size()) >= kDataListLimit) {
      state.errorMessage = messageText(MessageId::listFull);
      break;
    }
    list.insert(list.begin() + editor.row, *value);
    ++editor.row;
  }
  openDataEditor(state);
}

}  // namespace numeryx

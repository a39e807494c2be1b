#include "state/views/data/data_paste.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/messages/message_catalog.h"
#include "state/views/data/data_editor_keys.h"
#include "state/views/data/typed_number.h"

namespace numeryx {
namespace {

bool isSeparator(char16_t c) {
  return c == u'\n' || c == u'\r' || c == u'\t' || c == u' ' || c == u';';
}

// A number as spreadsheets and text files write it, in the form typed into the editor: "3,25" is
// 3.25 (a text with both marks, "1,234.5", is left as it is and so is no number), 1e-8 and 1E+8
// are 1E-8 and 1E8, and a leading "+" is dropped. A sign stays single: "+-1" and "1e+-8" are no
// numbers.
std::u16string inTypedForm(std::u16string word) {
  if (std::ranges::count(word, u',') == 1 && word.find(u'.') == std::u16string::npos) {
    std::ranges::replace(word, u',', u'.');
  }
  std::ranges::replace(word, u'e', u'E');
  const auto unsignedAfter = [&word](std::size_t at) {
    return at + 1 < word.size() && word[at + 1] != u'+' && word[at + 1] != u'-';
  };
  if (word.starts_with(u'+') && unsignedAfter(0)) word.erase(0, 1);
  const std::size_t exponent = word.find(u"E+");
  if (exponent != std::u16string::npos && unsignedAfter(exponent + 1)) word.erase(exponent + 1, 1);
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
    const std::optional<double> value = parseTypedNumber(inTypedForm(word));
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

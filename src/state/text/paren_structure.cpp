/*
 * Pairs the parentheses with a stack, then groups the commas by their "(" in a counting sort, so
 * that the commas of each "(" form one slice in text order.
 */
#include "state/text/paren_structure.h"

namespace numeryx {

ParenStructure::ParenStructure(std::u16string_view text)
    : close_(text.size(), -1), commaStart_(text.size() + 1, 0) {
  const int size = static_cast<int>(text.size());
  std::vector<int> owner(text.size(), -1);  // for each comma, the "(" it belongs to
  std::vector<int> open;
  for (int i = 0; i < size; ++i) {
    const char16_t c = text[i];
    if (c == u'(') {
      open.push_back(i);
    } else if (c == u')' && !open.empty()) {
      close_[open.back()] = i;
      open.pop_back();
    } else if (c == u',' && !open.empty()) {
      owner[i] = open.back();
      // Counted one place further on, so that the running sums below give each slice's start.
      ++commaStart_[open.back() + 1];
    }
  }
  for (int i = 0; i < size; ++i) commaStart_[i + 1] += commaStart_[i];
  commas_.resize(commaStart_[size]);
  std::vector<int> filled(commaStart_.begin(), commaStart_.end() - 1);
  for (int i = 0; i < size; ++i) {
    if (owner[i] >= 0) commas_[filled[owner[i]]++] = i;
  }
}

}  // namespace numeryx

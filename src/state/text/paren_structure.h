#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace numeryx {

// For every "(" of a text: its closing ")" and the commas at its own depth. Built in one pass;
// "(" and ")" of any role count alike and a ")" without an opening is ignored, which gives the
// same pairs as scanning forward from each "(" with a depth counter.
class ParenStructure {
 public:
  explicit ParenStructure(std::u16string_view text);

  // -1 when the parenthesis is not closed.
  int closeOf(int open) const { return close_[open]; }
  std::span<const int> commasOf(int open) const {
    return std::span<const int>(commas_).subspan(commaStart_[open],
                                                 commaStart_[open + 1] - commaStart_[open]);
  }
  int firstCommaOf(int open) const { return commaAt(open, 0); }
  int secondCommaOf(int open) const { return commaAt(open, 1); }

 private:
  int commaAt(int open, std::size_t index) const {
    const auto commas = commasOf(open);
    return index < commas.size() ? commas[index] : -1;
  }

  std::vector<int> close_;
  std::vector<int> commaStart_;  // commas of "(" i are commas_[commaStart_[i], commaStart_[i+1])
  std::vector<int> commas_;
};

}  // namespace numeryx

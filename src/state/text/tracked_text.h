#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numeryx {

// A text built from left to right that knows, for each ")" it holds, the "(" it closes, so that
// a scanner can step back over a parenthesised operand in constant time. Cutting the text back
// is only allowed to the start of a balanced tail (a group, a name or a number and blanks).
class TrackedText {
 public:
  void append(char16_t c);
  void append(std::u16string_view text);
  void cutTo(int length);

  const std::u16string& text() const { return text_; }
  int size() const { return static_cast<int>(text_.size()); }
  // The "(" that the ")" at `close` closes, or -1.
  int openOf(int close) const { return openOf_[close]; }

 private:
  std::u16string text_;
  std::vector<int> openOf_;
  std::vector<int> open_;
};

}  // namespace numeryx

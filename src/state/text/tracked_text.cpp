/*
 * Keeps a stack of the "(" still open while the text grows, so that a ")" records its partner as
 * it is appended; an unmatched one records -1.
 */
#include "state/text/tracked_text.h"

namespace numeryx {

void TrackedText::append(char16_t c) {
  int open = -1;
  if (c == u'(') {
    open_.push_back(size());
  } else if (c == u')' && !open_.empty()) {
    open = open_.back();
    open_.pop_back();
  }
  text_ += c;
  openOf_.push_back(open);
}

void TrackedText::append(std::u16string_view text) {
  for (char16_t c : text) append(c);
}

void TrackedText::cutTo(int length) {
  if (length >= size()) return;
  text_.resize(length);
  // Openings are dropped from the stack but never put back, which is why the tail cut off must be
  // balanced.
  openOf_.resize(length);
  while (!open_.empty() && open_.back() >= length) open_.pop_back();
}

}  // namespace numeryx

/*
 * Applies edits to a text and cursor owned by the caller, each one ending in setCursor so that the
 * cursor stays between 0 and the text's size.
 */
#include "state/text/edit_line.h"

#include <algorithm>

namespace numeryx {

void EditLine::insert(std::u16string_view piece, bool overwrite) {
  replaceAtCursor(overwrite && piece.size() == 1 && !atEnd() ? 1 : 0, piece);
}

void EditLine::replaceAtCursor(int count, std::u16string_view piece) {
  const int at = cursor_;
  replace(at, count, piece);
  setCursor(at + static_cast<int>(piece.size()));
}

void EditLine::replace(int from, int count, std::u16string_view piece) {
  text_.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(count), piece);
  setCursor(cursor_);
}

void EditLine::eraseBeforeCursor() {
  if (cursor_ <= 0) return;
  const int at = cursor_ - 1;
  replace(at, 1, u"");
  // Away from the end, replace leaves the index unchanged, so the step back is needed: "abc" with
  // cursor 2 becomes "ac" with cursor 1.
  setCursor(at);
}

void EditLine::setCursor(int position) { cursor_ = std::clamp(position, 0, size()); }

}  // namespace numeryx

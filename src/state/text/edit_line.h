#pragma once

#include <string>
#include <string_view>

namespace numeryx {

// A text with a cursor and the edits that every edit buffer shares (the input line, the
// editors of the operation and the functions, the evaluator, the data and form buffers). It
// edits a text and a cursor kept elsewhere, so that each buffer keeps its own fields. The
// cursor counts UTF-16 code units and is kept within the text.
class EditLine {
 public:
  EditLine(std::u16string& text, int& cursor) : text_(text), cursor_(cursor) {}

  const std::u16string& text() const { return text_; }
  int cursor() const { return cursor_; }
  int size() const { return static_cast<int>(text_.size()); }
  bool atEnd() const { return cursor_ >= size(); }
  // The character under the cursor; none at the end.
  char16_t underCursor() const { return atEnd() ? u'\0' : text_[cursorIndex()]; }

  // Writes `piece` at the cursor and puts the cursor behind it. With `overwrite`, a single
  // character replaces the one under the cursor, if there is one.
  void insert(std::u16string_view piece, bool overwrite = false);
  // Writes `piece` over the `count` characters from the cursor and puts the cursor behind it.
  void replaceAtCursor(int count, std::u16string_view piece);
  // Replaces `count` characters from `from` by `piece`; the cursor keeps its index, limited to
  // the new text.
  void replace(int from, int count, std::u16string_view piece);
  // Removes the character before the cursor; nothing at the start.
  void eraseBeforeCursor();
  void moveCursor(int delta) { setCursor(cursor_ + delta); }
  void setCursor(int position);

 private:
  std::size_t cursorIndex() const { return static_cast<std::size_t>(cursor_); }

  std::u16string& text_;
  int& cursor_;
};

}  // namespace numeryx

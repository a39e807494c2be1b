#pragma once

#include <string>
#include <string_view>

#include "engine/complex.h"
#include "state/controller/controller_types.h"
#include "state/editor/editor_memory.h"
#include "state/format/modes.h"
#include "state/text/edit_line.h"

namespace numeryx {

// The one editor of every place that takes input: the main line, the function and evaluator
// editors, the operation editor and the value fields. It edits a text, a cursor and a memory
// kept by the place, with the templates and cursor rules of the main line.
struct LineEditor {
  std::u16string& text;
  int& cursor;
  EditorMemory& memory;
  bool& insertMode;  // false overwrites single characters
  DisplayMode layout = DisplayMode::folio;
  NumberBase base = NumberBase::dec;  // the syntax values are written in
  // An operator or postfix key without an operand before it takes "ans" (the main line).
  bool ansForMissingOperand = false;

  EditLine line() const { return {text, cursor}; }
  bool classic() const { return layout == DisplayMode::classic; }
};

// What every edit ends: the exponent-exit hint.
void beginEdit(LineEditor& editor);
// The insertion most keys use: typing on an empty slot replaces it; in overwrite mode one
// character replaces the one under the cursor unless that belongs to a template's structure;
// else the text is inserted. The cursor ends behind the text. A well-formed line stays well
// formed.
void insertText(LineEditor& editor, std::u16string_view text);
// The one way a value enters a line from elsewhere (recall menu, statistics, history): written
// by valueAsInput, so that the line reads back exactly this value whatever the display format
// and base. A value that is not finite inserts nothing.
void insertValue(LineEditor& editor, Complex value);
// Inserts `text` at the cursor, in place of an empty slot under it; the cursor stays.
void insertOrReplacePlaceholder(LineEditor& editor, std::u16string_view text);
// An arithmetic operator: where the editor takes ans for a missing operand, a blank line takes
// "ans" as its left operand.
void insertBinaryOp(LineEditor& editor, std::u16string_view op);
// "ans" when the cursor has no operand before it for a postfix key (square, power, !), where
// the editor takes ans for a missing operand.
void insertAnsIfNeeded(LineEditor& editor);
// The line is empty apart from white space.
bool isBlank(const LineEditor& editor);

}  // namespace numeryx

#include "state/editor/line_editor.h"

#include "state/editor/cursor_moves.h"
#include "state/format/shown_value_input.h"
#include "state/text/cursor_units.h"
#include "state/text/exponent_extent.h"
#include "state/text/input_text.h"
#include "state/text/template_parts.h"
#include "state/text/template_syntax.h"
#include "state/text/text_concat.h"
#include "state/text/white_space.h"

namespace numeryx {
namespace {

bool startsWithAt(std::u16string_view text, int at, std::u16string_view part) {
  return text.substr(static_cast<std::size_t>(at)).starts_with(part);
}

// The first character of a template's inline opening, or of a power: typing over it would
// turn the template into plain letters, so overwrite inserts in front of it instead.
bool startsTemplate(std::u16string_view text, int at) {
  for (std::u16string_view opening :
       {kFracOpening, kMfracOpening, kSqrtOpening, kNthRootOpening, kAbsOpening, kSumOpening,
        kProductOpening, kExpPower, kTenPower, std::u16string_view(&kPowerMark, 1)}) {
    if (startsWithAt(text, at, opening)) return true;
  }
  // A function's opening or a name is one piece: overwriting its first letter would leave
  // the rest as stray letters.
  const auto unit = unitAround(text, at + 1);
  return unit && unit->start == at;
}

// Overwrite never writes over a template's separators or the end of a part.
bool overwriteIsBlocked(const LineEditor& editor) {
  const std::u16string& input = editor.text;
  const int p = editor.cursor;
  if (const auto math = findEnclosingMathTemplate(input, p)) {
    const MathTemplateSlot* slot = math->slotAt(p);
    if (slot == nullptr || p == slot->end) return true;
  }
  if (const auto mixed = findEnclosingMfrac(input, p)) {
    if (p == mixed->comma1 || p == mixed->comma2 || p == mixed->end) return true;
  }
  if (const auto frac = findEnclosingFrac(input, p)) {
    if (p == frac->comma || p == frac->end) return true;
  }
  if (editor.layout == DisplayMode::folio) {
    const char16_t under = input[static_cast<std::size_t>(p)];
    if (under == u')' || under == u',' || under == kExponentEnd || startsTemplate(input, p)) {
      return true;
    }
  }
  return false;
}

// The empty slot of an exponent takes only what can begin an exponent; anything else goes
// behind it, so that the power keeps its slot.
bool onExponentSlotThatCannotTake(const LineEditor& editor, std::u16string_view text) {
  const std::u16string& input = editor.text;
  const int p = editor.cursor;
  if (editor.layout != DisplayMode::folio || p == 0 || input[p - 1] != kPowerMark ||
      p >= static_cast<int>(input.size()) || input[p] != kSlot) {
    return false;
  }
  const std::u16string probe = std::u16string(1, kPowerMark) + std::u16string(text);
  return exponentEnd(probe, 0) == 1;
}

}  // namespace

void beginEdit(LineEditor& editor) { editor.memory.exitedExp = false; }

namespace {

void writeText(LineEditor& editor, std::u16string_view text) {
  EditLine line = editor.line();
  if (onExponentSlotThatCannotTake(editor, text)) {
    line.setCursor(line.cursor() + 1);
    line.insert(text);
    return;
  }
  if (const int extent = templateExtentAt(editor.text, editor.cursor); extent > 0) {
    line.replaceAtCursor(extent, text);
    return;
  }
  line.insert(text, !editor.insertMode && !line.atEnd() && !overwriteIsBlocked(editor));
}

}  // namespace

void insertText(LineEditor& editor, std::u16string_view text) {
  beginEdit(editor);
  if (text == u")" && editor.layout == DisplayMode::folio) {
    const ClosingBracket closing = closingBracketAt(editor.text, editor.cursor);
    switch (closing.kind) {
      case ClosingBracket::leavesPart:
        editor.line().setCursor(closing.partEnd);
        moveCursor(editor, 1);
        return;
      case ClosingBracket::stepsOver:
        editor.line().moveCursor(1);
        return;
      case ClosingBracket::bracket:
        break;
    }
  }
  if (editor.layout != DisplayMode::folio || !isWellFormedLine(editor.text)) {
    writeText(editor, text);
    return;
  }
  // Typing never breaks a template or an exponent apart: what would overwrite a piece of the
  // structure is inserted, an opening inside a template's part gets its ")" at once, a ")" in
  // front of one steps over it, and a "," or ")" that would split a part or close a template
  // early is refused.
  const std::u16string before = editor.text;
  const int cursor = editor.cursor;
  const auto undo = [&] {
    editor.text = before;
    editor.cursor = cursor;
  };
  writeText(editor, text);
  if (isWellFormedLine(editor.text)) return;
  undo();
  EditLine line = editor.line();
  if (!editor.insertMode) {
    line.insert(text);
    if (isWellFormedLine(editor.text)) return;
    undo();
  }
  if (text.ends_with(u"(")) {
    const int at = line.cursor() + lengthOf(text);
    writeText(editor, concat({text, u")"}));
    line.setCursor(at);
  } else if (text == u")" && line.underCursor() == u')') {
    line.moveCursor(1);
  }
}

void insertValue(LineEditor& editor, Complex value) {
  const std::u16string text = valueAsInput(value, editor.base);
  if (!text.empty()) insertText(editor, text);
}

void insertOrReplacePlaceholder(LineEditor& editor, std::u16string_view text) {
  beginEdit(editor);
  EditLine line = editor.line();
  line.replace(line.cursor(), line.underCursor() == kSlot ? 1 : 0, text);
}

void insertBinaryOp(LineEditor& editor, std::u16string_view op) {
  if (editor.ansForMissingOperand && isBlank(editor)) insertText(editor, u"ans");
  insertText(editor, op);
}

void insertAnsIfNeeded(LineEditor& editor) {
  if (editor.ansForMissingOperand && needsAnsPrefix(editor.text, editor.cursor)) {
    insertText(editor, u"ans");
  }
}

bool isBlank(const LineEditor& editor) { return isBlankText(editor.text); }

}  // namespace numeryx

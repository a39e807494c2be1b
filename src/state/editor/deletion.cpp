#include "state/editor/deletion.h"

#include <optional>

#include "state/editor/line_editor.h"
#include "state/text/cursor_units.h"
#include "state/text/exponent_extent.h"
#include "state/text/input_text.h"
#include "state/text/template_parts.h"
#include "state/text/template_syntax.h"
#include "state/text/text_scan.h"

namespace numeryx {
namespace {

constexpr char16_t kConstantMark = u'\u200D';

// The start of a physical constant (its mark and name) that ends at the cursor.
std::optional<int> constantStartBeforeCursor(const LineEditor& editor) {
  const std::u16string_view text = editor.text;
  const int cursor = editor.cursor;
  if (cursor == 0) return std::nullopt;
  int i = cursor - 1;
  while (i >= 0 && (text_scan::isAsciiAlnum(text[i]) || text[i] == u'µ' || text[i] == u'ε')) --i;
  if (i >= 0 && text[i] == kConstantMark && cursor - i > 1) return i;
  return std::nullopt;
}

// The part of `parts` that starts at p.
const TemplateParts::Part* partStartingAt(const TemplateParts& parts, int p) {
  for (const auto& part : parts.parts) {
    if (part.start == p) return &part;
  }
  return nullptr;
}

// Removes [from, to) and puts the cursor there; a part or an exponent left empty gets its
// "▯" back, with the cursor on it.
void removeRange(LineEditor& editor, int from, int to) {
  EditLine line = editor.line();
  line.replace(from, to - from, u"");
  line.setCursor(from);
  if (editor.layout != DisplayMode::folio) return;
  const std::u16string_view text = editor.text;
  const auto exponent = innermostExponentAt(text, from);
  const bool emptyExponent = exponent && exponent->contentStart == from && exponent->end == from;
  const auto holder = templateHolding(text, from);
  const auto* part = holder ? partStartingAt(*holder, from) : nullptr;
  if (emptyExponent || (part != nullptr && part->end == from)) {
    line.replace(from, 0, kSlotText);
    line.setCursor(from);
  }
}

void removeTemplate(LineEditor& editor, const TemplateParts& parts) {
  removeRange(editor, parts.start, parts.end + 1);
}

// Removes the character (or constant, or name) before the cursor. Inside a template's part a
// "(" goes with its ")", and a ")" is stepped into, so that the part never loses or gains a
// closing.
void erasePlain(LineEditor& editor) {
  const std::u16string_view text = editor.text;
  const int cursor = editor.cursor;
  int from = cursor - 1;
  if (const auto start = constantStartBeforeCursor(editor)) {
    from = *start;
  } else if (const auto unit = unitEndingAt(text, cursor)) {
    from = unit->start;
  }
  const bool inPart = editor.layout == DisplayMode::folio &&
                      (templateHolding(text, cursor) || innermostBoxAt(text, cursor));
  if (text[cursor - 1] == kPowerMark) {
    // The exponent joins the base line, and its end mark goes with the "^".
    if (const int end = exponentEnd(text, cursor - 1);
        end < static_cast<int>(text.size()) && text[end] == kExponentEnd) {
      editor.line().replace(end, 1, u"");
    }
  } else if (inPart && text[cursor - 1] == u'(') {
    if (const int close = ParenStructure(text).closeOf(cursor - 1); close >= 0) {
      editor.line().replace(close, 1, u"");
    }
  } else if (inPart && text[cursor - 1] == u')' && cursor >= 2 && text[cursor - 2] != u'(') {
    // What stands before the ")" goes by the rules of its own kind: an exponent's end mark,
    // a template's edge.
    editor.line().setCursor(cursor - 1);
    deleteBeforeCursor(editor);
    return;
  } else if (inPart && text[cursor - 1] == u')') {
    from = cursor - 2;
  }
  removeRange(editor, from, cursor);
}

// Delete at a template's edge: just behind its ")", or at the start of one of its parts.
// An empty template goes whole; otherwise the cursor steps into the part before and takes its
// last character. True when the cursor was at such an edge.
bool deleteAtTemplateEdge(LineEditor& editor) {
  const std::u16string_view text = editor.text;
  const int cursor = editor.cursor;
  if (text[cursor - 1] == u')') {
    const auto parts = templateClosedAt(text, cursor - 1);
    if (!parts) return false;
    if (parts->allEmpty(text)) {
      removeTemplate(editor, *parts);
    } else {
      editor.line().setCursor(cursor - 1);
      deleteBeforeCursor(editor);
    }
    return true;
  }
  const auto parts = templateHolding(text, cursor);
  const auto* part = parts ? partStartingAt(*parts, cursor) : nullptr;
  if (part == nullptr) return false;
  if (parts->allEmpty(text)) {
    removeTemplate(editor, *parts);
    return true;
  }
  if (part == &parts->parts.front()) return true;
  const auto& previous = *(part - 1);
  if (isEmptyPart(text, previous.start, previous.end)) {
    editor.line().setCursor(previous.start);
  } else {
    editor.line().setCursor(previous.end);
    erasePlain(editor);
  }
  return true;
}

// Delete at an exponent box's edge: behind its end mark the box goes whole when it is empty,
// else the cursor steps into it and takes its last character; at the start of its content the
// box goes whole when empty, else its content joins the base line. True when the cursor was at
// such an edge.
bool deleteAtBoxEdge(LineEditor& editor) {
  const std::u16string_view text = editor.text;
  const int cursor = editor.cursor;
  const bool behind = text[cursor - 1] == kExponentEnd;
  int caret = cursor - kExponentBoxOpeningLength;
  if (behind) {
    const auto closed = innermostExponentAt(text, cursor - 1);
    caret = closed ? closed->caret : -1;
  }
  if (caret < 0 || !opensExponentBox(text, caret)) return false;
  const ExponentExtent box = exponentAt(text, caret);
  if (behind ? box.end != cursor - 1 : box.contentStart != cursor) return false;
  EditLine line = editor.line();
  if (isEmptyPart(text, box.contentStart, box.end)) {
    removeRange(editor, box.caret, box.closedIn(text) ? box.end + 1 : box.end);
  } else if (behind) {
    line.setCursor(box.end);
    deleteBeforeCursor(editor);
  } else {
    if (box.closedIn(text)) line.replace(box.end, 1, u"");
    line.replace(box.caret, kExponentBoxOpeningLength, u"");
    line.setCursor(box.caret);
  }
  return true;
}

}  // namespace

void deleteBeforeCursor(LineEditor& editor) {
  editor.memory.exitedExp = false;
  EditLine line = editor.line();
  const int cursor = line.cursor();
  if (cursor == 0) return;
  const bool folio = editor.layout == DisplayMode::folio;
  if (folio && deleteAtBoxEdge(editor)) return;
  const auto closed = innermostExponentAt(line.text(), cursor - 1);
  if (folio && closed && closed->end == cursor - 1 && closed->end - closed->contentStart == 1) {
    // A closed one-character exponent, as x² writes it, turns into an empty box.
    line.replace(closed->caret, cursor - closed->caret, kEmptyExponentBox);
    line.setCursor(closed->caret + kExponentBoxOpeningLength);
  } else if (line.text()[cursor - 1] == kExponentEnd) {
    // Back into the exponent, and its last character goes.
    line.replace(cursor - 1, 1, u"");
    line.setCursor(cursor - 1);
    deleteBeforeCursor(editor);
  } else if (folio && line.underCursor() == kSlot && line.text()[cursor - 1] == kPowerMark) {
    const int end = cursor + 1;
    const bool marked = end < line.size() && line.text()[end] == kExponentEnd;
    line.replace(cursor - 1, marked ? 3 : 2, u"");
    line.setCursor(cursor - 1);
  } else if (folio && deleteAtTemplateEdge(editor)) {
    return;
  } else {
    erasePlain(editor);
  }
}

}  // namespace numeryx

#include "state/editor/templates.h"

#include <algorithm>
#include <optional>
#include <string>

#include "state/editor/line_editor.h"
#include "state/text/exponent_extent.h"
#include "state/text/input_text.h"
#include "state/text/template_syntax.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

constexpr int kMaxNesting = 4;

bool onSlot(LineEditor& editor) { return editor.line().underCursor() == kSlot; }

bool templateLimitReached(const LineEditor& editor) {
  return !editor.classic() && currentMathTemplateDepth(editor.text, editor.cursor) >= kMaxNesting;
}

// The operand a fraction key takes: from the slot start to the cursor, but nothing when the
// text before the cursor ends in an operator, which needs its right operand first.
// Inside an exponent the operand stays within it.
int operandStart(std::u16string_view text, int cursor) {
  int start = currentSlotStart(text, cursor);
  if (const auto exponent = innermostExponentAt(text, cursor)) {
    start = std::max(start, exponent->contentStart);
  }
  // A ")" without its "(" ends what came before: the operand starts behind it.
  int depth = 0;
  for (int i = start; i < cursor; ++i) {
    if (text[i] == u'(') ++depth;
    if (text[i] == u')' && --depth < 0) {
      start = i + 1;
      depth = 0;
    }
  }
  if (start == cursor) return start;
  const char16_t last = text[static_cast<std::size_t>(cursor - 1)];
  return std::u16string_view(u"+-*/×÷^∠ ").find(last) == std::u16string_view::npos ? start : cursor;
}

// Writes `text` at the cursor, in place of an empty slot under it, and puts the cursor `caret`
// code units into it.
void writeTemplate(LineEditor& editor, std::u16string_view text, int caret) {
  const int at = editor.cursor;
  insertOrReplacePlaceholder(editor, text);
  editor.line().setCursor(at + caret);
}

// The fraction and the reciprocal share one shape. On an empty slot the fraction takes the
// slot's place; after an operand it takes the operand in (the reciprocal as its denominator);
// else it stands alone, the reciprocal one of ans. The cursor goes to the end of the part to
// fill next, which for an empty part is its slot.
void insertFractionTemplate(LineEditor& editor, bool reciprocal) {
  beginEdit(editor);
  const int cursor = editor.cursor;
  const bool slot = onSlot(editor);
  int from = cursor;
  std::optional<std::u16string> operand;
  if (const int start = operandStart(editor.text, cursor); !slot && start < cursor) {
    from = start;
    operand = editor.text.substr(start, cursor - start);
  }
  const std::u16string empty(kSlotText);
  const std::u16string numerator = reciprocal ? u"1" : operand.value_or(empty);
  const std::u16string denominator = reciprocal ? operand.value_or(slot ? empty : u"ans") : empty;
  const bool fillDenominator = reciprocal || operand.has_value();
  const bool denominatorFilled = reciprocal && (operand || !slot);
  const int caret = fillDenominator
                        ? lengthOf(numerator) + 1 + (denominatorFilled ? lengthOf(denominator) : 0)
                        : 0;
  EditLine line = editor.line();
  line.replace(from, slot ? 1 : cursor - from,
               concat({kFracOpening, numerator, u",", denominator, u")"}));
  line.setCursor(from + kFracOpeningLength + caret);
}

}  // namespace

void insertSquare(LineEditor& editor) {
  insertAnsIfNeeded(editor);
  insertText(editor, editor.classic() ? u"^2" : kClosedSquare);
}

void insertFraction(LineEditor& editor) {
  if (editor.classic()) {
    insertText(editor, u"/");
    return;
  }
  if (templateLimitReached(editor)) return;
  insertFractionTemplate(editor, false);
}

void insertReciprocal(LineEditor& editor) {
  if (editor.classic()) {
    insertAnsIfNeeded(editor);
    insertText(editor, u"^(-1)");
    return;
  }
  if (templateLimitReached(editor)) return;
  insertFractionTemplate(editor, true);
}

void insertMixedFraction(LineEditor& editor) {
  if (editor.classic()) {
    beginEdit(editor);
    editor.line().insert(u"⎵");
    return;
  }
  if (templateLimitReached(editor)) return;
  writeTemplate(editor, kEmptyMfrac, kMfracOpeningLength);
}

void insertSquareRoot(LineEditor& editor) {
  if (editor.classic()) {
    insertText(editor, kSqrtOpening);
    return;
  }
  if (templateLimitReached(editor)) return;
  writeTemplate(editor, kEmptySqrt, kSqrtOpeningLength);
}

void insertNthRoot(LineEditor& editor) {
  if (editor.classic()) {
    insertAnsIfNeeded(editor);
    insertText(editor, u"ˣ√");
    return;
  }
  if (templateLimitReached(editor)) return;
  writeTemplate(editor, kEmptyNthRoot, kNthRootOpeningLength);
}

void insertPower(LineEditor& editor) {
  if (editor.classic()) {
    insertAnsIfNeeded(editor);
    insertText(editor, std::u16string_view(&kPowerMark, 1));
    return;
  }
  if (currentPowerDepth(editor.text, editor.cursor) >= kMaxNesting) return;
  insertAnsIfNeeded(editor);
  beginEdit(editor);
  // On an empty slot the power goes behind it, so that the slot becomes its base.
  const int at = onSlot(editor) ? editor.cursor + 1 : editor.cursor;
  EditLine line = editor.line();
  line.replace(at, 0, kEmptyExponentBox);
  line.setCursor(at + kExponentBoxOpeningLength);
}

void insertMathTemplate(LineEditor& editor, char16_t symbol) {
  if (editor.classic()) {
    beginEdit(editor);
    editor.line().insert(symbol == kSumSymbol ? u"sum(" : u"prod(");
    return;
  }
  if (templateLimitReached(editor)) return;
  writeTemplate(editor, concat({std::u16string_view(&symbol, 1), u"(", kEmptyLoopParts}),
                kLoopLowerBoundOffset);
}

void insertAbs(LineEditor& editor) {
  if (editor.classic()) {
    insertText(editor, kAbsOpening);
    return;
  }
  beginEdit(editor);
  EditLine line = editor.line();
  const int at = line.cursor();
  line.replace(at, 0, kEmptyAbs);
  line.setCursor(at + kAbsOpeningLength);
}

}  // namespace numeryx

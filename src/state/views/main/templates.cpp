#include "state/views/main/templates.h"

#include <algorithm>
#include <optional>
#include <string>

#include "state/text/exponent_extent.h"
#include "state/text/input_text.h"
#include "state/text/template_syntax.h"
#include "state/text/text_concat.h"
#include "state/views/main/line_editing.h"

namespace numeryx {
namespace {

constexpr int kMaxNesting = 4;

bool isClassic(const CalculatorState& state) {
  return state.modes.displayMode == DisplayMode::classic;
}

bool onSlot(CalculatorState& state) { return inputLine(state).underCursor() == kSlot; }

bool templateLimitReached(const CalculatorState& state) {
  return !isClassic(state) && currentMathTemplateDepth(state.input, state.cursor) >= kMaxNesting;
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
void writeTemplate(CalculatorState& state, std::u16string_view text, int caret) {
  const int at = state.cursor;
  insertOrReplacePlaceholder(state, text);
  inputLine(state).setCursor(at + caret);
}

// The fraction and the reciprocal share one shape. On an empty slot the fraction takes the
// slot's place; after an operand it takes the operand in (the reciprocal as its denominator);
// else it stands alone, the reciprocal one of ans. The cursor goes to the end of the part to
// fill next, which for an empty part is its slot.
void insertFractionTemplate(CalculatorState& state, bool reciprocal) {
  beginEdit(state);
  const int cursor = state.cursor;
  const bool slot = onSlot(state);
  int from = cursor;
  std::optional<std::u16string> operand;
  if (const int start = operandStart(state.input, cursor); !slot && start < cursor) {
    from = start;
    operand = state.input.substr(start, cursor - start);
  }
  const std::u16string empty(kSlotText);
  const std::u16string numerator = reciprocal ? u"1" : operand.value_or(empty);
  const std::u16string denominator = reciprocal ? operand.value_or(slot ? empty : u"ans") : empty;
  const bool fillDenominator = reciprocal || operand.has_value();
  const bool denominatorFilled = reciprocal && (operand || !slot);
  const int caret = fillDenominator
                        ? lengthOf(numerator) + 1 + (denominatorFilled ? lengthOf(denominator) : 0)
                        : 0;
  EditLine line = inputLine(state);
  line.replace(from, slot ? 1 : cursor - from,
               concat({kFracOpening, numerator, u",", denominator, u")"}));
  line.setCursor(from + kFracOpeningLength + caret);
}

}  // namespace

void insertSquare(CalculatorState& state) {
  insertAnsIfNeeded(state);
  insertText(state, isClassic(state) ? u"^2" : kClosedSquare);
}

void insertFraction(CalculatorState& state) {
  if (isClassic(state)) {
    insertText(state, u"/");
    return;
  }
  if (templateLimitReached(state)) return;
  insertFractionTemplate(state, false);
}

void insertReciprocal(CalculatorState& state) {
  if (isClassic(state)) {
    insertAnsIfNeeded(state);
    insertText(state, u"^(-1)");
    return;
  }
  if (templateLimitReached(state)) return;
  insertFractionTemplate(state, true);
}

void insertMixedFraction(CalculatorState& state) {
  if (isClassic(state)) {
    beginEdit(state);
    inputLine(state).insert(u"⎵");
    return;
  }
  if (templateLimitReached(state)) return;
  writeTemplate(state, kEmptyMfrac, kMfracOpeningLength);
}

void insertSquareRoot(CalculatorState& state) {
  if (isClassic(state)) {
    insertText(state, kSqrtOpening);
    return;
  }
  if (templateLimitReached(state)) return;
  writeTemplate(state, kEmptySqrt, kSqrtOpeningLength);
}

void insertNthRoot(CalculatorState& state) {
  if (isClassic(state)) {
    insertAnsIfNeeded(state);
    insertText(state, u"ˣ√");
    return;
  }
  if (templateLimitReached(state)) return;
  writeTemplate(state, kEmptyNthRoot, kNthRootOpeningLength);
}

void insertPower(CalculatorState& state) {
  if (isClassic(state)) {
    insertAnsIfNeeded(state);
    insertText(state, std::u16string_view(&kPowerMark, 1));
    return;
  }
  if (currentPowerDepth(state.input, state.cursor) >= kMaxNesting) return;
  insertAnsIfNeeded(state);
  beginEdit(state);
  // On an empty slot the power goes behind it, so that the slot becomes its base.
  const int at = onSlot(state) ? state.cursor + 1 : state.cursor;
  EditLine line = inputLine(state);
  line.replace(at, 0, kEmptyExponentBox);
  line.setCursor(at + kExponentBoxOpeningLength);
}

void insertMathTemplate(CalculatorState& state, char16_t symbol) {
  if (isClassic(state)) {
    beginEdit(state);
    inputLine(state).insert(symbol == kSumSymbol ? u"sum(" : u"prod(");
    return;
  }
  if (templateLimitReached(state)) return;
  writeTemplate(state, concat({std::u16string_view(&symbol, 1), u"(", kEmptyLoopParts}),
                kLoopLowerBoundOffset);
}

void insertAbs(CalculatorState& state) {
  if (isClassic(state)) {
    insertText(state, kAbsOpening);
    return;
  }
  beginEdit(state);
  EditLine line = inputLine(state);
  const int at = line.cursor();
  line.replace(at, 0, kEmptyAbs);
  line.setCursor(at + kAbsOpeningLength);
}

}  // namespace numeryx

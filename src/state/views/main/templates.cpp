#include "state/views/main/templates.h"

#include <string>

#include "state/text/input_text.h"
#include "state/text/text_concat.h"
#include "state/views/main/line_editing.h"

namespace numeryx {
namespace {

constexpr char16_t kSlot = u'▯';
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
int operandStart(std::u16string_view text, int cursor) {
  const int start = currentSlotStart(text, cursor);
  if (start == cursor) return start;
  const char16_t last = text[static_cast<std::size_t>(cursor - 1)];
  return std::u16string_view(u"+-*/×÷^∠ ").find(last) == std::u16string_view::npos ? start : cursor;
}

}  // namespace

void insertSquare(CalculatorState& state) {
  insertAnsIfNeeded(state);
  insertText(state, u"^2");
}

void insertFraction(CalculatorState& state) {
  if (isClassic(state)) {
    insertText(state, u"/");
    return;
  }
  if (templateLimitReached(state)) return;
  beginEdit(state);
  EditLine line = inputLine(state);
  const int cursor = line.cursor();
  if (onSlot(state)) {
    line.replace(cursor, 1, u"frac(▯,▯)");
    line.setCursor(cursor + 5);
    return;
  }
  const int start = operandStart(state.input, cursor);
  if (start < cursor) {
    const std::u16string operand = state.input.substr(start, cursor - start);
    line.replace(start, cursor - start, concat({u"frac(", operand, u",▯)"}));
    line.setCursor(start + 5 + static_cast<int>(operand.size()) + 1);
  } else {
    line.replace(cursor, 0, u"frac(▯,▯)");
    line.setCursor(cursor + 5);
  }
}

void insertReciprocal(CalculatorState& state) {
  if (isClassic(state)) {
    insertAnsIfNeeded(state);
    insertText(state, u"^(-1)");
    return;
  }
  if (templateLimitReached(state)) return;
  beginEdit(state);
  EditLine line = inputLine(state);
  const int cursor = line.cursor();
  if (onSlot(state)) {
    line.replace(cursor, 1, u"frac(1,▯)");
    line.setCursor(cursor + 7);
    return;
  }
  const int start = operandStart(state.input, cursor);
  if (start < cursor) {
    const std::u16string operand = state.input.substr(start, cursor - start);
    line.replace(start, cursor - start, concat({u"frac(1,", operand, u")"}));
    line.setCursor(start + 7 + static_cast<int>(operand.size()));
  } else {
    line.replace(cursor, 0, u"frac(1,ans)");
    line.setCursor(cursor + 10);
  }
}

void insertMixedFraction(CalculatorState& state) {
  if (isClassic(state)) {
    beginEdit(state);
    inputLine(state).insert(u"⎵");
    return;
  }
  if (templateLimitReached(state)) return;
  insertOrReplacePlaceholder(state, u"mfrac(▯,▯,▯)");
  inputLine(state).moveCursor(6);
}

void insertSquareRoot(CalculatorState& state) {
  if (isClassic(state)) {
    insertText(state, u"√(");
    return;
  }
  if (templateLimitReached(state)) return;
  insertOrReplacePlaceholder(state, u"√(▯)");
  inputLine(state).moveCursor(2);
}

void insertNthRoot(CalculatorState& state) {
  if (isClassic(state)) {
    insertAnsIfNeeded(state);
    insertText(state, u"ˣ√");
    return;
  }
  if (templateLimitReached(state)) return;
  insertOrReplacePlaceholder(state, u"ⁿ√(▯,▯)");
  inputLine(state).moveCursor(3);
}

void insertPower(CalculatorState& state) {
  if (isClassic(state)) {
    insertAnsIfNeeded(state);
    insertText(state, u"^");
    return;
  }
  if (currentPowerDepth(state.input, state.cursor) >= kMaxNesting) return;
  insertAnsIfNeeded(state);
  beginEdit(state);
  // On an empty slot the power goes behind it, so that the slot becomes its base.
  const int at = onSlot(state) ? state.cursor + 1 : state.cursor;
  EditLine line = inputLine(state);
  line.replace(at, 0, u"^▯");
  line.setCursor(at + 1);
}

void insertMathTemplate(CalculatorState& state, char16_t symbol) {
  if (isClassic(state)) {
    const std::u16string_view call = symbol == u'Σ' ? u"sum(" : u"prod(";
    beginEdit(state);
    inputLine(state).insert(call);
    return;
  }
  if (templateLimitReached(state)) return;
  insertOrReplacePlaceholder(state, concat({std::u16string_view(&symbol, 1), u"(x=▯,▯,▯)"}));
  inputLine(state).moveCursor(4);
}

void insertAbs(CalculatorState& state) {
  if (isClassic(state)) {
    insertText(state, u"abs(");
    return;
  }
  beginEdit(state);
  EditLine line = inputLine(state);
  line.replace(line.cursor(), 0, u"abs(▯)");
  line.moveCursor(4);
}

}  // namespace numeryx

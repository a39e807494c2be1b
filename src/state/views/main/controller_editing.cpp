// The insertion operations of the input line: plain text, operators and the templates.
#include <algorithm>

#include "state/controller/calculator_controller.h"
#include "state/text/input_text.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

constexpr char16_t kSlot = u'▯';
constexpr int kMaxNesting = 4;

// at may equal the length, which leaves an empty rest, but must not exceed it, because substr
// throws then.
bool startsWithAt(std::u16string_view text, int at, std::u16string_view part) {
  return text.substr(static_cast<std::size_t>(at)).starts_with(part);
}

// The first character of a template's inline opening, or of a power: typing over it would
// turn the template into plain letters, so overwrite inserts in front of it instead.
bool startsTemplate(std::u16string_view text, int at) {
  for (std::u16string_view opening :
       {u"frac(", u"mfrac(", u"√(", u"ⁿ√(", u"abs(", u"Σ(", u"Π(", u"^"}) {
    if (startsWithAt(text, at, opening)) return true;
  }
  return false;
}

// The operand a fraction key takes: from the slot start to the cursor, but nothing when the
// text before the cursor ends in an operator, which needs its right operand first.
int operandStart(std::u16string_view text, int cursor) {
  const int start = currentSlotStart(text, cursor);
  // An empty slot has no operand, and returning here also keeps the next line from reading a
  // character in front of the slot.
  if (start == cursor) return start;
  const char16_t last = text[static_cast<std::size_t>(cursor - 1)];
  // The blank in the list covers " nCr " and " nPr ", which end in one. If the slot starts at 0,
  // "12" with cursor 2 gives 0, the whole number, while "12+" gives 3, no operand.
  return std::u16string_view(u"+-*/×÷^∠ ").find(last) == std::u16string_view::npos ? start : cursor;
}

}  // namespace

// Comes before a change to the line. A recallIndex left above zero would make enter insert a
// history result, and a kept lastRandInput would let enter on a blank line repeat the old random
// expression.
void CalculatorController::beginEdit() {
  state_.recallIndex = 0;
  state_.exitedExp = false;
  state_.lastRandInput.reset();
}

// Leaves the cursor alone, so each caller has to place it afterwards. A from beyond the end, or a
// negative one after the cast, makes replace throw; a count reaching past the end is cut off
// there.
void CalculatorController::replaceRange(int from, int count, std::u16string_view text) {
  state_.input.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(count), text);
}

// Tries three ways in order: replace a whole template that starts at the cursor, overwrite one
// character, or insert. Afterwards the cursor stands behind the new text in all three.
void CalculatorController::insert(std::u16string_view text) {
  beginEdit();
  const std::u16string& input = state_.input;
  const int size = static_cast<int>(input.size());
  const int length = static_cast<int>(text.size());
  int& cursor = state_.cursor;
  if (cursor < size) {
    // This applies in insert mode too, so a template under the cursor is replaced as a unit and
    // not broken up.
    if (const int extent = templateExtentAt(input, cursor); extent > 0) {
      replaceRange(cursor, extent, text);
      cursor += length;
      return;
    }
    // Only single characters overwrite. In overwrite mode with "12" and cursor 0, "7" gives "72",
    // but "sin(" gives "sin(12".
    if (!state_.insertMode && length == 1 && !overwriteIsBlocked()) {
      replaceRange(cursor, 1, text);
      cursor += 1;
      return;
    }
  }
  replaceRange(cursor, 0, text);
  cursor += length;
}

// Overwrite never writes over a template's separators or the end of a part.
bool CalculatorController::overwriteIsBlocked() const {
  // Reads the character under the cursor further down, so the cursor must be before the end of the
  // line; insert tests that first.
  const std::u16string& input = state_.input;
  const int p = state_.cursor;
  if (const auto math = findEnclosingMathTemplate(input, p)) {
    // The range includes s.end so that a cursor on the separator still finds its slot and is then
    // blocked by p == slot->end. A cursor in no slot at all is blocked too.
    const auto slot = std::ranges::find_if(
        math->slots, [p](const MathTemplateSlot& s) { return s.start <= p && p <= s.end; });
    if (slot == math->slots.end() || p == slot->end) return true;
  }
  if (const auto mixed = findEnclosingMfrac(input, p)) {
    if (p == mixed->comma1 || p == mixed->comma2 || p == mixed->end) return true;
  }
  if (const auto frac = findEnclosingFrac(input, p)) {
    if (p == frac->comma || p == frac->end) return true;
  }
  if (state_.modes.displayMode == DisplayMode::folio) {
    const char16_t under = input[static_cast<std::size_t>(p)];
    if (under == u')' || under == u',' || startsTemplate(input, p)) return true;
  }
  return false;
}

// The cursor stays at the start of the inserted text. Callers then add the length of the
// template's opening to reach its first slot, for example 6 for "mfrac(".
void CalculatorController::insertOrReplacePlaceholder(std::u16string_view text) {
  beginEdit();
  const int cursor = state_.cursor;
  const bool onSlot = cursor < static_cast<int>(state_.input.size()) &&
                      state_.input[static_cast<std::size_t>(cursor)] == kSlot;
  replaceRange(cursor, onSlot ? 1 : 0, text);
}

void CalculatorController::insertBinaryOp(std::u16string_view op) {
  if (inputIsBlank()) insert(u"ans");
  insert(op);
}

void CalculatorController::insertAnsIfNeeded() {
  if (needsAnsPrefix(state_.input, state_.cursor)) insert(u"ans");
}

void CalculatorController::insertSquare() {
  insertAnsIfNeeded();
  insert(u"^2");
}

// A template key does nothing once the cursor is four templates deep. Classic mode is exempt, as
// its keys insert plain text.
bool CalculatorController::templateLimitReached() const {
  return state_.modes.displayMode == DisplayMode::folio &&
         currentMathTemplateDepth(state_.input, state_.cursor) >= kMaxNesting;
}

void CalculatorController::insertFrac() {
  if (state_.modes.displayMode == DisplayMode::classic) {
    insert(u"/");
    return;
  }
  if (templateLimitReached()) return;
  beginEdit();
  const int cursor = state_.cursor;
  // An empty slot under the cursor is tested before the operand, so the new fraction fills that
  // slot instead of wrapping the text to its left.
  if (cursor < static_cast<int>(state_.input.size()) &&
      state_.input[static_cast<std::size_t>(cursor)] == kSlot) {
    replaceRange(cursor, 1, u"frac(▯,▯)");
    state_.cursor = cursor + 5;
    return;
  }
  const int start = operandStart(state_.input, cursor);
  if (start < cursor) {
    // The operand is copied out first because replaceRange then rewrites the stretch it came from.
    const std::u16string operand = state_.input.substr(start, cursor - start);
    replaceRange(start, cursor - start, concat({u"frac(", operand, u",▯)"}));
    // Lands on the empty denominator, past "frac(", the operand and the comma: "12" at start 0
    // becomes "frac(12,▯)" with the cursor at 0 + 5 + 2 + 1 = 8.
    state_.cursor = start + 5 + static_cast<int>(operand.size()) + 1;
  } else {
    replaceRange(cursor, 0, u"frac(▯,▯)");
    state_.cursor = cursor + 5;
  }
}

// Folio mode builds a fraction with numerator 1 from the slot, from the operand before the cursor
// or, lacking both, from "ans". Classic mode appends a power to what is already there.
void CalculatorController::insertReciprocal() {
  if (state_.modes.displayMode == DisplayMode::classic) {
    insertAnsIfNeeded();
    insert(u"^(-1)");
    return;
  }
  if (templateLimitReached()) return;
  beginEdit();
  const int cursor = state_.cursor;
  if (cursor < static_cast<int>(state_.input.size()) &&
      state_.input[static_cast<std::size_t>(cursor)] == kSlot) {
    replaceRange(cursor, 1, u"frac(1,▯)");
    state_.cursor = cursor + 7;
    return;
  }
  const int start = operandStart(state_.input, cursor);
  if (start < cursor) {
    const std::u16string operand = state_.input.substr(start, cursor - start);
    replaceRange(start, cursor - start, concat({u"frac(1,", operand, u")"}));
    // The cursor stays inside the denominator, before the closing bracket: "12" becomes
    // "frac(1,12)" with the cursor at 7 + 2 = 9.
    state_.cursor = start + 7 + static_cast<int>(operand.size());
  } else {
    replaceRange(cursor, 0, u"frac(1,ans)");
    state_.cursor = cursor + 10;
  }
}

void CalculatorController::insertMixedFrac() {
  if (state_.modes.displayMode == DisplayMode::classic) {
    beginEdit();
    replaceRange(state_.cursor, 0, u"⎵");
    state_.cursor += 1;
    return;
  }
  if (templateLimitReached()) return;
  insertOrReplacePlaceholder(u"mfrac(▯,▯,▯)");
  state_.cursor += 6;
}

void CalculatorController::insertSqrt() {
  if (state_.modes.displayMode == DisplayMode::classic) {
    insert(u"√(");
    return;
  }
  if (templateLimitReached()) return;
  insertOrReplacePlaceholder(u"√(▯)");
  state_.cursor += 2;
}

void CalculatorController::insertNthRoot() {
  if (state_.modes.displayMode == DisplayMode::classic) {
    insertAnsIfNeeded();
    insert(u"ˣ√");
    return;
  }
  if (templateLimitReached()) return;
  insertOrReplacePlaceholder(u"ⁿ√(▯,▯)");
  state_.cursor += 3;
}

void CalculatorController::insertPower() {
  if (state_.modes.displayMode == DisplayMode::classic) {
    insertAnsIfNeeded();
    insert(u"^");
    return;
  }
  // Powers are limited by their own nesting depth, not by templateLimitReached.
  if (currentPowerDepth(state_.input, state_.cursor) >= kMaxNesting) return;
  insertAnsIfNeeded();
  beginEdit();
  // The position is read after insertAnsIfNeeded, which may have moved the cursor.
  int at = state_.cursor;
  if (at < static_cast<int>(state_.input.size()) &&
      state_.input[static_cast<std::size_t>(at)] == kSlot) {
    // An empty slot under the cursor is kept as the base. "▯" with cursor 0 becomes "▯^▯" with the
    // cursor at 2, on the exponent's slot.
    ++at;
  }
  replaceRange(at, 0, u"^▯");
  state_.cursor = at + 1;
}

// In classic mode a symbol other than "Σ" yields "prod(". In folio mode the 4 added to the cursor
// skips the symbol and "(x=", so it lands on the lower bound.
void CalculatorController::insertMathTemplate(char16_t symbol) {
  if (state_.modes.displayMode == DisplayMode::classic) {
    const std::u16string_view call = symbol == u'Σ' ? u"sum(" : u"prod(";
    beginEdit();
    replaceRange(state_.cursor, 0, call);
    state_.cursor += static_cast<int>(call.size());
    return;
  }
  if (templateLimitReached()) return;
  insertOrReplacePlaceholder(concat({std::u16string_view(&symbol, 1), u"(x=▯,▯,▯)"}));
  state_.cursor += 4;
}

void CalculatorController::insertAbs() {
  if (state_.modes.displayMode == DisplayMode::classic) {
    insert(u"abs(");
    return;
  }
  beginEdit();
  replaceRange(state_.cursor, 0, u"abs(▯)");
  state_.cursor += 4;
}

}  // namespace numeryx

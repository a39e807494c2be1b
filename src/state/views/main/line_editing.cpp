#include "state/views/main/line_editing.h"

#include "state/format/shown_value_input.h"
#include "state/text/cursor_units.h"
#include "state/text/exponent_extent.h"
#include "state/text/input_text.h"
#include "state/text/template_parts.h"
#include "state/text/template_syntax.h"
#include "state/text/text_concat.h"
#include "state/text/white_space.h"
#include "state/views/main/cursor_moves.h"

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
bool overwriteIsBlocked(const CalculatorState& state) {
  const std::u16string& input = state.input;
  const int p = state.cursor;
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
  if (state.modes.displayMode == DisplayMode::folio) {
    const char16_t under = input[static_cast<std::size_t>(p)];
    if (under == u')' || under == u',' || under == kExponentEnd || startsTemplate(input, p)) {
      return true;
    }
  }
  return false;
}

// The empty slot of an exponent takes only what can begin an exponent; anything else goes
// behind it, so that the power keeps its slot.
bool onExponentSlotThatCannotTake(const CalculatorState& state, std::u16string_view text) {
  const std::u16string& input = state.input;
  const int p = state.cursor;
  if (state.modes.displayMode != DisplayMode::folio || p == 0 || input[p - 1] != kPowerMark ||
      p >= static_cast<int>(input.size()) || input[p] != kSlot) {
    return false;
  }
  const std::u16string probe = std::u16string(1, kPowerMark) + std::u16string(text);
  return exponentEnd(probe, 0) == 1;
}

}  // namespace

void beginEdit(CalculatorState& state) {
  state.main.recallIndex = 0;
  state.main.exitedExp = false;
  state.main.lastRandInput.reset();
}

namespace {

void writeText(CalculatorState& state, std::u16string_view text) {
  EditLine line = inputLine(state);
  if (onExponentSlotThatCannotTake(state, text)) {
    line.setCursor(line.cursor() + 1);
    line.insert(text);
    return;
  }
  if (const int extent = templateExtentAt(state.input, state.cursor); extent > 0) {
    line.replaceAtCursor(extent, text);
    return;
  }
  line.insert(text, !state.insertMode && !line.atEnd() && !overwriteIsBlocked(state));
}

}  // namespace

void insertText(CalculatorState& state, std::u16string_view text) {
  beginEdit(state);
  if (text == u")" && state.modes.displayMode == DisplayMode::folio) {
    const ClosingBracket closing = closingBracketAt(state.input, state.cursor);
    switch (closing.kind) {
      case ClosingBracket::leavesPart:
        inputLine(state).setCursor(closing.partEnd);
        moveCursor(state, 1);
        return;
      case ClosingBracket::stepsOver:
        inputLine(state).moveCursor(1);
        return;
      case ClosingBracket::bracket:
        break;
    }
  }
  // Only parentheses and commas can change how the line's templates pair up.
  const std::u16string_view pairing = u"(),";
  const bool structural = text.find_first_of(pairing) != std::u16string_view::npos ||
                          pairing.find(inputLine(state).underCursor()) != std::u16string_view::npos;
  if (state.modes.displayMode != DisplayMode::folio || !structural ||
      !isWellFormedLine(state.input)) {
    writeText(state, text);
    return;
  }
  // Typing never breaks a template apart: an opening inside a template's part gets its ")"
  // at once, a ")" in front of one steps over it, and a "," or ")" that would split a part or
  // close a template early is refused.
  const std::u16string before = state.input;
  const int cursor = state.cursor;
  writeText(state, text);
  if (isWellFormedLine(state.input)) return;
  state.input = before;
  state.cursor = cursor;
  EditLine line = inputLine(state);
  if (text.ends_with(u"(")) {
    const int at = line.cursor() + lengthOf(text);
    writeText(state, concat({text, u")"}));
    line.setCursor(at);
  } else if (text == u")" && line.underCursor() == u')') {
    line.moveCursor(1);
  }
}

void insertValue(CalculatorState& state, Complex value) {
  const std::u16string text = valueAsInput(value, state.modes.numberBase);
  if (!text.empty()) insertText(state, text);
}

void insertOrReplacePlaceholder(CalculatorState& state, std::u16string_view text) {
  beginEdit(state);
  EditLine line = inputLine(state);
  line.replace(line.cursor(), line.underCursor() == kSlot ? 1 : 0, text);
}

void insertBinaryOp(CalculatorState& state, std::u16string_view op) {
  if (inputIsBlank(state)) insertText(state, u"ans");
  insertText(state, op);
}

void insertAnsIfNeeded(CalculatorState& state) {
  if (needsAnsPrefix(state.input, state.cursor)) insertText(state, u"ans");
}

bool inputIsBlank(const CalculatorState& state) { return isBlankText(state.input); }

}  // namespace numeryx

/*
 * Removes what stands before the main line's cursor in units that keep templates whole. An empty
 * exponent is tried first, then a Σ/Π slot, then a physical constant, and EditLine's general erase
 * comes last. The text and cursor edited are those of the state itself.
 */
#include "state/views/main/deletion.h"

#include <optional>

#include "state/text/input_text.h"
#include "state/text/template_syntax.h"
#include "state/text/text_scan.h"
#include "state/views/main/line_editing.h"

namespace numeryx {
namespace {

constexpr char16_t kConstantMark = u'\u200D';

// True when the cursor lies in a Σ/Π slot.
bool deleteInMathTemplate(CalculatorState& state) {
  const int cursor = state.cursor;
  const auto math = findEnclosingMathTemplate(state.input, cursor);
  if (!math) return false;
  const MathTemplateSlot* slot = math->slotAt(cursor);
  if (slot == nullptr) return false;
  // At the slot's start the press is used up without a change, because the character before it
  // belongs to the template's structure.
  if (cursor == slot->start) return true;
  const std::size_t number = static_cast<std::size_t>(slot - math->slots.data());
  const int start = math->start;
  EditLine line = inputLine(state);
  line.eraseBeforeCursor();
  state.main.exitedExp = false;
  const auto reparsed = MathTemplateInfo::tryParse(state.input, start);
  // The erase made the old offsets stale, so the slot is found again by its number. If it is now
  // empty, it gets its slot symbol back.
  if (reparsed && number < reparsed->slots.size()) {
    const MathTemplateSlot& same = reparsed->slots[number];
    if (same.start == same.end) {
      line.replace(same.start, 0, kSlotText);
      line.setCursor(same.start);
    }
  }
  return true;
}

// The start of a physical constant (its mark and name) that ends at the cursor.
std::optional<int> constantStartBeforeCursor(const CalculatorState& state) {
  const std::u16string_view text = state.input;
  const int cursor = state.cursor;
  if (cursor == 0) return std::nullopt;
  int i = cursor - 1;
  while (i >= 0 && (text_scan::isAsciiAlnum(text[i]) || text[i] == u'µ' || text[i] == u'ε')) --i;
  // With the mark at 3 and the cursor at 6, 6 - 3 = 3 and the two-character name goes with its
  // mark. A mark alone gives 1 and doesn't count.
  if (i >= 0 && text[i] == kConstantMark && cursor - i > 1) return i;
  return std::nullopt;
}

}  // namespace

void deleteBeforeCursor(CalculatorState& state) {
  state.main.recallIndex = 0;
  EditLine line = inputLine(state);
  const int cursor = line.cursor();
  if (cursor == 0) return;
  if (state.modes.displayMode == DisplayMode::folio && line.underCursor() == kSlot &&
      line.text()[cursor - 1] == kPowerMark) {
    line.replace(cursor - 1, 2, u"");
    line.setCursor(cursor - 1);
  } else if (deleteInMathTemplate(state)) {
    return;
  } else if (const auto start = constantStartBeforeCursor(state)) {
    line.replace(*start, cursor - *start, u"");
    line.setCursor(*start);
  } else {
    line.eraseBeforeCursor();
  }
  state.main.exitedExp = false;
}

}  // namespace numeryx

// Cursor movement and deletion: the cursor steps from part to part of the templates, jumps
// over the "^" of powers and treats an empty slot as one position.
#include <algorithm>

#include "state/controller/calculator_controller.h"
#include "state/text/input_text.h"
#include "state/text/text_scan.h"

namespace numeryx {
namespace {

// Placeholder that stands in an empty part of a template, so that the part still has one character
// to show.
constexpr char16_t kSlot = u'▯';
// Invisible character that begins a constant's token; backspace removes it together with the name
// behind it.
constexpr char16_t kConstantMark = u'\u200D';

// The part runs from `from` up to but not including `to`, the position of its separator or closing
// bracket. A part of no characters at all does not count as empty here.
bool isEmptyPart(std::u16string_view text, int from, int to) {
  return to - from == 1 && text[static_cast<std::size_t>(from)] == kSlot;
}

// An `at` beyond the end of the text would make substr throw; callers pass positions in front of
// the cursor.
bool startsWithAt(std::u16string_view text, int at, std::u16string_view part) {
  return at >= 0 && text.substr(static_cast<std::size_t>(at)).starts_with(part);
}

// Both ends count as inside, so a cursor behind the last character still belongs to the slot. The
// pointer refers into `info` and must not outlive it.
const MathTemplateSlot* slotAt(const MathTemplateInfo& info, int p) {
  const auto slot = std::ranges::find_if(
      info.slots, [p](const MathTemplateSlot& s) { return s.start <= p && p <= s.end; });
  return slot == info.slots.end() ? nullptr : &*slot;
}

struct Opening {
  int start = 0;
  int contentStart = 0;
};

// The fraction or mixed-fraction opening ("frac(", "mfrac(") that p lies strictly inside.
std::optional<Opening> insideFracOpening(std::u16string_view text, int p) {
  // Strictly inside the six characters of "mfrac(" means that p is 1 to 5 past its start; for
  // "frac(" it is 1 to 4. With "frac(" at 0 and p at 2 the result is start 0, content 5.
  for (int start = std::max(0, p - 5); start < p; ++start) {
    if (startsWithAt(text, start, u"mfrac(")) return Opening{start, start + 6};
  }
  for (int start = std::max(0, p - 4); start < p; ++start) {
    if (startsWithAt(text, start, u"frac(") && (start == 0 || text[start - 1] != u'm')) {
      return Opening{start, start + 5};
    }
  }
  return std::nullopt;
}

// Whether a fraction, mixed fraction or Σ/Π template that holds p lies inside the absolute
// value starting at absStart: then that template, not the absolute value, is the innermost.
bool nestedTemplateHolds(std::u16string_view text, int p, int absStart) {
  const auto frac = findEnclosingFrac(text, p);
  const auto mixed = findEnclosingMfrac(text, p);
  const auto math = findEnclosingMathTemplate(text, p);
  // A Σ/Π template can enclose p between its slots, where its own step would not apply, so a slot
  // at p is required as well.
  return (frac && frac->start > absStart) || (mixed && mixed->start > absStart) ||
         (math && math->start > absStart && slotAt(*math, p) != nullptr);
}

}  // namespace

// Tries the templates in turn and takes a plain step when none applies; a helper that returns
// false has left p alone. The template helpers look just at the sign of delta and move by one
// position, while plainStep adds delta itself.
void CalculatorController::moveCursor(int delta) {
  int p = state_.cursor;
  if (moveInsideAbs(delta, p) || moveInsideMfrac(delta, p) || moveInsideFrac(delta, p)) {
    state_.exitedExp = false;
  } else if (!moveInsideMathTemplate(delta, p)) {
    plainStep(delta, p);
  }
  state_.cursor = std::clamp(p, 0, static_cast<int>(state_.input.size()));
}

// Applies in folio mode only. In "abs(12)" the content starts at 4 and the closing bracket is at
// 6: right goes 5, 6, 7, and left from 4 jumps to 0, in front of the whole template.
bool CalculatorController::moveInsideAbs(int delta, int& p) const {
  if (state_.modes.displayMode != DisplayMode::folio) return false;
  const std::u16string_view text = state_.input;
  const auto abs = findEnclosingAbs(text, p);
  if (!abs) return false;
  const int contentStart = abs->start + 4;
  if (p < contentStart || p > abs->end || nestedTemplateHolds(text, p, abs->start)) return false;
  const bool empty = isEmptyPart(text, contentStart, abs->end);
  if (delta > 0) {
    // An empty slot is a single stop, so one step leaves it: in "abs(▯)" right goes from 4 to 6.
    p = !empty && p < abs->end ? p + 1 : abs->end + 1;
  } else {
    p = !empty && p > contentStart ? p - 1 : abs->start;
  }
  // Stepping through the content never stops inside a fraction's opening text.
  if (const auto opening = insideFracOpening(text, p)) {
    p = delta > 0 ? opening->contentStart : opening->start;
  }
  return true;
}

// In "mfrac(1,2,3)" the parts start at 6, 8 and 10, with the commas at 7 and 9 and the bracket at
// 11. A cursor on a comma counts as the end of the part before it, which is why the ranges are
// tested with <=.
bool CalculatorController::moveInsideMfrac(int delta, int& p) const {
  const std::u16string_view text = state_.input;
  const auto m = findEnclosingMfrac(text, p);
  if (!m) return false;
  const int wholeStart = m->start + 6;
  const int numStart = m->comma1 + 1;
  const int denStart = m->comma2 + 1;
  const bool wholeEmpty = isEmptyPart(text, wholeStart, m->comma1);
  const bool numEmpty = isEmptyPart(text, numStart, m->comma2);
  const bool denEmpty = isEmptyPart(text, denStart, m->end);
  if (p <= m->comma1) {
    if (delta > 0) {
      // With a filled whole part right goes 6, 7, 8; with an empty one it goes from 6 straight to
      // 8.
      p = !wholeEmpty && p < m->comma1 ? p + 1 : numStart;
    } else {
      p = !wholeEmpty && p > wholeStart ? p - 1 : m->start;
    }
  } else if (p <= m->comma2) {
    if (delta > 0) {
      p = !numEmpty && p < m->comma2 ? p + 1 : denStart;
    } else {
      // Going left enters the previous part at its end, or at its start when it is empty, so that
      // the cursor does not stop behind a placeholder.
      p = !numEmpty && p > numStart ? p - 1 : (wholeEmpty ? wholeStart : m->comma1);
    }
  } else {
    if (delta > 0) {
      p = !denEmpty && p < m->end ? p + 1 : m->end + 1;
    } else {
      p = !denEmpty && p > denStart ? p - 1 : (numEmpty ? numStart : m->comma2);
    }
  }
  return true;
}

// Same rules as for the mixed fraction with two parts: in "frac(1,2)" right visits 5, 6, 7, 8 and
// leaves at 9, and left from 5 goes to 0.
bool CalculatorController::moveInsideFrac(int delta, int& p) const {
  const std::u16string_view text = state_.input;
  const auto f = findEnclosingFrac(text, p);
  if (!f) return false;
  const int numStart = f->start + 5;
  const int denStart = f->comma + 1;
  const bool numEmpty = isEmptyPart(text, numStart, f->comma);
  const bool denEmpty = isEmptyPart(text, denStart, f->end);
  if (p <= f->comma) {
    if (delta > 0) {
      p = !numEmpty && p < f->comma ? p + 1 : denStart;
    } else {
      p = !numEmpty && p > numStart ? p - 1 : f->start;
    }
  } else {
    if (delta > 0) {
      p = !denEmpty && p < f->end ? p + 1 : f->end + 1;
    } else {
      p = !denEmpty && p > denStart ? p - 1 : (numEmpty ? numStart : f->comma);
    }
  }
  return true;
}

bool CalculatorController::moveInsideMathTemplate(int delta, int& p) {
  const std::u16string_view text = state_.input;
  const auto math = findEnclosingMathTemplate(text, p);
  if (!math) return false;
  const MathTemplateSlot* slot = slotAt(*math, p);
  // Outside the slots p is left to plainStep, which snaps it to a slot boundary.
  if (slot == nullptr) return false;
  const bool empty = isEmptyPart(text, slot->start, slot->end);
  const MathTemplateSlot* first = math->slots.data();
  const MathTemplateSlot* last = first + math->slots.size() - 1;
  if (delta > 0) {
    if (!empty && p < slot->end) {
      p += 1;
      return true;
    }
    // Leaving the last slot to the right marks the exponent as exited; moving between slots clears
    // the mark.
    state_.exitedExp = slot == last;
    p = slot == last ? math->end + 1 : (slot + 1)->start;
    return true;
  }
  state_.exitedExp = false;
  if (!empty && p > slot->start) {
    p -= 1;
  } else if (slot != first) {
    const MathTemplateSlot* previous = slot - 1;
    p = isEmptyPart(text, previous->start, previous->end) ? previous->start : previous->end;
  }
  return true;
}

void CalculatorController::plainStep(int delta, int& p) {
  const std::u16string_view text = state_.input;
  const int size = static_cast<int>(text.size());
  p = std::clamp(p + delta, 0, size);
  if (delta > 0) {
    // The cursor never rests on "^" when going right: in "x^2" a step from 0 reaches 1 and moves
    // on to 2, the start of the exponent.
    const bool intoExponent = p < size && text[p] == u'^';
    if (intoExponent) p += 1;
    state_.exitedExp = !intoExponent;
  } else {
    // In "12^3" left from 3 reaches the "^" at 2 and ends at 0, in front of the base.
    state_.exitedExp = false;
    if (p < size && text[p] == u'^') {
      // Leaving an exponent to the left passes its alphanumeric base too.
      p -= 1;
      while (p >= 1 && text_scan::isAsciiAlnum(text[p - 1])) --p;
    }
  }
  // The corrections below run one after another, each looking up its template again at the p the
  // one before it left.
  if (const auto math = findEnclosingMathTemplate(text, p);
      math && p >= math->contentStart && slotAt(*math, p) == nullptr) {
    p = math->snapToNearestSlotBoundary(p);
  }
  // Entering from the left lands in the first part: in "frac(1,2)" a step from 0 to 1 becomes 5.
  if (const auto opening = insideFracOpening(text, p)) p = opening->contentStart;
  if (const auto m = findEnclosingMfrac(text, p)) {
    if (p <= m->comma1 && isEmptyPart(text, m->start + 6, m->comma1)) {
      p = m->start + 6;
    } else if (p > m->comma1 && p <= m->comma2 && isEmptyPart(text, m->comma1 + 1, m->comma2)) {
      p = m->comma1 + 1;
    } else if (p > m->comma2 && isEmptyPart(text, m->comma2 + 1, m->end)) {
      p = m->comma2 + 1;
    }
  }
  // In "frac(1,▯)" a step left from 9 reaches 8, behind the placeholder, and is pulled back to 7,
  // its start.
  if (const auto f = findEnclosingFrac(text, p)) {
    if (p <= f->comma && isEmptyPart(text, f->start + 5, f->comma)) {
      p = f->start + 5;
    } else if (p > f->comma && isEmptyPart(text, f->comma + 1, f->end)) {
      p = f->comma + 1;
    }
  }
}

void CalculatorController::backspace() {
  state_.recallIndex = 0;
  int& cursor = state_.cursor;
  // Nothing lies in front of position 0, and the checks below read text[cursor - 1].
  if (cursor == 0) return;
  const std::u16string_view text = state_.input;
  const int size = static_cast<int>(text.size());
  if (state_.modes.displayMode == DisplayMode::folio && cursor < size && text[cursor] == kSlot &&
      text[cursor - 1] == u'^') {
    // An empty exponent goes together with its "^": in "x^▯" with the cursor at 2 both characters
    // are removed and the cursor ends at 1.
    replaceRange(cursor - 1, 2, u"");
    cursor -= 1;
  } else if (backspaceInMathTemplate()) {
    return;
  } else if (const auto start = constTokenStartBeforeCursor()) {
    replaceRange(*start, cursor - *start, u"");
    cursor = *start;
  } else {
    replaceRange(cursor - 1, 1, u"");
    cursor -= 1;
  }
  state_.exitedExp = false;
}

// True when the cursor lies in a Σ/Π slot; the separator before a slot is never deleted and
// an emptied slot gets its placeholder back.
bool CalculatorController::backspaceInMathTemplate() {
  const std::u16string_view text = state_.input;
  int& cursor = state_.cursor;
  const auto math = findEnclosingMathTemplate(text, cursor);
  if (!math) return false;
  const MathTemplateSlot* slot = slotAt(*math, cursor);
  if (slot == nullptr) return false;
  if (cursor == slot->start) return true;
  // The slot is remembered by number because the deletion shifts the positions; the template's
  // start lies before the deleted character and stays valid for parsing again.
  const std::size_t number = static_cast<std::size_t>(slot - math->slots.data());
  const int start = math->start;
  replaceRange(cursor - 1, 1, u"");
  cursor -= 1;
  state_.exitedExp = false;
  const auto reparsed = MathTemplateInfo::tryParse(state_.input, start);
  if (reparsed && number < reparsed->slots.size()) {
    const MathTemplateSlot& same = reparsed->slots[number];
    // Deleting the 7 of a slot that holds just "7" leaves start equal to end, so the placeholder
    // is put in and the cursor set before it.
    if (same.start == same.end) {
      replaceRange(same.start, 0, u"▯");
      cursor = same.start;
    }
  }
  return true;
}

std::optional<int> CalculatorController::constTokenStartBeforeCursor() const {
  const std::u16string_view text = state_.input;
  const int cursor = state_.cursor;
  if (cursor == 0) return std::nullopt;
  int i = cursor - 1;
  while (i >= 0 && (text_scan::isAsciiAlnum(text[i]) || text[i] == u'µ' || text[i] == u'ε')) --i;
  // At least one name character must follow the mark. Any other character, such as a "+" just
  // before the cursor, ends the scan, and backspace then removes a single character.
  if (i >= 0 && text[i] == kConstantMark && cursor - i > 1) return i;
  return std::nullopt;
}

// Moves from a denominator to the numerator and from a mixed fraction's numerator to its whole
// part; where there is no part above, the key recalls from the history.
void CalculatorController::handleMainUp() {
  const std::u16string_view text = state_.input;
  const int p = state_.cursor;
  // An empty part is entered at its start, a filled one behind its last character.
  const auto target = [&](int from, int to) { return isEmptyPart(text, from, to) ? from : to; };
  if (const auto m = findEnclosingMfrac(text, p); m && p > m->comma1) {
    state_.cursor =
        p > m->comma2 ? target(m->comma1 + 1, m->comma2) : target(m->start + 6, m->comma1);
    return;
  }
  if (const auto f = findEnclosingFrac(text, p); f && p > f->comma) {
    state_.cursor = target(f->start + 5, f->comma);
    return;
  }
  recallPrev();
}

// Enters the part below at its start, whether filled or empty; from a denominator the key goes on
// to the history.
void CalculatorController::handleMainDown() {
  const std::u16string_view text = state_.input;
  const int p = state_.cursor;
  if (const auto m = findEnclosingMfrac(text, p); m && p <= m->comma2) {
    state_.cursor = p <= m->comma1 ? m->comma1 + 1 : m->comma2 + 1;
    return;
  }
  if (const auto f = findEnclosingFrac(text, p); f && p <= f->comma) {
    state_.cursor = f->comma + 1;
    return;
  }
  recallNext();
}

void CalculatorController::recallPrev() {
  if (state_.history.empty()) return;
  state_.hiddenHistory = 0;
  // Index 0 means that nothing is recalled, so the highest index equals the number of entries:
  // with three entries it goes 1, 2, 3 and stays there.
  if (state_.recallIndex < static_cast<int>(state_.history.size())) ++state_.recallIndex;
}

void CalculatorController::recallNext() {
  if (state_.recallIndex > 0) --state_.recallIndex;
}

}  // namespace numeryx

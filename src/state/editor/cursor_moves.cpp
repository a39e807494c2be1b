/*
 * Moves the cursor for the arrow keys through flat text in which fractions, absolute values,
 * exponents and Σ/Π are spelled out with openings, commas and end marks. For ◄/►, moveCursor asks
 * one helper per kind of template, falls back to plainStep and, in folio layout, corrects the
 * result; moveToStackedPart serves ▲/▼. The ◄/► helpers work on a local position p that is stored
 * once at the end, but they also update memory.exitedExp, and leaveExponent may insert a character
 * into the text.
 */
#include "state/editor/cursor_moves.h"

#include <algorithm>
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

// A negative position is refused before the cast, which would turn it into a huge offset. One
// beyond the end would make substr throw, so callers stay within the text.
bool startsWithAt(std::u16string_view text, int at, std::u16string_view part) {
  return at >= 0 && text.substr(static_cast<std::size_t>(at)).starts_with(part);
}

struct Opening {
  int start = 0;
  int contentStart = 0;
};

// The fraction or mixed-fraction opening ("frac(", "mfrac(") that p lies strictly inside.
std::optional<Opening> insideFracOpening(std::u16string_view text, int p) {
  for (int start = std::max(0, p - kMfracOpeningLength + 1); start < p; ++start) {
    if (startsWithAt(text, start, kMfracOpening)) {
      return Opening{start, start + kMfracOpeningLength};
    }
  }
  for (int start = std::max(0, p - kFracOpeningLength + 1); start < p; ++start) {
    if (startsWithAt(text, start, kFracOpening) && (start == 0 || text[start - 1] != u'm')) {
      return Opening{start, start + kFracOpeningLength};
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
  // Σ/Π counts only where p is in one of its slots; elsewhere in its text the absolute value still
  // takes the step.
  return (frac && frac->start > absStart) || (mixed && mixed->start > absStart) ||
         (math && math->start > absStart && math->slotAt(p) != nullptr);
}

// Returns false with p untouched when the step is not its own, as the other moveInside helpers do.
// From the end of the content, or from an empty one, ► goes behind the closing mark; from its
// start, or from an empty one, ◄ goes in front of the opening.
bool moveInsideAbs(const LineEditor& editor, int delta, int& p) {
  if (editor.layout != DisplayMode::folio) return false;
  const std::u16string_view text = editor.text;
  const auto abs = findEnclosingAbs(text, p);
  if (!abs) return false;
  const int contentStart = abs->start + kAbsOpeningLength;
  if (p < contentStart || p > abs->end || nestedTemplateHolds(text, p, abs->start)) return false;
  const bool empty = isEmptyPart(text, contentStart, abs->end);
  if (delta > 0) {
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

// Walks whole part, numerator and denominator in text order. In mfrac(1,2,3), with commas at 7 and
// 9 and the end at 11, ► from 6 visits 7, 8, 9, 10 and 11 and leaves to 12, while ◄ from 6 leaves
// to 0. An empty part is crossed in one press, even where its start and end differ.
bool moveInsideMfrac(std::u16string_view text, int delta, int& p) {
  const auto m = findEnclosingMfrac(text, p);
  if (!m) return false;
  const int wholeStart = m->start + kMfracOpeningLength;
  const int numStart = m->comma1 + 1;
  const int denStart = m->comma2 + 1;
  const bool wholeEmpty = isEmptyPart(text, wholeStart, m->comma1);
  const bool numEmpty = isEmptyPart(text, numStart, m->comma2);
  const bool denEmpty = isEmptyPart(text, denStart, m->end);
  if (p <= m->comma1) {
    if (delta > 0) {
      p = !wholeEmpty && p < m->comma1 ? p + 1 : numStart;
    } else {
      p = !wholeEmpty && p > wholeStart ? p - 1 : m->start;
    }
  } else if (p <= m->comma2) {
    if (delta > 0) {
      p = !numEmpty && p < m->comma2 ? p + 1 : denStart;
    } else {
      // Going back, a filled part is entered at its end and an empty one at its start.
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

bool moveInsideFrac(std::u16string_view text, int delta, int& p) {
  const auto f = findEnclosingFrac(text, p);
  if (!f) return false;
  const int numStart = f->start + kFracOpeningLength;
  const int denStart = f->comma + 1;
  const bool numEmpty = isEmptyPart(text, numStart, f->comma);
  const bool denEmpty = isEmptyPart(text, denStart, f->end);
  // The position on the comma is the numerator's last, hence <=. In frac(1,2) ► goes from 5 to 6,
  // 7 and 8, then out to 9.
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

bool moveInsideMathTemplate(LineEditor& editor, int delta, int& p) {
  const std::u16string_view text = editor.text;
  const auto math = findEnclosingMathTemplate(text, p);
  if (!math) return false;
  const MathTemplateSlot* slot = math->slotAt(p);
  // Inside the template's text but in no slot: plainStep takes over and snaps to a slot.
  if (slot == nullptr) return false;
  const bool empty = isEmptyPart(text, slot->start, slot->end);
  const MathTemplateSlot* first = math->slots.data();
  const MathTemplateSlot* last = first + math->slots.size() - 1;
  if (delta > 0) {
    if (!empty && p < slot->end) {
      p += 1;
      return true;
    }
    // Only the step out of the last slot sets the flag; moving on to the next slot clears it.
    editor.memory.exitedExp = slot == last;
    p = slot == last ? math->end + 1 : (slot + 1)->start;
    return true;
  }
  editor.memory.exitedExp = false;
  if (!empty && p > slot->start) {
    p -= 1;
  } else if (slot != first) {
    const MathTemplateSlot* previous = slot - 1;
    p = isEmptyPart(text, previous->start, previous->end) ? previous->start : previous->end;
  }
  return true;
}

// At the end of an exponent, ► writes the end mark and steps behind it, so that what comes next
// stands on the base line. A box has its mark: ► steps behind it from its end or its empty slot.
bool leaveExponent(LineEditor& editor, int& p) {
  if (editor.layout != DisplayMode::folio) return false;
  const std::u16string_view text = editor.text;
  if (const auto box = innermostBoxAt(text, p);
      box && box->closedIn(text) &&
      (p == box->end || (p == box->contentStart && isEmptyPart(text, p, box->end)))) {
    p = box->end + 1;
    editor.memory.exitedExp = true;
    return true;
  }
  const auto exponent = innermostExponentAt(text, p);
  // An exponent with nothing in it yet gets no end mark.
  if (!exponent || exponent->end != p || p == exponent->contentStart) return false;
  // A mark already there is not written twice; plainStep then moves past it.
  if (p < static_cast<int>(text.size()) && text[p] == kExponentEnd) return false;
  // This cursor move changes the text, so a view of it taken earlier must not be used afterwards.
  // plainStep returns at once, and moveCursor reads editor.text anew.
  editor.line().replace(p, 0, std::u16string_view(&kExponentEnd, 1));
  p += 1;
  editor.memory.exitedExp = true;
  return true;
}

void plainStep(LineEditor& editor, int delta, int& p) {
  if (delta > 0 && leaveExponent(editor, p)) return;
  const std::u16string_view text = editor.text;
  const int size = static_cast<int>(text.size());
  p = std::clamp(p + delta, 0, size);
  if (delta > 0) {
    const bool intoExponent = p < size && (text[p] == kPowerMark || text[p] == kExponentOpen);
    // ► does not rest on a power mark or a box's opening but goes on to the exponent's content.
    // From the opening, the power mark is one position back.
    if (intoExponent) p = exponentAt(text, text[p] == kPowerMark ? p : p - 1).contentStart;
    // Set by every plain ► step that enters no exponent, not just by one that leaves an exponent.
    editor.memory.exitedExp = !intoExponent;
  } else {
    editor.memory.exitedExp = false;
    // Steps from the box's opening onto its power mark first, so that the next test catches both
    // forms of exponent.
    if (p < size && text[p] == kExponentOpen) p -= 1;
    if (p < size && text[p] == kPowerMark) {
      // Leaving an exponent to the left passes its alphanumeric base too.
      p -= 1;
      while (p >= 1 && text_scan::isAsciiAlnum(text[p - 1])) --p;
    }
  }
  // Behind the template's opening only slot positions are stops, so a step onto the text between
  // slots is moved to a slot. The corrections below each start from the p the one before left.
  if (const auto math = findEnclosingMathTemplate(text, p);
      math && p >= math->contentStart && math->slotAt(p) == nullptr) {
    p = math->snapToNearestSlotBoundary(p);
  }
  if (const auto opening = insideFracOpening(text, p)) p = opening->contentStart;
  // An empty box is entered on its slot.
  if (const auto box = innermostBoxAt(text, p);
      box && isEmptyPart(text, box->contentStart, box->end)) {
    p = box->contentStart;
  }
  // A landing in an empty part moves to that part's start, the one position it has. The commas
  // divide the parts as in moveInsideMfrac.
  if (const auto m = findEnclosingMfrac(text, p)) {
    if (const int wholeStart = m->start + kMfracOpeningLength;
        p <= m->comma1 && isEmptyPart(text, wholeStart, m->comma1)) {
      p = wholeStart;
    } else if (p > m->comma1 && p <= m->comma2 && isEmptyPart(text, m->comma1 + 1, m->comma2)) {
      p = m->comma1 + 1;
    } else if (p > m->comma2 && isEmptyPart(text, m->comma2 + 1, m->end)) {
      p = m->comma2 + 1;
    }
  }
  if (const auto f = findEnclosingFrac(text, p)) {
    if (const int numStart = f->start + kFracOpeningLength;
        p <= f->comma && isEmptyPart(text, numStart, f->comma)) {
      p = numStart;
    } else if (p > f->comma && isEmptyPart(text, f->comma + 1, f->end)) {
      p = f->comma + 1;
    }
  }
}

// The end mark of an exponent that is no box (x²) is never stood before: what is typed there
// would leave the mark behind on the base line. ► passes it, ◄ passes it with the exponent's
// last character.
int besideEndMark(std::u16string_view text, int p, int delta) {
  const int size = static_cast<int>(text.size());
  // Loops because several marks can follow one another. With x, a power mark, 2 and its end mark,
  // ◄ from 4 arrives at 3, before the mark, and goes on to 2. A box's own end is a proper stop and
  // breaks the loop.
  while (p > 0 && p < size && text[p] == kExponentEnd) {
    const auto box = innermostBoxAt(text, p);
    if (box && box->end == p) break;
    p += delta > 0 ? 1 : -1;
  }
  return p;
}

}  // namespace

// Expects delta to be 1 or -1: the template helpers look only at its sign, while plainStep adds
// it. A helper that declines leaves p alone, so the next one starts from the same position.
void moveCursor(LineEditor& editor, int delta) {
  int p = editor.cursor;
  // An exponent box steps as the line does, inside any template's part.
  const bool byBox =
      editor.layout == DisplayMode::folio && ((delta > 0 && opensExponentBox(editor.text, p)) ||
                                              innermostBoxPartAt(editor.text, p).has_value());
  if (byBox) {
    plainStep(editor, delta, p);
  } else if (moveInsideAbs(editor, delta, p) || moveInsideMfrac(editor.text, delta, p) ||
             moveInsideFrac(editor.text, delta, p)) {
    // The Σ/Π helper and plainStep maintain this flag themselves; the three helpers above do not,
    // so it is cleared here.
    editor.memory.exitedExp = false;
  } else if (!moveInsideMathTemplate(editor, delta, p)) {
    plainStep(editor, delta, p);
  }
  if (editor.layout == DisplayMode::folio) {
    // A position inside a unit goes to the edge in the direction of travel. The end mark check
    // comes after it, since that edge may lie before a mark.
    if (const auto unit = unitAround(editor.text, p)) p = delta > 0 ? unit->end : unit->start;
    p = besideEndMark(editor.text, p, delta);
  }
  editor.line().setCursor(p);
}

namespace {

// ▲: the part above the cursor, walking out through the fractions around it.
std::optional<int> stackedPartAbove(std::u16string_view text, int cursor) {
  // An empty part is entered at its start, a filled one behind its last character.
  const auto target = [&](int from, int to) { return isEmptyPart(text, from, to) ? from : to; };
  // Each turn that finds nothing above continues from the template's start, one level further out.
  // This relies on a start not counting as inside its own template; otherwise the loop would not
  // end. In frac(1,frac(2,3)) ▲ from 12 goes out to 7, which is the outer denominator, and lands
  // at 6, behind the 1.
  for (int p = cursor;;) {
    const auto m = findEnclosingMfrac(text, p);
    const auto f = findEnclosingFrac(text, p);
    // When both kinds enclose p, the one that starts later is the inner one and is asked first.
    if (m && (!f || m->start > f->start)) {
      if (p > m->comma1) {
        return p > m->comma2 ? target(m->comma1 + 1, m->comma2)
                             : target(m->start + kMfracOpeningLength, m->comma1);
      }
      p = m->start;
    } else if (f) {
      if (p > f->comma) return target(f->start + kFracOpeningLength, f->comma);
      p = f->start;
    } else {
      return std::nullopt;
    }
  }
}

// ▼: the part below the cursor, walking out through the fractions around it.
std::optional<int> stackedPartBelow(std::u16string_view text, int cursor) {
  for (int p = cursor;;) {
    const auto m = findEnclosingMfrac(text, p);
    const auto f = findEnclosingFrac(text, p);
    if (m && (!f || m->start > f->start)) {
      // ▼ enters a part at its start, filled or not, unlike ▲. In mfrac(1,2,3) it goes from 6 to 8
      // and from 8 to 10; from the denominator it looks further out.
      if (p <= m->comma2) return p <= m->comma1 ? m->comma1 + 1 : m->comma2 + 1;
      p = m->start;
    } else if (f) {
      if (p <= f->comma) return f->comma + 1;
      p = f->start;
    } else {
      return std::nullopt;
    }
  }
}

}  // namespace

// A negative direction is ▲, any other ▼. False means that no enclosing fraction has a part that
// way and the cursor has not moved.
bool moveToStackedPart(LineEditor& editor, int direction) {
  const auto target = direction < 0 ? stackedPartAbove(editor.text, editor.cursor)
                                    : stackedPartBelow(editor.text, editor.cursor);
  if (!target) return false;
  editor.line().setCursor(*target);
  return true;
}

}  // namespace numeryx

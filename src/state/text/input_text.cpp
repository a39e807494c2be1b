/*
 * Answers where a cursor position stands within the templates of an input line, working from the
 * text alone and keeping nothing between calls. The searches for an enclosing template build a
 * ParenStructure once and look up closing parentheses and commas in it, going from left to right
 * so that the last match is the innermost. Σ and Π templates are then split into slots by
 * MathTemplateInfo::tryParse. Power depth is left to the exponent rules, and the operand queries
 * look backwards from the cursor.
 */
#include "state/text/input_text.h"

#include <algorithm>
#include <cstdlib>

#include "state/text/exponent_extent.h"
#include "state/text/paren_structure.h"
#include "state/text/template_syntax.h"
#include "state/text/text_scan.h"

namespace numeryx {
namespace {

int length(std::u16string_view text) { return lengthOf(text); }

bool startsWithAt(std::u16string_view text, int i, std::u16string_view part) {
  return text.substr(i).starts_with(part);
}

bool isMathSymbol(char16_t c) { return c == kSumSymbol || c == kProductSymbol; }

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// "frac(" that is not the tail of "mfrac(".
bool isFracOpening(std::u16string_view text, int i) {
  return startsWithAt(text, i, kFracOpening) && (i == 0 || text[i - 1] != u'm');
}

// A physical constant is its joiner mark and a name; the name need not end in a letter (mµ).
bool endsConstant(std::u16string_view text, int at) {
  constexpr char16_t kJoiner = 0x200D;
  while (at > 0 && text[at - 1] != kJoiner && text_scan::isNameChar(text[at - 1])) --at;
  // Walking back over name characters must end right behind the joiner; an ordinary name stops at
  // the start or at another character and is no constant.
  return at > 0 && text[at - 1] == kJoiner;
}

bool isMathTemplateOpening(std::u16string_view text, int i) {
  return isMathSymbol(text[i]) && i + 1 < length(text) && text[i + 1] == u'(';
}

// The length of a template opening at i that the nesting depth counts, or 0.
int nestingOpeningAt(std::u16string_view text, int i) {
  if (isFracOpening(text, i)) return kFracOpeningLength;
  if (startsWithAt(text, i, kMfracOpening)) return kMfracOpeningLength;
  if (startsWithAt(text, i, kNthRootOpening)) return kNthRootOpeningLength;
  if (startsWithAt(text, i, kSqrtOpening) && (i == 0 || text[i - 1] != u'ⁿ')) {
    return kSqrtOpeningLength;
  }
  if (startsWithAt(text, i, kAbsOpening)) return kAbsOpeningLength;
  if (isMathTemplateOpening(text, i)) return kLoopOpeningLength;
  // Plain groups, powers and functions such as "sin(" add no nesting depth.
  return 0;
}

}  // namespace

std::optional<MathTemplateInfo> MathTemplateInfo::tryParse(std::u16string_view text, int index) {
  // The bounds come first because isMathTemplateOpening reads text[index] unchecked.
  if (index < 0 || index + 1 >= length(text) || !isMathTemplateOpening(text, index)) {
    return std::nullopt;
  }
  MathTemplateInfo info;
  info.start = index;
  info.symbol = text[index];
  info.contentStart = index + kLoopOpeningLength;
  std::vector<int> separators;
  // The template's own "(" is already counted, so its commas are those at depth 1 and its ")" is
  // the one that reaches 0. "Σ(x=1,5,x)" has separators 5 and 7 and end 9.
  int depth = 1;
  int end = -1;
  for (int i = info.contentStart; i < length(text) && end < 0; ++i) {
    if (text[i] == u'(') {
      ++depth;
    } else if (text[i] == u')') {
      if (--depth == 0) end = i;
    } else if (text[i] == u',' && depth == 1) {
      separators.push_back(i);
    }
  }
  if (end < 0) return std::nullopt;
  info.end = end;
  // A loop name such as "x=" is no slot.
  int firstStart = info.contentStart;
  int name = info.contentStart;
  while (name < end && (isAsciiLetter(text[name]) || text[name] == u'_')) ++name;
  // Letters count as a loop name only when "=" follows; otherwise they are the first slot's
  // content. In "Σ(x=1,5,x)" the first slot starts at 4, and the slots are 4 to 5, 6 to 7 and 8 to
  // 9.
  if (name > info.contentStart && name < end && text[name] == u'=') firstStart = name + 1;
  int slotStart = firstStart;
  for (int separator : separators) {
    info.slots.push_back({slotStart, separator});
    slotStart = separator + 1;
  }
  info.slots.push_back({slotStart, end});
  return info;
}

const MathTemplateSlot* MathTemplateInfo::slotAt(int p) const {
  // A slot includes its separator and the next starts one behind it, so at most one slot matches.
  // A position in the loop name, before the first slot, matches none.
  const auto slot = std::ranges::find_if(
      slots, [p](const MathTemplateSlot& s) { return s.start <= p && p <= s.end; });
  return slot == slots.end() ? nullptr : &*slot;
}

int MathTemplateInfo::snapToNearestSlotBoundary(int p) const {
  if (slots.empty()) return p;
  int best = slots.front().start;
  auto consider = [&](int candidate) {
    // The strict comparison keeps the earlier boundary on a tie: for a slot from 4 to 6, p = 5
    // gives 4.
    if (std::abs(candidate - p) < std::abs(best - p)) best = candidate;
  };
  for (const MathTemplateSlot& slot : slots) {
    consider(slot.start);
    consider(slot.end);
  }
  return best;
}

std::optional<FracInfo> findEnclosingFrac(std::u16string_view text, int p) {
  const ParenStructure parens(text);
  std::optional<FracInfo> found;
  for (int i = 0; i + kFracOpeningLength <= length(text); ++i) {
    if (!isFracOpening(text, i)) continue;
    const int contentStart = i + kFracOpeningLength;
    const int end = parens.closeOf(contentStart - 1);
    const int comma = parens.firstCommaOf(contentStart - 1);
    if (end < 0 || comma < 0) continue;
    // A later start that still holds p lies deeper, so overwriting leaves the innermost. In
    // "frac(1,frac(2,3))" with p = 12 both match, and the result is start 7, comma 13, end 15.
    if (contentStart <= p && p <= end) found = FracInfo{i, comma, end};
  }
  return found;
}

std::optional<MfracInfo> findEnclosingMfrac(std::u16string_view text, int p) {
  const ParenStructure parens(text);
  std::optional<MfracInfo> found;
  for (int i = 0; i + kMfracOpeningLength <= length(text); ++i) {
    if (!startsWithAt(text, i, kMfracOpening)) continue;
    const int contentStart = i + kMfracOpeningLength;
    const int end = parens.closeOf(contentStart - 1);
    const int comma1 = parens.firstCommaOf(contentStart - 1);
    const int comma2 = parens.secondCommaOf(contentStart - 1);
    // Testing the second comma is enough, since it cannot exist without a first.
    if (end < 0 || comma2 < 0) continue;
    if (contentStart <= p && p <= end) found = MfracInfo{i, comma1, comma2, end};
  }
  return found;
}

std::optional<AbsInfo> findEnclosingAbs(std::u16string_view text, int p) {
  const ParenStructure parens(text);
  std::optional<AbsInfo> found;
  for (int i = 0; i + kAbsOpeningLength <= length(text); ++i) {
    if (!startsWithAt(text, i, kAbsOpening)) continue;
    const int end = parens.closeOf(i + kAbsOpeningLength - 1);
    // Here the position in front of the "a" counts as inside too, unlike in the searches for
    // fractions and for Σ and Π.
    if (end >= 0 && i <= p && p <= end) found = AbsInfo{i, end};
  }
  return found;
}

std::optional<MathTemplateInfo> findEnclosingMathTemplate(std::u16string_view text, int p) {
  const ParenStructure parens(text);
  int innermost = -1;
  for (int i = 0; i + 1 < length(text); ++i) {
    if (!isMathTemplateOpening(text, i)) continue;
    const int contentStart = i + kLoopOpeningLength;
    const int end = parens.closeOf(contentStart - 1);
    // Only the index is kept, so that the slots are parsed once, for the innermost template, and
    // not for each one passed.
    if (end >= 0 && contentStart <= p && p <= end) innermost = i;
  }
  if (innermost < 0) return std::nullopt;
  return MathTemplateInfo::tryParse(text, innermost);
}

int currentMathTemplateDepth(std::u16string_view text, int cursor) {
  const ParenStructure parens(text);
  int depth = 0;
  for (int i = 0; i < length(text);) {
    const int opening = nestingOpeningAt(text, i);
    if (opening == 0) {
      ++i;
      continue;
    }
    const int contentStart = i + opening;
    const int close = parens.closeOf(contentStart - 1);
    // An unclosed template reaches to the end of the text and still counts towards the depth,
    // whereas the searches for an enclosing template skip it.
    const int end = close < 0 ? length(text) : close;
    if (contentStart <= cursor && cursor <= end) ++depth;
    // Going on right behind the opening, not behind the close, lets nested templates count:
    // "√(abs(2))" with the cursor at 6 gives 2.
    i = contentStart;
  }
  return depth;
}

int currentPowerDepth(std::u16string_view text, int cursor) {
  int depth = 0;
  // Each round asks again at the "^" just found, which lies before the previous position, so the
  // loop ends. "2^3^4" with the cursor at 5 finds the "^" at 3, then the one at 1, and gives 2.
  for (auto exponent = innermostExponentAt(text, cursor); exponent;
       exponent = innermostExponentAt(text, exponent->caret)) {
    ++depth;
  }
  return depth;
}

int currentSlotStart(std::u16string_view text, int cursor) {
  int depth = 0;
  for (int i = std::clamp(cursor, 0, length(text)) - 1; i >= 0; --i) {
    const char16_t c = text[i];
    // Going backwards, a ")" enters a closed group whose commas must not count. "max(1,2)+3" with
    // the cursor at 10 gives 0, while "max(1,2+3" with the cursor at 9 gives 6, behind the comma.
    if (c == u')') {
      ++depth;
    } else if (c == u'(') {
      if (depth == 0) return i + 1;
      --depth;
    } else if (c == u',' && depth == 0) {
      return i + 1;
    }
  }
  return 0;
}

int templateExtentAt(std::u16string_view text, int p) {
  return p >= 0 && p < length(text) && text[p] == kSlot ? 1 : 0;
}

bool isEmptyPart(std::u16string_view text, int from, int to) {
  // The length test comes first, so an empty range never reads the text.
  return to - from == 1 && text[static_cast<std::size_t>(from)] == kSlot;
}

bool needsAnsPrefix(std::u16string_view text, int cursor) {
  int at = std::min(cursor, length(text));
  // Behind an exponent's end mark, the power before it is the operand.
  while (at > 0 && text[at - 1] == kExponentEnd) --at;
  if (at <= 0) return true;
  const char16_t c = text[at - 1];
  // These characters can end a value, so an operator may follow directly, as after "2!" or ")".
  // After "(", "," or another operator the prefix is needed. endsConstant covers constants whose
  // last character is not an ASCII letter.
  const bool endsOperand = isAsciiLetter(c) || isDigit(c) || c == u'.' || c == u')' || c == u'!' ||
                           c == u'π' || c == u'%' || endsConstant(text, at);
  return !endsOperand;
}

}  // namespace numeryx

/*
 * Finds where an exponent ends and which exponent surrounds a position. exponentEnd picks one of
 * two walks: boxEnd looks for the matching end mark, scannedEnd runs on while the characters can
 * belong to an exponent. The two call each other for nested powers, so that inner end marks are
 * not taken for the outer one. The searches by position try each "^" leftwards from p and measure
 * it afresh.
 */
#include "state/text/exponent_extent.h"

#include <algorithm>

#include "state/text/template_syntax.h"

namespace numeryx {
namespace {

bool isExponentCharacter(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         std::u16string_view(u"._▯π!√ⁿΣΠ⁻¹\u200Dµε").find(c) != std::u16string_view::npos;
}

// One past the ")" that closes the "(" at open, or the limit when it stays open.
int afterGroup(std::u16string_view text, int open, int limit) {
  // The scan starts on the "(" itself, which makes the depth 1 before a ")" can bring it back to
  // 0.
  int depth = 0;
  for (int i = open; i < limit; ++i) {
    if (text[i] == u'(') {
      ++depth;
    } else if (text[i] == u')' && --depth == 0) {
      return i + 1;
    }
  }
  return limit;
}

// The end mark of the box whose "^" is at caret, or the limit when it has none.
int boxEnd(std::u16string_view text, int caret, int limit) {
  int i = caret + kExponentBoxOpeningLength;
  while (i < limit) {
    if (text[i] == kExponentEnd) return i;
    if (text[i] == kPowerMark) {
      const int end = exponentEnd(text, i, limit);
      // The inner exponent's own end mark is skipped with it; otherwise this box would end there.
      // Without such a mark the walk goes on from where the inner exponent stopped.
      i = end < limit && text[end] == kExponentEnd ? end + 1 : end;
    } else {
      ++i;
    }
  }
  return limit;
}

// The scanning rule of a "^" without the box mark.
int scannedEnd(std::u16string_view text, int caret, int limit) {
  int i = caret + 1;
  // Counts the unboxed inner powers still open. With E for the end mark, "2^3^4E+1" scanned from
  // index 1 opens one at 3, closes it at 5 and stops at the "+", giving 6.
  int innerOpen = 0;
  // A sign may open each exponent, the inner ones too.
  auto skipSign = [&] {
    if (i < limit && text[i] == u'-') ++i;
  };
  skipSign();
  while (i < limit) {
    const char16_t c = text[i];
    if (c == kExponentEnd) {
      if (innerOpen == 0) return i;
      --innerOpen;
      ++i;
    } else if (c == kPowerMark && opensExponentBox(text, i)) {
      const int end = boxEnd(text, i, limit);
      i = end < limit ? end + 1 : limit;
    } else if (c == kPowerMark) {
      ++innerOpen;
      ++i;
      skipSign();
    } else if (c == u'(') {
      // Operators inside a group belong to the exponent: "2^(1+2)*3" ends at 7, on the "*", while
      // "2^3+1" ends at 3.
      i = afterGroup(text, i, limit);
    } else if (isExponentCharacter(c)) {
      ++i;
    } else {
      break;
    }
  }
  return i;
}

}  // namespace

bool ExponentExtent::closedIn(std::u16string_view text) const {
  return end < static_cast<int>(text.size()) && text[end] == kExponentEnd;
}

bool opensExponentBox(std::u16string_view text, int caret) {
  return caret + 1 < static_cast<int>(text.size()) && text[caret] == kPowerMark &&
         text[caret + 1] == kExponentOpen;
}

int exponentEnd(std::u16string_view text, int caret, int limit) {
  limit = std::min(limit, static_cast<int>(text.size()));
  return opensExponentBox(text, caret) ? boxEnd(text, caret, limit)
                                       : scannedEnd(text, caret, limit);
}

ExponentExtent exponentAt(std::u16string_view text, int caret) {
  const bool box = opensExponentBox(text, caret);
  return ExponentExtent{caret, caret + (box ? kExponentBoxOpeningLength : 1),
                        exponentEnd(text, caret), box};
}

std::optional<ExponentExtent> innermostExponentAt(std::u16string_view text, int p) {
  for (int caret = std::min(p, static_cast<int>(text.size())) - 1; caret >= 0; --caret) {
    if (text[caret] != kPowerMark) continue;
    // Going left, the first "^" whose exponent reaches p is the innermost. In "2^3^4" with p = 5
    // that is the one at 3; in "2^3+1" with p = 4 the only exponent ends at 3, so there is none.
    if (const auto exponent = exponentAt(text, caret); p <= exponent.end) return exponent;
  }
  return std::nullopt;
}

std::optional<ExponentExtent> innermostBoxAt(std::u16string_view text, int p) {
  for (int caret = std::min(p, static_cast<int>(text.size())) - 1; caret >= 0; --caret) {
    if (!opensExponentBox(text, caret)) continue;
    // Unlike in innermostExponentAt, a position between the "^" and the box mark is outside.
    if (const auto box = exponentAt(text, caret); box.contentStart <= p && p <= box.end) {
      return box;
    }
  }
  return std::nullopt;
}

}  // namespace numeryx

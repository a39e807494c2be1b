#include <vector>

#include "state/text/exponent_extent.h"
#include "state/text/normalize/normalize_steps.h"
#include "state/text/template_syntax.h"

namespace numeryx::normalization {
namespace {

// Where the base of the power whose "^" is at caret starts: the operand before it with its
// calls and groups; a left power in front of it is the base as a whole.
int baseStart(std::u16string_view text, int caret) {
  int i = caret;
  while (i > 0) {
    const char16_t c = text[i - 1];
    if (c == kExponentEnd) {
      const auto closed = innermostExponentAt(text, i - 1);
      i = closed && closed->end == i - 1 ? closed->caret : i - 1;
    } else if (c == u')') {
      int depth = 0;
      do {
        if (text[i - 1] == u')') ++depth;
        if (text[i - 1] == u'(') --depth;
        --i;
      } while (i > 0 && depth > 0);
    } else if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
               std::u16string_view(u"._▯π!√ⁿΣΠ⁻¹\u200Dµε").find(c) != std::u16string_view::npos) {
      --i;
    } else {
      break;
    }
  }
  return i;
}

// A number, a single letter or one parenthesised group raises as it stands; an empty exponent
// stays as it is, for the engine to reject.
bool needsGroup(std::u16string_view text, int from, int end) {
  if (end - from <= 1) return false;
  const std::u16string_view exponent = text.substr(from, end - from);
  if (exponent.find_first_not_of(u"0123456789.") == std::u16string_view::npos) return false;
  if (exponent.front() != u'(') return true;
  int depth = 0;
  for (int i = 0; i < static_cast<int>(exponent.size()); ++i) {
    if (exponent[i] == u'(') ++depth;
    if (exponent[i] == u')' && --depth == 0) return i + 1 != static_cast<int>(exponent.size());
  }
  return true;
}

}  // namespace

std::u16string groupExponents(std::u16string_view text) {
  const int size = static_cast<int>(text.size());
  // How many groups open and close in front of each position.
  std::vector<int> opens(text.size() + 1, 0);
  std::vector<int> closes(text.size() + 1, 0);
  for (int i = 0; i < size; ++i) {
    if (text[i] == kPowerMark) {
      // A box and a left exponent are grouped whatever they hold: what follows the end mark is
      // not in them.
      const ExponentExtent exponent = exponentAt(text, i);
      if (exponent.box || needsGroup(text, i + 1, exponent.end) ||
          (exponent.end > i + 1 && exponent.closedIn(text))) {
        ++opens[i + 1];
        ++closes[exponent.end];
      }
    } else if (text[i] == kExponentEnd && i + 1 < size &&
               (text[i + 1] == kPowerMark || text[i + 1] == u'!')) {
      // A power or a factorial after a left exponent takes the whole power before it:
      // (2^3)^2, (2^3)!.
      if (const auto closed = innermostExponentAt(text, i); closed && closed->end == i) {
        ++opens[baseStart(text, closed->caret)];
        ++closes[i];
      }
    }
  }
  std::u16string out;
  out.reserve(text.size() + 8);
  for (int i = 0; i <= size; ++i) {
    out.append(static_cast<std::size_t>(closes[i]), u')');
    out.append(static_cast<std::size_t>(opens[i]), u'(');
    if (i < size && text[i] != kExponentEnd && text[i] != kExponentOpen) out += text[i];
  }
  return out;
}

std::u16string flattenExponents(std::u16string_view text) {
  const int size = static_cast<int>(text.size());
  std::vector<bool> closesBox(text.size(), false);
  for (int i = 0; i < size; ++i) {
    if (!opensExponentBox(text, i)) continue;
    if (const ExponentExtent box = exponentAt(text, i); box.closedIn(text)) {
      closesBox[box.end] = true;
    }
  }
  std::u16string out;
  out.reserve(text.size());
  for (int i = 0; i < size; ++i) {
    if (text[i] == kExponentOpen) {
      out += u'(';
    } else if (closesBox[i]) {
      out += u')';
    } else if (text[i] != kExponentEnd) {
      out += text[i];
    }
  }
  return out;
}

}  // namespace numeryx::normalization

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

}  // namespace

int exponentEnd(std::u16string_view text, int caret, int limit) {
  limit = std::min(limit, static_cast<int>(text.size()));
  int i = caret + 1;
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
    } else if (c == kPowerMark) {
      ++innerOpen;
      ++i;
      skipSign();
    } else if (c == u'(') {
      i = afterGroup(text, i, limit);
    } else if (isExponentCharacter(c)) {
      ++i;
    } else {
      break;
    }
  }
  return i;
}

std::optional<ExponentExtent> innermostExponentAt(std::u16string_view text, int p) {
  for (int caret = std::min(p, static_cast<int>(text.size())) - 1; caret >= 0; --caret) {
    if (text[caret] != kPowerMark) continue;
    if (const int end = exponentEnd(text, caret); p <= end) return ExponentExtent{caret, end};
  }
  return std::nullopt;
}

}  // namespace numeryx

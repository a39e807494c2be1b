#pragma once

#include <string_view>

namespace numeryx {

// White space around a line: tab to carriage return, the blank, the no-break and typographic
// spaces, the line and paragraph separators and the byte-order mark.
constexpr bool isWhiteSpace(char16_t c) {
  return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

// `text` without the white space around it.
constexpr std::u16string_view trimWhiteSpace(std::u16string_view text) {
  while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Empty apart from white space.
constexpr bool isBlankText(std::u16string_view text) { return trimWhiteSpace(text).empty(); }

}  // namespace numeryx

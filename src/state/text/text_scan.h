#pragma once

#include <string>
#include <string_view>

namespace numeryx::text_scan {

// Character classes and small rewrites shared by the normalisation scanners.

inline bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool isAsciiLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
inline bool isAsciiAlnum(char16_t c) { return isDigit(c) || isAsciiLetter(c); }
inline bool isHexDigit(char16_t c) {
  return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
// The characters the engine's lexer starts and continues a name with (letters, "_", µ, Latin
// and Greek letters, the constant mark).
inline bool isEngineLetter(char16_t c) {
  return isAsciiLetter(c) || c == u'_' || c == u'µ' || (c >= 0x00C0 && c <= 0x024F) ||
         (c >= 0x0300 && c <= 0x03FF) || c == 0x200D;
}
inline bool isNameChar(char16_t c) { return isEngineLetter(c) || isDigit(c) || c == u'²'; }
inline bool isBlank(char16_t c) { return c == u' '; }

// Every occurrence of `from`, left to right without overlaps, replaced by `to`.
std::u16string replaceAll(std::u16string_view text, std::u16string_view from,
                          std::u16string_view to);

}  // namespace numeryx::text_scan

#include "text_case.h"

namespace numeryx {
namespace {

char16_t lowerCaseOf(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 0x20;
  if (c < 0xC0) return c;
  if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
  // Latin Extended-A pairs capitals with the next code unit, starting on even code units up to
  // U+0137 and between U+014A and U+0177, on odd ones elsewhere.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? c + 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  return c;
}

}  // namespace

std::u16string toLowerCase(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) c = lowerCaseOf(c);
  return lower;
}

}  // namespace numeryx

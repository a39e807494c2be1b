/*
 * Checks that VariableMap keeps its order through replacing and erasing, and that the UTF-8
 * conversions preserve valid text and put U+FFFD in place of malformed input.
 */
#include "engine/variable_map.h"

#include <gtest/gtest.h>

#include "engine/utf8.h"

namespace numeryx {
namespace {

TEST(VariableMap, KeepsInsertionOrderAndReplacesInPlace) {
  VariableMap map{{u"x", 1}, {u"y", 2}};
  map.set(u"ans", 3);
  map.set(u"x", 4);
  map.erase(u"y");
  std::u16string order;
  // Replacing x leaves it in first place, ahead of ans, which was added later.
  for (const auto& [name, value] : map) order += name + u"=" + (value == 4 ? u"4" : u"3") + u";";
  EXPECT_EQ(order, u"x=4;ans=3;");
  // Names are case-sensitive.
  EXPECT_EQ(map.find(u"X"), std::nullopt);
  EXPECT_FALSE(map.contains(u"y"));
}

TEST(Utf8, ConvertsBothWaysAndReplacesMalformedInput) {
  const std::u16string text = u"x\u0304 \u2220 \u200DNA \U0001F600 \u00E4";
  EXPECT_EQ(fromUtf8(toUtf8(text)), text);
  EXPECT_EQ(toUtf8(std::u16string{char16_t{0xD800}, u'x'}), "\xEF\xBF\xBDx");
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xFF
  // escape.
  EXPECT_EQ(fromUtf8("a\xFF"
                     "b"),
            u"a\uFFFDb");
  EXPECT_EQ(fromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");
  // A three-byte sequence cut off after two bytes gives one U+FFFD for each byte.
  EXPECT_EQ(fromUtf8("\xE2\x88"), u"\uFFFD\uFFFD");
}

}  // namespace
}  // namespace numeryx

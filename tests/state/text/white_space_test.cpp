/*
 * Checks that trimming strips white space, including Unicode spaces, from both ends only, and that
 * blank means nothing is left after trimming.
 */
#include "state/text/white_space.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"

namespace numeryx {
namespace {

TEST(WhiteSpace, TrimmingKeepsWhatLiesBetween) {
  struct Case {
    std::u16string_view text;
    std::u16string_view trimmed;
  };
  const Case cases[] = {
      {u"", u""},
      {u" \t\n\r\f\v", u""},
      {u"\u00A0\u2003rand\u3000\uFEFF", u"rand"},
      {u"  2 nCr 3 ", u"2 nCr 3"},
      {u"\u200Dc", u"\u200Dc"},  // the constant mark is no space
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trimWhiteSpace(c.text), c.trimmed) << toUtf8(c.text);
    // Ties both functions to one definition of white space, so they cannot drift apart.
    EXPECT_EQ(isBlankText(c.text), c.trimmed.empty()) << toUtf8(c.text);
  }
}

}  // namespace
}  // namespace numeryx

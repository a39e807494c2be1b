/*
 * Checks that resultPlainText turns result templates such as frac and abs into ordinary linear
 * text, one table row per form.
 */
#include "state/format/result_plain_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"

namespace numeryx {
namespace {

struct PlainTextCase {
  std::u16string_view result;
  std::u16string_view text;
};

TEST(ResultPlainTextTest, WritesTemplatesAsAnotherProgramReadsThem) {
  // A sum in a numerator gains parentheses, because 1+√5/2 would divide just the root. A single
  // number under a root loses them. An unclosed frac or one with three arguments is no template.
  const PlainTextCase cases[] = {
      {u"frac(7,12)", u"7/12"},
      {u"frac(-7,12)", u"-7/12"},
      {u"mfrac(3,1,2)", u"3 1/2"},
      {u"2√(2)", u"2√2"},
      {u"frac(√(2),2)", u"√2/2"},
      {u"√(1+x)", u"√(1+x)"},
      {u"frac(π,2)", u"π/2"},
      {u"frac(-π,6)", u"-π/6"},
      {u"2π", u"2π"},
      {u"frac(1+√(5),2)", u"(1+√5)/2"},
      {u"√(frac(1,2))", u"√(1/2)"},
      {u"-0.125", u"-0.125"},
      {u"frac(1.5E-7,2)", u"1.5E-7/2"},
      {u"abs(-3)", u"|-3|"},
      {u"log(2,8)", u"log2(8)"},
      {u"ⁿ√(3,8)", u"3√8"},
      // Text that only looks like a template is kept as it stands.
      {u"frac(3,4", u"frac(3,4"},
      {u"frac(1,2,3)", u"frac(1,2,3)"},
  };
  for (const auto& [result, text] : cases) {
    EXPECT_EQ(toUtf8(resultPlainText(result)), toUtf8(text)) << toUtf8(result);
  }
}

}  // namespace
}  // namespace numeryx

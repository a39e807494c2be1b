// Bad input of every kind gives a message, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"
#include "engine_test_support.h"

namespace numeryx {
namespace {

using testing::EngineSetup;
using testing::failureOf;

// `before`, then `times` copies of `piece`, then `after`.
std::u16string repeat(std::u16string_view piece, int times, std::u16string_view before = u"",
                      std::u16string_view after = u"") {
  std::u16string out(before);
  for (int i = 0; i < times; ++i) out += piece;
  out += after;
  return out;
}

// Opening parentheses (or calls), a number and the closing parentheses.
std::u16string nested(std::u16string_view opening, int depth) {
  // The number 1 goes in as the text before the closing half: nested(u"sin(", 2) is sin(sin(1)).
  return repeat(opening, depth) + repeat(u")", depth, u"1");
}

// Brackets the limit from both sides: 1001 levels must fail and 990 must still evaluate. The row
// of 100000 unclosed parentheses must report the depth, not the missing rest.
TEST(Robustness, DeepNestingFailsWithAMessage) {
  const struct {
    std::u16string line;
    bool nestedInClassicMode;
  } tooDeep[] = {
      {nested(u"(", 10000), true},
      {nested(u"(", 1001), true},
      {nested(u"sin(", 1001), true},
      {repeat(u"-", 1001, u"", u"1"), true},
      {repeat(u"(", 100000), true},
      // Exponents nest to the right in the two-dimensional mode and chain to the left in the
      // one-line mode.
      {repeat(u"^2", 1001, u"2"), false},
      {repeat(u"^-2", 1001, u"2"), false},
  };
  for (const auto& c : tooDeep) {
    for (bool classic : {false, true}) {
      EngineSetup setup;
      setup.classic = classic;
      const auto realFailure = failureOf([&] { setup.evaluate(c.line); });
      const auto complexFailure = failureOf([&] { setup.evaluateComplex(c.line); });
      if (!classic || c.nestedInClassicMode) {
        // The excerpt keeps a failure readable, since a line can hold 100000 characters.
        EXPECT_EQ(realFailure, u"Ausdruck zu verschachtelt") << toUtf8(c.line.substr(0, 20));
        EXPECT_EQ(complexFailure, u"Ausdruck zu verschachtelt");
      } else {
        // The chain may still fail for another reason in this mode; only the nesting message is
        // ruled out.
        EXPECT_NE(realFailure, u"Ausdruck zu verschachtelt");
      }
    }
  }
  EngineSetup setup;
  EXPECT_DOUBLE_EQ(setup.evaluate(nested(u"(", 990)), 1);
  // An even number of signs, so they cancel out to +1.
  EXPECT_DOUBLE_EQ(setup.evaluate(repeat(u"-", 990, u"", u"1")), 1);
  EXPECT_DOUBLE_EQ(setup.evaluate(repeat(u"^1", 990, u"2")), 2);
}

// Length alone must not count as depth: each (1*1) closes before the next one opens, and 20000 of
// them subtract 20000.
TEST(Robustness, LongLinesEvaluate) {
  EngineSetup setup;
  EXPECT_DOUBLE_EQ(setup.evaluate(repeat(u"+1", 50000, u"1")), 50001);
  EXPECT_DOUBLE_EQ(setup.evaluate(repeat(u"-(1*1)", 20000, u"0")), -20000);
  EXPECT_DOUBLE_EQ(setup.evaluateComplex(repeat(u"+i", 30000, u"0")).im, 30000);
}

TEST(Robustness, MalformedLinesFailWithAMessage) {
  // The first two lines hold lone halves of a surrogate pair, which are not valid UTF-16.
  const std::u16string lines[] = {
      std::u16string(1, char16_t{0xD800}),
      std::u16string{u'1', u'+', char16_t{0xDC00}},
      u"sin(",
      u"sin(1,",
      u"((1)",
      u"1)",
      u")(",
      u",",
      u"!",
      u"\u2220",
      u"1 2 3",
      repeat(u"1+", 50000),
      repeat(u"(1", 5000),
      repeat(u"x", 100000),
      repeat(u"x", 100000, u"", u"("),
      u"sum(",
      u"sum(k,1,2,",
  };
  for (const std::u16string& line : lines) {
    EngineSetup setup;
    // Any message will do here; the test does not fix its text. toUtf8 turns a lone surrogate into
    // U+FFFD, so the excerpt can still be printed.
    EXPECT_TRUE(failureOf([&] { setup.evaluate(line); }).has_value()) << toUtf8(line.substr(0, 20));
    EXPECT_TRUE(failureOf([&] { setup.evaluateComplex(line); }).has_value());
  }
}

}  // namespace
}  // namespace numeryx

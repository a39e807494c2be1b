/*
 * Checks the queries that tell where a cursor stands in an input line: in which fraction, absolute
 * value, sum or product, how deep in templates and exponents, and where its operand begins.
 * Positions are indices of UTF-16 units, and a cursor at p stands before unit p. The queries take
 * the text and a position and keep nothing between calls, so the tests are independent tables of
 * texts and expected indices. Placeholders (▯) mark empty slots, and U+2061 and U+2060 open and
 * close an exponent box.
 */
#include "state/text/input_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"
#include "state/text/template_parts.h"

namespace numeryx {
namespace {

// The accepted positions run from just behind the opening parenthesis up to the closing one, both
// included. In the nested text the inner fraction holds 10 to 13 and the outer one the rest of 5
// to 16; 4 is still before the parenthesis and 17 is behind the whole.
TEST(FindEnclosingFrac, InnermostFractionWhosePartsHoldThePosition) {
  const std::u16string nested = u"frac(frac(1,2),3)";
  auto inner = findEnclosingFrac(nested, 10);
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->start, 5);
  EXPECT_EQ(inner->comma, 11);
  EXPECT_EQ(inner->end, 13);
  auto outer = findEnclosingFrac(nested, 14);  // end of the numerator, after the inner ")"
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->start, 0);
  EXPECT_EQ(outer->comma, 14);
  EXPECT_EQ(outer->end, 16);
  EXPECT_TRUE(findEnclosingFrac(nested, 16));
  EXPECT_FALSE(findEnclosingFrac(nested, 17));
  EXPECT_FALSE(findEnclosingFrac(nested, 4));
  // The letters "frac(" inside "mfrac(" are not a fraction of their own. The next two lines lack
  // the closing parenthesis and the comma, and neither counts as a fraction.
  EXPECT_FALSE(findEnclosingFrac(u"mfrac(1,2,3)", 7));
  EXPECT_FALSE(findEnclosingFrac(u"frac(1,2", 6));
  EXPECT_FALSE(findEnclosingFrac(u"frac(12)", 6));
  // Parentheses inside a part hide their commas.
  auto withCall = findEnclosingFrac(u"frac(log(2,8),3)", 14);
  ASSERT_TRUE(withCall);
  // The comma at 10 belongs to log, so the search must pass over it to the one at 13.
  EXPECT_EQ(withCall->comma, 13);
}

// As with frac, the parts begin behind the parenthesis: here at 8, while 7 still stands before it.
// A single comma gives no mixed number.
TEST(FindEnclosingMfrac, NeedsTwoCommas) {
  auto mixed = findEnclosingMfrac(u"1+mfrac(1,2,3)", 8);
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->start, 2);
  EXPECT_EQ(mixed->comma1, 9);
  EXPECT_EQ(mixed->comma2, 11);
  EXPECT_EQ(mixed->end, 13);
  EXPECT_FALSE(findEnclosingMfrac(u"1+mfrac(1,2,3)", 7));
  EXPECT_FALSE(findEnclosingMfrac(u"mfrac(1,2)", 7));
}

// Unlike the fractions, the name belongs to the range: position 5 lies within the inner "abs" and
// finds the inner call, and position 0 finds the outer one. Position 11 is behind the last
// parenthesis.
TEST(FindEnclosingAbs, FromTheNameToTheClosingParenthesis) {
  auto abs = findEnclosingAbs(u"abs(abs(x))+1", 5);
  ASSERT_TRUE(abs);
  EXPECT_EQ(abs->start, 4);
  EXPECT_EQ(abs->end, 9);
  EXPECT_EQ(findEnclosingAbs(u"abs(abs(x))+1", 0)->end, 10);
  EXPECT_FALSE(findEnclosingAbs(u"abs(abs(x))+1", 11));
  EXPECT_FALSE(findEnclosingAbs(u"abs(x", 2));
}

// A slot's end is the index of the comma or parenthesis behind it, so the last slot ends where the
// template does. The loop name and its "=" belong to no slot: contentStart is 2 but the first slot
// starts at 4.
TEST(MathTemplateInfo, SlotsAfterTheLoopName) {
  auto sum = MathTemplateInfo::tryParse(u"Σ(x=1,10,x^2)", 0);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->symbol, u'Σ');
  EXPECT_EQ(sum->contentStart, 2);
  EXPECT_EQ(sum->end, 12);
  ASSERT_EQ(sum->slots.size(), 3u);
  EXPECT_EQ(sum->slots[0].start, 4);
  EXPECT_EQ(sum->slots[0].end, 5);
  EXPECT_EQ(sum->slots[1].start, 6);
  EXPECT_EQ(sum->slots[2].start, 9);
  EXPECT_EQ(sum->slots[2].end, 12);

  // Without a loop name the first slot starts at the content start. The comma in (2,3) is nested
  // and does not split, which leaves three slots.
  auto unnamed = MathTemplateInfo::tryParse(u"Π(1,(2,3),x)", 0);
  ASSERT_TRUE(unnamed);
  EXPECT_EQ(unnamed->slots.size(), 3u);
  EXPECT_EQ(unnamed->slots[0].start, 2);
  // No template is found when the parenthesis is not closed or not there, when the position holds
  // another character, or when it lies behind the text.
  EXPECT_FALSE(MathTemplateInfo::tryParse(u"Σ(x=1,2", 0));
  EXPECT_FALSE(MathTemplateInfo::tryParse(u"Σx", 0));
  EXPECT_FALSE(MathTemplateInfo::tryParse(u"(Σ(1))", 0));
  EXPECT_FALSE(MathTemplateInfo::tryParse(u"Σ(1)", 7));
}

// The slots are 4-5, 6-8 and 9-12. Position 7 is one away from both 6 and 8 and goes to 6; 11 is
// nearer to 12 than to 9; 40 falls back to the last boundary.
TEST(MathTemplateInfo, SnapsToTheNearestBoundaryEarlierOnTies) {
  const auto sum = MathTemplateInfo::tryParse(u"Σ(x=1,10,x^2)", 0);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->snapToNearestSlotBoundary(2), 4);
  EXPECT_EQ(sum->snapToNearestSlotBoundary(7), 6);
  EXPECT_EQ(sum->snapToNearestSlotBoundary(11), 12);
  EXPECT_EQ(sum->snapToNearestSlotBoundary(40), 12);
}

// The inner template spans 8 to 17. Position 18 is behind its parenthesis but still before the
// outer one, so it belongs to Σ; position 1 stands before the outer parenthesis and belongs to
// none.
TEST(FindEnclosingMathTemplate, InnermostFromItsContentStart) {
  const std::u16string text = u"Σ(x=1,2,Π(y=1,2,y))";
  EXPECT_EQ(findEnclosingMathTemplate(text, 12)->symbol, u'Π');
  EXPECT_EQ(findEnclosingMathTemplate(text, 2)->symbol, u'Σ');
  EXPECT_EQ(findEnclosingMathTemplate(text, 18)->start, 0);
  EXPECT_FALSE(findEnclosingMathTemplate(text, 19));
  EXPECT_FALSE(findEnclosingMathTemplate(text, 1));
  EXPECT_FALSE(findEnclosingMathTemplate(u"Σ(x=1,2", 3));
}

// Fractions, roots, absolute values, sums and products count, while a call such as log does not.
// Unlike the findEnclosing queries, an unclosed "frac(1," counts, as the cursor is already inside
// it.
TEST(CurrentMathTemplateDepth, CountsTemplatesAroundTheCursor) {
  struct Case {
    const char16_t* text;
    int cursor;
    int depth;
  };
  const Case cases[] = {
      {u"frac(frac(▯,▯),▯)", 10, 2}, {u"frac(frac(▯,▯),▯)", 15, 1},
      {u"frac(frac(▯,▯),▯)", 17, 0}, {u"mfrac(√(abs(▯)),1,2)", 12, 3},
      {u"ⁿ√(2,Σ(x=▯,▯,▯))", 11, 2},  {u"frac(1,", 7, 1},
      {u"log(2,▯)^▯", 6, 0},         {u"", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(currentMathTemplateDepth(c.text, c.cursor), c.depth) << c.cursor;
  }
}

TEST(CurrentPowerDepth, CountsTheExponentsAroundTheCursor) {
  struct Case {
    const char16_t* text;
    int depth;
  };
  const Case cases[] = {
      {u"2^▯", 1},
      {u"2^3^▯", 2},
      {u"(1+2)^▯", 1},
      {u"2^(3^▯", 2},
      {u"1+2", 0},
      {u"x^2+y^▯", 1},
      {u"1)^2", 1},
      {u"", 0},
      {u"2^\u20613+4^\u2061▯", 2},
      {u"2^\u20613+4^\u20615\u2060", 1},
      {u"2^\u20613\u2060+1", 0},
      {u"2^2\u2060", 0},
  };
  for (const Case& c : cases) {
    const std::u16string text = c.text;
    EXPECT_EQ(currentPowerDepth(text, static_cast<int>(text.size())), c.depth);
  }
}

// Operators don't start a new slot, but an open parenthesis and a comma at its level do. Closed
// pairs are passed over: in f(a,(b),c the slot starts at 8, behind the second comma, and in
// (1)+(2) at 0.
TEST(CurrentSlotStart, StartOfTheOperandEndingAtTheCursor) {
  struct Case {
    const char16_t* text;
    int start;
  };
  const Case cases[] = {
      {u"3+4", 0}, {u"(1+2", 1}, {u"frac(1,2+3", 7}, {u"f(a,(b),c", 8}, {u"(1)+(2)", 0},
  };
  for (const Case& c : cases) {
    const std::u16string text = c.text;
    EXPECT_EQ(currentSlotStart(text, static_cast<int>(text.size())), c.start) << c.start;
  }
}

// Typing fills a slot, and never takes a power or a template away.
TEST(TemplateExtentAt, OnlySlotsAreReplaced) {
  // The result is the number of characters to replace: 1 on a placeholder, 0 on other text and at
  // positions outside it.
  EXPECT_EQ(templateExtentAt(u"frac(▯,▯)", 5), 1);
  EXPECT_EQ(templateExtentAt(u"e^2.5+1", 0), 0);
  EXPECT_EQ(templateExtentAt(u"10^-3", 0), 0);
  EXPECT_EQ(templateExtentAt(u"2e^1", 1), 0);
  EXPECT_EQ(templateExtentAt(u"x", 0), 0);
  EXPECT_EQ(templateExtentAt(u"x", 1), 0);
  EXPECT_EQ(templateExtentAt(u"x", -1), 0);
}

TEST(NeedsAnsPrefix, AfterNothingThatEndsAnOperand) {
  EXPECT_TRUE(needsAnsPrefix(u"", 0));
  EXPECT_TRUE(needsAnsPrefix(u"5+", 2));
  // What counts is the text before the cursor: at 0 nothing stands there, even though a digit
  // follows.
  EXPECT_TRUE(needsAnsPrefix(u"5+", 0));
  EXPECT_TRUE(needsAnsPrefix(u"√(", 2));
  EXPECT_TRUE(needsAnsPrefix(u"2×", 2));
  // Constants, π, %, ans and the variables end an operand as digits do; a constant's name may
  // end in a letter outside ASCII.
  for (const char16_t* text : {u"5", u"x", u"(1)", u"3!", u"2.", u"Z", u"π", u"2π", u"e", u"i",
                               u"15%", u"ans", u"‍c", u"‍mµ", u"2×‍ε0"}) {
    const std::u16string t = text;
    EXPECT_FALSE(needsAnsPrefix(t, static_cast<int>(t.size()))) << t.size();
  }
}

// Any text and any position, also outside the text, gives an answer without failing.
TEST(InputTextQueries, SurviveArbitraryTextAndPositions) {
  // Builds 1000 fractions, each nested in the numerator of the one before.
  std::u16string deep;
  for (int i = 0; i < 1000; ++i) deep += u"frac(";
  deep += u"1";
  for (int i = 0; i < 1000; ++i) deep += u",2)";
  const std::u16string texts[] = {
      u"",
      u")(,,((",
      u"frac(,)mfrac(,,",
      u"Σ(Π(Σ(",
      std::u16string{char16_t{0xD800}, u'f', u'(', char16_t{0xDFFF}, u',', u'1', u')'},
      u"abs(abs(",
      u"^^^))^",
      u"e^10^+",
      std::u16string(100000, u'('),
      deep,
  };
  for (const std::u16string& text : texts) {
    const int n = static_cast<int>(text.size());
    // Both ends, the middle and one step outside on either side. For the empty text some of these
    // coincide, which does no harm.
    for (int p : {-1, 0, 1, n / 2, n - 1, n, n + 1}) {
      findEnclosingFrac(text, p);
      findEnclosingMfrac(text, p);
      findEnclosingAbs(text, p);
      findEnclosingMathTemplate(text, p);
      currentMathTemplateDepth(text, p);
      currentPowerDepth(text, p);
      currentSlotStart(text, p);
      templateExtentAt(text, p);
      needsAnsPrefix(text, p);
      MathTemplateInfo::tryParse(text, p);
    }
  }
  // Each "frac(" is 5 units long, so the digit stands at 5000 and the innermost fraction starts at
  // 4995. Behind the digit, at 5001, all 1000 fractions are still open.
  EXPECT_EQ(findEnclosingFrac(deep, 5000)->start, 4995);
  EXPECT_EQ(currentMathTemplateDepth(deep, 5001), 1000);
}

// A box must be closed and hold something, its parentheses must match within it, and a comma in it
// is no separator, not even when a fraction surrounds the box. A power without a box needs none of
// this.
TEST(WellFormedLine, AnExponentBoxIsWholeLikeAPart) {
  struct Case {
    const char16_t* text;
    bool wellFormed;
  };
  const Case cases[] = {
      {u"2^\u20613+1\u2060", true},       {u"2^\u2061▯\u2060", true},
      {u"frac(2^\u20611\u2060,2)", true}, {u"2^3", true},
      {u"2^\u2061\u2060", false},         {u"2^\u20613", false},
      {u"2^\u2061(3\u2060)", false},      {u"2^\u20613)\u2060", false},
      {u"2^\u20611,2\u2060", false},      {u"frac(2^\u20611,2\u2060,3)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isWellFormedLine(c.text), c.wellFormed) << toUtf8(c.text);
}

// An empty slot counts as being at its end although the cursor stands before the placeholder. Two
// ends can follow each other: in the boxed numerator, 9 leaves the exponent and 10 the numerator.
// In √(lcm(4,9)) the cursor is at lcm's own parenthesis, so the key steps over it, and partEnd is
// the end of the root's part at 10.
TEST(ClosingBracket, LeavesAPartAtItsEndStepsOverInsideIsABracketElsewhere) {
  struct Case {
    const char16_t* text;
    int p;
    ClosingBracket::Kind kind;
    int partEnd;
  };
  const Case cases[] = {
      {u"√(2)", 3, ClosingBracket::leavesPart, 3},
      {u"√(▯)", 2, ClosingBracket::leavesPart, 3},
      {u"frac(2,3)", 6, ClosingBracket::leavesPart, 6},
      {u"2^\u20613\u2060", 4, ClosingBracket::leavesPart, 4},
      {u"frac(2^\u20613\u2060,4)", 9, ClosingBracket::leavesPart, 9},
      {u"frac(2^\u20613\u2060,4)", 10, ClosingBracket::leavesPart, 10},
      {u"√(lcm(4,9))", 9, ClosingBracket::stepsOver, 10},
      {u"√(2+3)", 3, ClosingBracket::bracket, 0},
      {u"(2)", 2, ClosingBracket::bracket, 0},
      {u"2^3", 3, ClosingBracket::bracket, 0},
  };
  for (const Case& c : cases) {
    const ClosingBracket closing = closingBracketAt(c.text, c.p);
    EXPECT_EQ(closing.kind, c.kind) << toUtf8(c.text) << " " << c.p;
    // A plain bracket has no part to leave; the 0 in those rows is a filler and is not compared.
    if (closing.kind != ClosingBracket::bracket) {
      EXPECT_EQ(closing.partEnd, c.partEnd);
    }
  }
}

}  // namespace
}  // namespace numeryx

/*
 * Builds span trees from short expression texts with a cursor position and compares their written
 * form with the expected one. Table rows pass through expectLayouts and layout, which combines a
 * row with a shared Setup and hands the built line to describe, so one string covers nesting,
 * cursor and offsets. In that notation inv is text under the cursor, block a free-standing cursor,
 * sq an empty slot, and ~ the hidden blink phase. The last two tests read the boxes directly for
 * colours, weights and gaps.
 */
#include "display/layout/math_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "display/layout/layout_constants.h"
#include "display/layout/layout_describe.h"

namespace numeryx {
namespace {

const TextStyle kBase{.size = 20.0};
const TextStyle kExponent{.size = 11.0};

// The cursor counts UTF-16 units, so 😀 takes two of them. With -1 no cursor is drawn, and a
// position past the end is drawn at the end.
struct Case {
  std::u16string_view text;
  int cursor;
  std::string_view expected;
};

// Calls set members with designated initialisers, which must follow the declaration order:
// reordering members here can stop {.exitedExp = true, .depth = 4} from compiling.
struct Setup {
  DisplayMode mode = DisplayMode::folio;
  bool cursorVisible = true;
  bool exitedExp = false;
  int depth = 0;
  // Passed to describe and not to the builder: it adds sizes to the string and leaves the layout
  // as it is.
  bool sizes = false;
  TextStyle base = kBase;
  TextStyle exponent = kExponent;
};

std::string layout(const Case& c, const Setup& setup) {
  const Line line = buildExpressionSpans({.text = c.text,
                                          .cursor = c.cursor,
                                          .baseStyle = setup.base,
                                          .exponentStyle = setup.exponent,
                                          .depth = setup.depth,
                                          .exitedExp = setup.exitedExp,
                                          .displayMode = setup.mode,
                                          .cursorVisible = setup.cursorVisible});
  return describe(line, {.sizes = setup.sizes});
}

// The array reference lets N be deduced, also from a braced list in the call, where the outer
// braces are the array and the inner ones a Case.
template <std::size_t N>
void expectLayouts(const Case (&cases)[N], const Setup& setup = {}) {
  for (const Case& c : cases) {
    EXPECT_EQ(layout(c, setup), c.expected)
        << "text index " << (&c - cases) << ", cursor " << c.cursor;
  }
}

// The raw strings need the ~ delimiter because a description can contain a parenthesis followed by
// a quote, which would end a plain raw string early.
TEST(MathLayout, PlainTextAndTheCursorInIt) {
  const Case cases[] = {
      {u"12+3", -1, R"~("12+3")~"},
      {u"12+3", 0, R"~(inv"1" "2+3")~"},
      {u"12+3", 2, R"~("12" inv"+" "3")~"},
      {u"12+3", 4, R"~("12+3" block)~"},
      {u"12+3", 9, R"~("12+3" block)~"},
      {u"", 0, R"~(block)~"},
      {u"", -1, R"~()~"},
      // The "E" of scientific notation is ordinary text.
      {u"1E5", 1, R"~("1" inv"E" "5")~"},
      // The cursor's character is a whole code point with its combining marks.
      {u"a😀b", 1, R"~("a" inv"😀" "b")~"},
      {u"x̄+1", 0, R"~(inv"x̄" "+1")~"},
      // On the "e" of "e^" or the "1" of "10^" the whole prefix is the cursor, inset by a pixel.
      {u"e^2", 0, R"~(inv1"e" exp("2")@top+3)~"},
      {u"10^2", 0, R"~(inv1"10" exp("2")@top+3)~"},
      {u"2e^3", 1, R"~("2" inv1"e" exp("3")@top+3)~"},
      {u"10^2", 1, R"~("1" inv"0" exp("2")@top+3)~"},
  };
  expectLayouts(cases);
}

TEST(MathLayout, Exponents) {
  const Case cases[] = {
      // At the exponent's end the cursor is in it, where typing goes; behind the end mark
      // that ► writes it is back on the line.
      {u"2^34", 4, R"~("2" exp("34" block)@top+3)~"},
      {u"2^34\u2060", 5, R"~("2" exp("34")@top+3 block)~"},
      {u"2^34\u2060", 4, R"~("2" exp("34" block)@top+3)~"},
      {u"2^3\u20604", -1, R"~("2" exp("3")@top+3 "4")~"},
      {u"2^34", 3, R"~("2" exp("3" inv"4")@top+3)~"},
      {u"2^34", 2, R"~("2" exp(inv"3" "4")@top+3)~"},
      {u"2^34", 1, R"~("2" block exp("34")@top+3)~"},
      {u"2^▯", 2, R"~("2" exp(sq*)@top+3)~"},
      {u"2^▯", 3, R"~("2" exp(sq block)@top+3)~"},
      // An exponent with nothing in it is an empty square at the top of the line.
      {u"2^", 2, R"~("2" sq*@top)~"},
      {u"2^+1", -1, R"~("2" sq@top "+1")~"},
      {u"2^-3x+1", -1, R"~("2" exp("-3x")@top+3 "+1")~"},
      {u"2^(1+2)3*4", -1, R"~("2" exp("(1+2)3")@top+3 "*4")~"},
      {u"2^(1+2", -1, R"~("2" exp("(1+2")@top+3)~"},
      {u"2^frac(1,2)", -1, R"~("2" exp(frac("1" | "2"))@top+3)~"},
      // The inverse mark is one raised "-1", tight against the name.
      {u"sin⁻¹(1)", -1, R"~("sin" sup"-1"@top "(1)")~"},
      {u"sin⁻¹(1)", 0, R"~(inv"s" "in" sup"-1"@top "(1)")~"},
      {u"sin⁻¹(1)", 6, R"~("sin" sup"-1"@top "(" inv"1" ")")~"},
      {u"2^(frac(1,2))", -1, R"~("2" exp("(" frac("1" | "2") ")")@top+3)~"},
      // Four nested levels, each further up; from the fifth on, flat raised runs.
      {u"2^3^4^5^6^7", -1,
       R"~("2" exp("3" exp("4" exp("5" exp("6" sup"7"@top)@top+10.14)@top+8.45)@top+5.28)@top+3)~"},
  };
  expectLayouts(cases);
  // Each nested level is 0.8 of the one around it: 11, 8.8, 7.04, 5.63. The flat run has 5, where
  // another step would give 4.5. From the second level on, the offsets match 0.6, 1.2 and 1.8
  // times the level's size: 8.8 × 0.6 = 5.28, 7.04 × 1.2 = 8.45, 5.632 × 1.8 = 10.14.
  expectLayouts(
      {{u"2^3^4^5^6^7", -1,
        R"~("2":20 exp("3":11 exp("4":8.8 exp("5":7.04 exp("6":5.63 sup"7":5@top)@top+10.14)@top+8.45)@top+5.28)@top+3)~"}},
      {.sizes = true});
}

// With depth 4 the first exponent is already flat. No box holds the cursor then, so the raised run
// is split around it and each piece carries its own @top. The text cannot tell an end cursor in
// the exponent from one behind it; exitedExp does.
TEST(MathLayout, FlatExponentsFromTheFourthLevel) {
  const Case cases[] = {
      {u"2^-1.5ab2_c+1", -1, R"~("2" sup"-1.5ab2_c"@top "+1")~"},
      // The same extent as on the lower levels; a deeper power stays in the raised run.
      {u"2^(x+1)y", -1, R"~("2" sup"(x+1)y"@top)~"},
      {u"2^x^2", -1, R"~("2" sup"x^2"@top)~"},
      {u"2^34", 3, R"~("2" sup"3"@top inv"4"@top)~"},
      {u"2^34", 4, R"~("2" sup"34"@top block@top)~"},
  };
  expectLayouts(cases, {.depth = 4});
  // Just stepped out of the exponent: the cursor stands on the line after it.
  expectLayouts({{u"2^34", 4, R"~("2" sup"34"@top block)~"}}, {.exitedExp = true, .depth = 4});
}

// In frac(12,3) the comma is at 7 and the closing parenthesis at 9. Either counts as the end of
// the slot before it, so 7 gives a block behind the 12. In a slot with just ▯ the block replaces
// the square, which is why 7 and 8 look alike in frac(▯,▯).
TEST(MathLayout, Fractions) {
  const Case cases[] = {
      {u"frac(▯,▯)", 5, R"~(frac(block | sq))~"},
      {u"frac(▯,▯)", 7, R"~(frac(sq | block))~"},
      {u"frac(▯,▯)", 8, R"~(frac(sq | block))~"},
      {u"frac(▯,▯)", 9, R"~(frac(sq | sq) block)~"},
      // In front of the template the cursor is a block before the box, never inside it.
      {u"frac(▯,▯)", 0, R"~(block frac(sq | sq))~"},
      {u"12+frac(1,2)", 3, R"~("12+" block frac("1" | "2"))~"},
      {u"frac(12,3)", 6, R"~(frac("1" inv"2" | "3"))~"},
      {u"frac(12,3)", 7, R"~(frac("12" block | "3"))~"},
      {u"frac(12,3)", 8, R"~(frac("12" | inv"3"))~"},
      // Inside the "frac(" opening the cursor goes to the numerator's start.
      {u"frac(12,3)", 2, R"~(frac(inv"1" "2" | "3"))~"},
      {u"frac(1,frac(2,3))", 14, R"~(frac("1" | frac("2" | inv"3")))~"},
      {u"frac(log(2,8),3)", -1, R"~(frac(logb("2" | "8")@baseline | "3"))~"},
      {u"frac(2^3,4)", -1, R"~(frac("2" exp("3")@top+3 | "4"))~"},
      {u"mfrac(1,2,3)", 6, R"~(mfrac(inv"1" | "2" | "3"))~"},
      {u"mfrac(1,2,3)", 7, R"~(mfrac("1" block | "2" | "3"))~"},
      {u"mfrac(1,2,3)", 8, R"~(mfrac("1" | inv"2" | "3"))~"},
      {u"mfrac(1,2,3)", 11, R"~(mfrac("1" | "2" | "3" block))~"},
      {u"mfrac(▯,▯,▯)", 6, R"~(mfrac(block | sq | sq))~"},
  };
  expectLayouts(cases);
}

// A square root has one slot, so a comma in it is content. In abs(1+abs(2) the single closing
// parenthesis belongs to the inner pair. A one-argument log is no template: its l becomes a
// separate run with the cursor as a block in front, while the l of ln turns inverse.
TEST(MathLayout, RootsAbsoluteValuesAndLogarithms) {
  const Case cases[] = {
      {u"√(▯)", 2, R"~(sqrt(block))~"},
      {u"√(2)+1", -1, R"~(sqrt("2") "+1")~"},
      {u"√(2)+1", 4, R"~(sqrt("2") inv"+" "1")~"},
      {u"√(1,2)", -1, R"~(sqrt("1,2"))~"},
      {u"ⁿ√(3,8)", 3, R"~(root(inv"3" | "8"))~"},
      {u"ⁿ√(3,8)", 5, R"~(root("3" | inv"8"))~"},
      {u"ⁿ√(▯,▯)", 3, R"~(root(block | sq))~"},
      {u"abs(x)", 4, R"~(abs(inv"x")@baseline)~"},
      {u"abs(x)", 6, R"~(abs("x")@baseline block)~"},
      {u"abs(▯)", 4, R"~(abs(block)@baseline)~"},
      // Without its ")" the content runs to the end; the text's end is after the box.
      {u"abs(3", -1, R"~(abs("3")@baseline)~"},
      {u"abs(3", 4, R"~(abs(inv"3")@baseline)~"},
      {u"abs(3", 5, R"~(abs("3")@baseline block)~"},
      {u"abs(1+abs(2)", -1, R"~(abs("1+" abs("2")@baseline)@baseline)~"},
      {u"log(2,8)", -1, R"~(logb("2" | "8")@baseline)~"},
      {u"log(2,8)", 1, R"~(logb(inv"2" | "8")@baseline)~"},
      {u"log(2,8)", 5, R"~(logb("2" block | "8")@baseline)~"},
      {u"log(2,8)", 7, R"~(logb("2" | "8" block)@baseline)~"},
      {u"log(▯,▯)", 4, R"~(logb(block | sq)@baseline)~"},
      {u"log(8)", 0, R"~(block "l" "og(8)")~"},
      {u"ln(8)", 0, R"~(inv"l" "n(8)")~"},
  };
  expectLayouts(cases);
}

// Positions of ‹Σ(x=1,10,x^2)›: Σ 0, ( 1, x= 2-3, 1 4, "," 5, 10 6-7, "," 8, x^2 9-11, ) 12.
TEST(MathLayout, SumsAndProductsShowTheirSlotsAsPlainText) {
  // Slots stay flat, so x^2 is not raised here, though a power behind the box is. On a comma or
  // the closing parenthesis the cursor is an arrow ending that slot; on the fixed x= it is not
  // drawn. A fourth part is dropped together with the cursor behind it.
  const Case cases[] = {
      {u"Σ(x=1,10,x^2)", -1, R"~(Σ("x=" "1" | "10" | "x^2"))~"},
      {u"Σ(x=1,10,x^2)", 10, R"~(Σ("x=" "1" | "10" | "x" inv"^" "2"))~"},
      {u"Σ(x=1,10,x^2)", 12, R"~(Σ("x=" "1" | "10" | "x^2" arrow))~"},
      {u"Σ(x=1,10,x^2)", 4, R"~(Σ("x=" inv"1" | "10" | "x^2"))~"},
      {u"Σ(x=1,10,x^2)", 5, R"~(Σ("x=" "1" arrow | "10" | "x^2"))~"},
      {u"Σ(x=1,10,x^2)", 2, R"~(Σ("x=" "1" | "10" | "x^2"))~"},
      {u"Σ(x=1,10,x^2)", 0, R"~(block Σ("x=" "1" | "10" | "x^2"))~"},
      {u"Σ(x=1,10,x^2)", 1, R"~(block Σ("x=" "1" | "10" | "x^2"))~"},
      {u"Σ(x=1,10,x^2)", 13, R"~(Σ("x=" "1" | "10" | "x^2") block)~"},
      {u"Σ(x=▯,▯,▯)", 4, R"~(Σ("x=" block | sq | sq))~"},
      {u"Π(x=1,5,frac(1,x))", -1, R"~(Π("x=" "1" | "5" | "frac(1,x)"))~"},
      {u"Σ(x=1,2,3,4)", 11, R"~(Σ("x=" "1" | "2" | "3"))~"},
      {u"2+Σ(x=1,2,3)^2", -1, R"~("2+" Σ("x=" "1" | "2" | "3") exp("2")@top+3)~"},
  };
  expectLayouts(cases);
}

// A template without all its parts gives up its first character as a separate run, and reading
// goes on after it. So ⁿ√(2) still yields a square root, but the frac left over from mfrac(1,2)
// stays text. A cursor on the given-up character is a block before it.
TEST(MathLayout, MalformedTemplatesAreTheirCharacters) {
  const Case cases[] = {
      {u"frac(1,2", -1, R"~("f" "rac(1,2")~"},
      {u"frac(12)", -1, R"~("f" "rac(12)")~"},
      {u"frac(12)", 0, R"~(block "f" "rac(12)")~"},
      {u"mfrac(1,2)", -1, R"~("m" "frac(1,2)")~"},
      {u"√2", -1, R"~("√" "2")~"},
      {u"ⁿ√(2)", -1, R"~("ⁿ" sqrt("2"))~"},
      {u"Σ(x=1,2)", -1, R"~("Σ" "(x=1,2)")~"},
      {u"Σ(x=1,2,3", -1, R"~("Σ" "(x=1,2,3")~"},
      {u"Σ", 0, R"~(block "Σ")~"},
      {u"log(8)", -1, R"~("l" "og(8)")~"},
      {u"1)+frac(", -1, R"~("1)+" "f" "rac(")~"},
  };
  expectLayouts(cases);
}

// The cursor's item stays in the tree, marked ~, so both phases have the same structure. A
// selected square just loses its star.
TEST(MathLayout, HiddenBlinkPhase) {
  const Case cases[] = {
      {u"12", 0, R"~(inv~"1" "2")~"},
      {u"12", 2, R"~("12" block~)~"},
      {u"e^2", 0, R"~(inv1~"e" exp("2")@top+3)~"},
      {u"frac(▯,▯)", 5, R"~(frac(block~ | sq))~"},
      {u"2^▯", 2, R"~("2" exp(sq)@top+3)~"},
      {u"2^", 2, R"~("2" sq@top)~"},
      {u"Σ(x=1,2,3)", 9, R"~(Σ("x=" "1" | "2" | "3" arrow~))~"},
  };
  expectLayouts(cases, {.cursorVisible = false});
}

TEST(MathLayout, ClassicModeDrawsTheLineAsText) {
  const Case cases[] = {
      {u"2^3", -1, R"~("2^3")~"},
      {u"2^3", 1, R"~("2" inv"^" "3")~"},
      {u"2^3", 3, R"~("2^3" block)~"},
      {u"frac(1,2)", -1, R"~("frac(1,2)")~"},
      {u"√(▯)+abs(2)+log(2,8)", -1, R"~("√(▯)+abs(2)+log(2,8)")~"},
      {u"e^(2)", 0, R"~(inv1"e" "^(2)")~"},
      {u"10^(2)", 0, R"~(inv1"10" "^(2)")~"},
      {u"mfrac(1,2,3)", -1, R"~(mfrac1("1" | "2" | "3"))~"},
      {u"mfrac(1,2,3)", 8, R"~(mfrac1("1" | inv"2" | "3"))~"},
      {u"mfrac(▯,2^3,3)", 6, R"~(mfrac1(block | "2^3" | "3"))~"},
      {u"Σ(x=1,10,x^2)", -1, R"~(Σ("x=" "1" | "10" | "x^2"))~"},
      // A box from the two-dimensional mode reads as a bracketed exponent; end marks are not drawn.
      {u"2^\u20613+1\u2060+1", -1, R"~("2^" "(" "3+1" ")" "+1")~"},
      {u"2^\u20613^2\u2060\u2060", -1, R"~("2^" "(" "3^2" ")")~"},
  };
  expectLayouts(cases, {.mode = DisplayMode::classic});
}

TEST(MathLayout, SizesFollowTheStyles) {
  const Case cases[] = {
      {u"1", 1, R"~("1":20 block:11x17)~"},
      {u"frac(▯,▯)", 5, R"~(frac(block:7.92x12.24 | sq:12.96))~"},
      {u"frac(1,frac(2,3))", -1, R"~(frac("1":14.4 | frac("2":10.37 | "3":10.37)))~"},
      {u"frac(2^3,1)", -1, R"~(frac("2":14.4 exp("3":7.92)@top+3 | "1":14.4))~"},
      {u"mfrac(1,2,3)", -1, R"~(mfrac("1":20 | "2":14.4 | "3":14.4))~"},
      {u"ⁿ√(3,8)", -1, R"~(root("3":9.9 | "8":20):11)~"},
      {u"log(2,8)", -1, R"~(logb("2":11 | "8":20)@baseline)~"},
      {u"Σ(x=1,2,3)", 9, R"~(Σ("x=":11 "1":11 | "2":11 | "3":20 arrow:13x17):20)~"},
      {u"2^", -1, R"~("2":20 sq:8@top)~"},
  };
  expectLayouts(cases, {.sizes = true});
  // Styles without a size fall back to the builders' own sizes.
  const Case unsized[] = {
      {u"1", 1, R"~("1" block:7.7x11.9)~"},
      {u"frac(▯,1)", -1, R"~(frac(sq:12.96 | "1":14.4))~"},
      {u"Σ(x=1,2,3)", -1, R"~(Σ("x=":9.9 "1":9.9 | "2":9.9 | "3"):18)~"},
      {u"2^3^4", -1, R"~("2" exp("3" exp("4":7.2)@top+4.32)@top+3)~"},
      {u"log(2,8)", -1, R"~(logb("2":7.7 | "8")@baseline)~"},
  };
  // The fallbacks differ by builder: the block's 7.7x11.9 fits a text size of 14, the fraction's
  // 14.4 fits 20, and the sum's limits of 9.9 are 0.55 of its symbol's 18.
  expectLayouts(unsized, {.sizes = true, .base = {}, .exponent = {}});
  expectLayouts({{u"mfrac(1,2,3)", -1, R"~(mfrac1("1":20 | "2":20 | "3":20))~"}},
                {.mode = DisplayMode::classic, .sizes = true});
}

TEST(MathLayout, CursorColoursComeFromTheStyle) {
  const TextStyle green{.size = 20.0, .color = 0xFF00FF00u};
  const Line onChar = buildExpressionSpans({.text = u"12", .cursor = 0, .baseStyle = green});
  // Both std::get and at throw on a wrong type or index, so a changed layout fails the test here.
  const auto& inverse = std::get<CursorOnText>(onChar.at(0).content);
  EXPECT_EQ(inverse.fill, 0xFF00FF00u);
  EXPECT_EQ(inverse.run.style.color, layout::kPaper);
  EXPECT_EQ(std::get<TextRun>(onChar.at(1).content).style.color, 0xFF00FF00u);

  // Without a style or mode the defaults give the two-dimensional box in ink. Position 9 is the
  // end of the text.
  const Line atEnd = buildExpressionSpans({.text = u"frac(1,2)", .cursor = 9});
  EXPECT_EQ(std::get<FractionBox>(atEnd.at(0).content).barColor, layout::kInk);
  EXPECT_EQ(std::get<BlockCursor>(atEnd.at(1).content).fill, layout::kInk);
}

TEST(MathLayout, TemplateGlyphsAndGeometry) {
  const Line sum = buildExpressionSpans({.text = u"Π(x=1,2,3)", .baseStyle = kBase});
  const auto& box = std::get<SigmaPiBox>(sum.at(0).content);
  EXPECT_EQ(box.symbol.text, u"Π");
  EXPECT_EQ(box.symbol.style.weight, 800);
  EXPECT_EQ(box.bandGap, 11);
  EXPECT_EQ(box.bandOverhang, 20);
  EXPECT_EQ(box.sideMargin, 10);

  const Line abs = buildExpressionSpans({.text = u"abs(1)", .baseStyle = kBase});
  const auto& bars = std::get<AbsBox>(abs.at(0).content);
  EXPECT_EQ(bars.leftBar.text, u"|");
  EXPECT_EQ(bars.leftBar.style.weight, 900);
  EXPECT_EQ(bars.leftBar.style.lineHeight, 1.0);
  EXPECT_EQ(std::get<TextRun>(bars.content.at(0).content).style.lineHeight, 1.0);

  const Line log = buildExpressionSpans({.text = u"log(2,8)", .baseStyle = kBase});
  const auto& logBase = std::get<LogBaseBox>(log.at(0).content);
  EXPECT_EQ(logBase.log.text, u"log");
  EXPECT_EQ(logBase.open.text, u"(");
  EXPECT_EQ(logBase.close.text, u")");

  const Line root = buildExpressionSpans({.text = u"√(2)", .baseStyle = kBase});
  EXPECT_EQ(std::get<RootBox>(root.at(0).content).radical.text, u"√");

  // Classic mode is needed to get this box; the other mode describes a mixed fraction as mfrac,
  // not mfrac1.
  const Line mixed = buildExpressionSpans(
      {.text = u"mfrac(1,2,3)", .baseStyle = kBase, .displayMode = DisplayMode::classic});
  const auto& inlineMixed = std::get<InlineMixedFractionBox>(mixed.at(0).content);
  EXPECT_EQ(inlineMixed.hook.text, u"└");
  EXPECT_EQ(inlineMixed.hook.style.size, 15.0);
  EXPECT_EQ(inlineMixed.slash.text, u"/");
}

}  // namespace
}  // namespace numeryx

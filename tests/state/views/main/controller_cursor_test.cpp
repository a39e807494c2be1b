// The cases of docs/input-line.md.
#include <gtest/gtest.h>

#include <string>

#include "tests/state/controller/controller_test_support.h"

namespace numeryx {
namespace {

// Positions count UTF-16 units from the start of the line. In frac(▯,▯) the opening takes five
// units, so the numerator slot is at 5, the denominator slot at 7 and the place behind the
// fraction at 9.
struct MoveCase {
  // Used as the gtest case name, so it has to be unique in its table and made of letters, digits
  // or underscores.
  const char* name;
  std::u16string text;
  int cursor;
  std::u16string_view keys;
  int cursorAfter;
  bool classicMode = false;
};

class CursorTest : public ControllerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CursorTest, KeysMoveTheCursor) {
  const MoveCase& c = GetParam();
  if (c.classicMode) classic();
  line(c.text, c.cursor);
  keys(c.keys);
  EXPECT_EQ(state().cursor, c.cursorAfter);
  // The arrows leave the text alone in these rows. Right at the end of an exponent writes an end
  // mark, so that case belongs to the editing table.
  EXPECT_EQ(state().input, c.text);
}

// A filled part has a stop at either end: in frac(12,3) right goes from 7, before the comma, to 8
// behind it. An empty slot is one stop, so right jumps from 5 to 7. In 5^2 left goes from 2 to 0,
// since there is no stop between the base and its caret. A sum's x= is fixed text, so its first
// slot starts at 4 and left stays there, while left in abs(▯) leaves the template. Up from 13 in
// frac(1,frac(2,3)) goes to 6, the end of the outer numerator.
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorTest,
    ::testing::Values(
        MoveCase{"LeftAtTheStartStays", u"12", 0, u"left", 0},
        MoveCase{"RightAtTheEndStays", u"12", 2, u"right", 2},
        MoveCase{"RightEntersAnEmptyNumerator", u"frac(▯,▯)", 0, u"right", 5},
        MoveCase{"RightGoesToTheEmptyDenominator", u"frac(▯,▯)", 0, u"right right", 7},
        MoveCase{"RightLeavesTheFraction", u"frac(▯,▯)", 0, u"right right right", 9},
        MoveCase{"LeftFromDenominatorToEmptyNumerator", u"frac(▯,▯)", 7, u"left", 5},
        MoveCase{"LeftLeavesTheFraction", u"frac(▯,▯)", 7, u"left left", 0},
        MoveCase{"RightFromNumeratorEnd", u"frac(12,3)", 7, u"right", 8},
        MoveCase{"LeftFromDenominatorStart", u"frac(12,3)", 8, u"left", 7},
        MoveCase{"LeftIntoAFractionFromBehind", u"frac(12,3)", 10, u"left", 9},
        MoveCase{"MixedFractionPartToPart", u"mfrac(1,▯,3)", 0, u"right right right", 8},
        MoveCase{"MixedFractionLeftToFilledWhole", u"mfrac(1,▯,3)", 8, u"left", 7},
        MoveCase{"LeftOutOfAnExponent", u"5^2", 3, u"left", 2},
        MoveCase{"LeftJumpsInFrontOfTheBase", u"5^2", 3, u"left left", 0},
        MoveCase{"RightJumpsOverTheCaret", u"5^2", 0, u"right", 2},
        MoveCase{"SumLeftAtTheFirstSlotStays", u"Σ(x=1,10,x)", 4, u"left", 4},
        MoveCase{"SumRightToTheNextSlot", u"Σ(x=1,10,x)", 5, u"right", 6},
        MoveCase{"SumRightLeavesAfterTheBody", u"Σ(x=1,10,x)", 10, u"right", 11},
        MoveCase{"SumLeftToThePreviousSlotEnd", u"Σ(x=1,10,x)", 9, u"left", 8},
        MoveCase{"SumEnteredFromTheLeftSnapsToASlot", u"Σ(x=1,10,x)", 1, u"right", 4},
        MoveCase{"AbsoluteValueRightLeaves", u"abs(▯)", 4, u"right", 6},
        MoveCase{"AbsoluteValueLeftLeaves", u"abs(▯)", 4, u"left", 0},
        // Inside an absolute value a nested fraction still moves part to part, and the
        // cursor never stops inside a fraction's opening text.
        MoveCase{"AbsoluteValueStepsIntoANestedNumerator", u"abs(2frac(1,2))", 5, u"right", 10},
        MoveCase{"AbsoluteValueNestedNumeratorLeft", u"abs(2frac(1,2))", 10, u"left", 5},
        MoveCase{"ClassicAbsIsPlainText", u"abs(1)", 4, u"left", 3, true},
        // Openings and names are one stop each.
        MoveCase{"RightStepsOverAFunctionOpening", u"sin(30)", 0, u"right", 4},
        MoveCase{"LeftStepsOverAFunctionOpening", u"sin(30)", 4, u"left", 0},
        MoveCase{"RightStepsOverAnInverseFunctionOpening", u"sin⁻¹(1)", 0, u"right", 6},
        MoveCase{"RightStepsOverARootOpening", u"√(58)", 0, u"right", 2},
        MoveCase{"RightStepsOverANthRootOpening", u"ⁿ√(3,8)", 0, u"right", 3},
        MoveCase{"RightStepsOverALogOpening", u"log(2,8)", 0, u"right", 4},
        MoveCase{"LeftStepsOverACombinatoricsName", u"5 nCr 2", 5, u"left", 2},
        MoveCase{"RightStepsOverAns", u"ans+1", 0, u"right", 3},
        MoveCase{"RightStepsOverAConstant", u"2\u200Dme", 1, u"right", 4},
        MoveCase{"ClassicStepsThroughNames", u"sin(30)", 0, u"right", 1, true},
        // ▲ and ▼ walk out through nested fractions before they reach the history.
        MoveCase{"UpFromAnInnerNumeratorToTheOuterNumerator", u"frac(1,frac(2,3))", 13, u"up", 6},
        MoveCase{"DownFromAnInnerDenominatorToTheOuterDenominator", u"frac(frac(1,2),3)", 13,
                 u"down", 15},
        MoveCase{"UpFromAFractionInAMixedDenominator", u"mfrac(1,2,frac(3,4))", 16, u"up", 9},
        MoveCase{"UpFromDenominatorToFilledNumerator", u"frac(12,3)", 9, u"up", 7},
        MoveCase{"UpToAnEmptyNumeratorStart", u"frac(▯,3)", 8, u"up", 5},
        MoveCase{"DownFromNumeratorToDenominatorStart", u"frac(12,34)", 6, u"down", 8},
        MoveCase{"MixedUpFromDenominatorToEmptyNumerator", u"mfrac(1,▯,3)", 11, u"up", 8},
        MoveCase{"MixedUpFromNumeratorToWhole", u"mfrac(1,▯,3)", 8, u"up", 7},
        MoveCase{"MixedDownFromWholeToNumerator", u"mfrac(1,▯,3)", 7, u"down", 8},
        MoveCase{"MixedDownFromNumeratorToDenominator", u"mfrac(1,▯,3)", 8, u"down", 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, RightAtTheEndAndOutOfATemplateMarksTheExit) {
  // Right cannot move here, yet the press itself sets the mark.
  line(u"12");
  keys(u"right");
  EXPECT_TRUE(state().main.line.exitedExp);
  // Position 10 is the end of the last slot; right moves to 11, behind the closing parenthesis.
  line(u"Σ(x=1,10,x)", 10);
  keys(u"right");
  EXPECT_TRUE(state().main.line.exitedExp);
  // Going back has to take the mark away again.
  keys(u"left");
  EXPECT_FALSE(state().main.line.exitedExp);
}

// A delete may change the text, so each row gives the line before and after one press; equal texts
// mean that the press takes nothing away.
struct DeleteCase {
  const char* name;
  std::u16string text;
  int cursor;
  std::u16string after;
  int cursorAfter;
};

class DeleteTest : public ControllerTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, DeleteRemovesBeforeTheCursor) {
  const DeleteCase& c = GetParam();
  line(c.text, c.cursor);
  keys(u"delete");
  EXPECT_EQ(state().input, c.after);
  EXPECT_EQ(state().cursor, c.cursorAfter);
}

// Delete behind frac(1,23) steps over the closing parenthesis and takes the 3, which puts the
// cursor at 8. At 9 in Σ(x=1,10,5) the last slot has nothing before the cursor, so the previous
// slot loses its 0 and the cursor goes to 7. Taking the caret of 5^23 also takes its end mark
// U+2060; otherwise a mark without a power would stay in the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteTest,
    ::testing::Values(
        DeleteCase{"OneCharacter", u"123", 2, u"13", 1},
        DeleteCase{"NothingAtTheStart", u"123", 0, u"123", 0},
        DeleteCase{"EmptyExponentWithItsCaret", u"5^▯", 2, u"5", 1},
        DeleteCase{"WholePhysicalConstant", u"2+\u200Dme", 5, u"2+", 2},
        DeleteCase{"ConstantWithGreekLetters", u"\u200Dε0", 3, u"", 0},
        DeleteCase{"SumSlotKeepsAPlaceholder", u"Σ(x=1,10,5)", 10, u"Σ(x=1,10,▯)", 9},
        DeleteCase{"SumSlotStartTakesFromThePreviousSlot", u"Σ(x=1,10,5)", 9, u"Σ(x=1,1,5)", 7},
        DeleteCase{"SumSlotLongerContent", u"Σ(x=1,10,52)", 11, u"Σ(x=1,10,5)", 10},
        // The line stays well formed: templates go whole or lose a character
        // of a part, and an emptied part gets its slot back.
        DeleteCase{"AtTheDenominatorStartTheNumeratorLosesItsLast", u"frac(1,2)", 7, u"frac(▯,2)",
                   5},
        DeleteCase{"AtTheDenominatorStartAnEmptyNumeratorIsEntered", u"frac(▯,2)", 7, u"frac(▯,2)",
                   5},
        DeleteCase{"AtTheNumeratorStartNothingBreaks", u"frac(1,2)", 5, u"frac(1,2)", 5},
        DeleteCase{"BehindAFractionStepsIntoIt", u"frac(1,23)", 10, u"frac(1,2)", 8},
        DeleteCase{"EmptiedDenominatorGetsItsSlot", u"frac(1,2)", 8, u"frac(1,▯)", 7},
        DeleteCase{"EmptyFractionGoesWhole", u"1+frac(▯,▯)", 11, u"1+", 2},
        DeleteCase{"EmptyFractionFromItsNumerator", u"1+frac(▯,▯)", 7, u"1+", 2},
        DeleteCase{"EmptySquareRootGoesWhole", u"√(▯)", 4, u"", 0},
        DeleteCase{"BehindASquareRoot", u"√(25)", 5, u"√(2)", 3},
        DeleteCase{"EmptyMixedFractionGoesWhole", u"mfrac(▯,▯,▯)", 12, u"", 0},
        DeleteCase{"EmptyLogarithmFromItsArgument", u"log(▯,▯)", 6, u"", 0},
        DeleteCase{"FunctionOpeningGoesWhole", u"2sin(", 5, u"2", 1},
        DeleteCase{"LastExponentCharacterLeavesASlot", u"5^2", 3, u"5^▯", 2},
        DeleteCase{"EndMarkStepsBackIntoTheExponent", u"5^23\u2060", 5, u"5^2", 3},
        DeleteCase{"CaretGoesWithItsEndMark", u"5^23\u20604", 2, u"5234", 1},
        DeleteCase{"EmptyExponentGoesWithItsEndMark", u"5^▯\u2060+1", 2, u"5+1", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, UpAndDownSelectHistoryEntriesWithinTheHistory) {
  line(u"1");
  keys(u"enter");
  line(u"2");
  keys(u"enter clear clear");
  // Both entries have to be hidden at this point, or the next press would prove nothing about
  // bringing them back.
  ASSERT_EQ(state().main.hiddenHistory, 2);
  // The first press does two things: it shows the hidden entries and selects the newest one. The
  // selection counts from 1, and 0 means no entry.
  keys(u"up");
  EXPECT_EQ(state().main.recallIndex, 1);
  EXPECT_EQ(state().main.hiddenHistory, 0);
  // Two entries allow 2 at most, so the extra presses have no effect.
  keys(u"up up up");
  EXPECT_EQ(state().main.recallIndex, 2);
  // From 2 the third press finds 0 and stays there.
  keys(u"down down down");
  EXPECT_EQ(state().main.recallIndex, 0);
}

// With no entries the upper bound is 0, so the index cannot point past the history.
TEST_F(ControllerTest, UpWithoutHistoryChangesNothing) {
  keys(u"up");
  EXPECT_EQ(state().main.recallIndex, 0);
}

}  // namespace
}  // namespace numeryx

/*
 * Presses editing keys and compares the line and the cursor as plain text, where ▯ is an empty
 * slot, U+2061 opens a power's box and U+2060 ends its exponent. The first table starts from a
 * given line and the second from a blank one, where repeated keys replace their own text. The
 * tests after them follow what outlasts one key: the cycle of the logarithm key, the armed shift
 * and the history selection. The menu templates go past the controller and edit a CalculatorState
 * through mainLine().
 */
#include <gtest/gtest.h>

#include <string>

#include "state/editor/templates.h"
#include "state/views/main/main_line.h"
#include "tests/state/controller/controller_test_support.h"

namespace numeryx {
namespace {

struct EditCase {
  const char* name;
  std::u16string before;
  int cursor;
  std::u16string_view keys;
  std::u16string after;
  // Invisible marks count as one unit each. After power on 5 the slot is at 3, behind the 5, the
  // caret and the opening mark; after square on 3 the cursor is at 4, behind the end mark.
  int cursorAfter;
  // Classic rows expect plain text: no slots, no box marks and no end mark after a power.
  bool classicMode = false;
};

class EditingTest : public ControllerTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditingTest, KeysEditTheLine) {
  const EditCase& c = GetParam();
  if (c.classicMode) classic();
  line(c.before, c.cursor);
  keys(c.keys);
  EXPECT_EQ(state().input, c.after);
  EXPECT_EQ(state().cursor, c.cursorAfter);
}

// Overwrite is the starting mode: 9 at 1 in 123 gives 193, but 1923 after 2nd delete. At a
// template's comma or closing parenthesis a digit is inserted, since replacing it would break the
// template. frac takes the operand before the cursor, so 3+4 becomes the numerator and the cursor
// goes to the slot at 9: five units for the opening, three for the sum, one for the comma. In 2^1
// it takes just the exponent. Four nested fractions or powers are the limit; a fifth press leaves
// line and cursor as they were.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditingTest,
    ::testing::Values(
        EditCase{"OverwriteReplacesTheCharacterUnderTheCursor", u"123", 1, u"9", u"193", 2},
        EditCase{"InsertModeInserts", u"123", 1, u"2nd delete 9", u"1923", 2},
        EditCase{"DigitAtAFractionCommaIsInserted", u"frac(1,2)", 6, u"5", u"frac(15,2)", 7},
        EditCase{"DigitAtAFractionEndIsInserted", u"frac(1,2)", 8, u"5", u"frac(1,25)", 9},
        EditCase{"DigitFillsASlot", u"frac(▯,▯)", 5, u"7", u"frac(7,▯)", 6},
        // Typing never takes a template or a power away: overwrite keeps template openings,
        // names and the "^" of powers intact, and insert mode inserts before them.
        EditCase{"TypingBeforeAnExpPowerInsertsIt", u"e^2+1", 0, u"5", u"5e^2+1", 1},
        EditCase{"InsertModeBeforeAnExpPowerKeepsIt", u"2*e^2", 2, u"2nd delete 4", u"2*4e^2", 3},
        EditCase{"OverwriteInsertsBeforeATenPower", u"2+10^2", 2, u"5", u"2+510^2", 3},
        EditCase{"OverwriteInsertsBeforeAFraction", u"frac(1,2)", 0, u"5", u"5frac(1,2)", 1},
        EditCase{"OverwriteInsertsBeforeAnExponent", u"5^2", 1, u"3", u"53^2", 2},
        EditCase{"OverwriteInsertsBeforeAFunctionName", u"2+sin(30)", 2, u"5", u"2+5sin(30)", 3},
        EditCase{"OverwriteInsertsBeforeASquareRoot", u"√(9)", 0, u"5", u"5√(9)", 1},
        EditCase{"OverwriteInsertsBeforeALogarithm", u"log(2,8)", 0, u"5", u"5log(2,8)", 1},
        EditCase{"OverwriteInsertsBeforeASum", u"Σ(x=1,2,x)", 0, u"5", u"5Σ(x=1,2,x)", 1},
        EditCase{"OverwriteInsertsBeforeAns", u"ans+1", 0, u"5", u"5ans+1", 1},
        // Openings are one cursor stop, so typing never lands inside one.
        EditCase{"TypingAfterStepsOverARootOpening", u"√(8)", 0, u"right 5", u"√(5)", 3},
        EditCase{"TypingAfterStepsOverALogOpening", u"log(2,8)", 0, u"right 5", u"log(5,8)", 5},
        // ► at the end of an exponent writes its end mark: what follows is on the base line.
        EditCase{"RightLeavesTheExponentWithAnEndMark", u"2^3", 3, u"right 4", u"2^3\u20604", 5},
        EditCase{"RightPassesAnExistingEndMark", u"2^3\u20604", 3, u"right", u"2^3\u20604", 4},
        EditCase{"RightLeavesOneExponentAtATime", u"2^3^2", 5, u"right right", u"2^3^2\u2060\u2060",
                 7},
        EditCase{"RightInsideAnExponentStepsOnly", u"2^34", 3, u"right", u"2^34", 4},
        EditCase{"SquareAfterTheEndMarkTakesThePower", u"2^3", 3, u"right square",
                 u"2^3\u2060^2\u2060", 7},
        EditCase{"ClassicRightWritesNoMark", u"2^3", 3, u"right", u"2^3", 3, true},
        // Nothing typed breaks a template apart.
        EditCase{"OperatorOnAnExponentSlotGoesBehindIt", u"2^▯", 2, u"+", u"2^▯+", 4},
        EditCase{"ParenthesisInAPartComesWithItsClosing", u"frac(▯,▯)", 5, u"(", u"frac((),▯)", 6},
        EditCase{"FunctionInAPartComesWithItsClosing", u"√(▯)", 2, u"sin", u"√(sin())", 6},
        EditCase{"ClosingInAPartStepsOverItsParenthesis", u"frac((2),▯)", 7, u")", u"frac((2),▯)",
                 8},
        EditCase{"ClosingThatWouldEndATemplateIsRefused", u"frac(2+3,▯)", 6, u")", u"frac(2+3,▯)",
                 6},
        EditCase{"CommaThatWouldSplitAPartIsRefused", u"√(2)", 3, u"lit:,", u"√(2)", 3},
        EditCase{"ParenthesisOnTheBaseLineStaysOpen", u"2", 1, u"(", u"2(", 2},
        EditCase{"ClassicOverwritesPlainText", u"5^2", 1, u"3", u"532", 2, true},
        EditCase{"OperatorOnABlankLineTakesAns", u"", 0, u"+", u"ans+", 4},
        EditCase{"NegIsAMinusWithoutAns", u"", 0, u"neg 2", u"-2", 2},
        EditCase{"LiteralKeysInsertTheirText", u"", 0, u"lit:A 2nd 2 2nd .", u"AB,", 3},
        EditCase{"FractionOnAnEmptyLine", u"", 0, u"frac", u"frac(▯,▯)", 5},
        EditCase{"FractionTakesTheOperandBeforeIt", u"3+4", 3, u"frac", u"frac(3+4,▯)", 9},
        // The operand never reaches out of the exponent the cursor is in.
        EditCase{"FractionInAnExponentTakesOnlyTheExponent", u"2^1", 3, u"frac", u"2^frac(1,▯)", 9},
        EditCase{"FractionInANestedExponent", u"2^3^1", 5, u"frac", u"2^3^frac(1,▯)", 11},
        EditCase{"FractionAfterALeftExponentTakesThePower", u"2^3\u2060", 4, u"frac",
                 u"frac(2^3\u2060,▯)", 10},
        EditCase{"FractionOperandStopsAtAnOpenParenthesis", u"(1+2", 4, u"frac", u"(frac(1+2,▯)",
                 10},
        // After an operator the operand is still to come: the fraction stands alone.
        EditCase{"FractionAfterAnOperator", u"frac(1,3)+", 10, u"frac", u"frac(1,3)+frac(▯,▯)", 15},
        EditCase{"ReciprocalAfterAnOperator", u"2*", 2, u"2nd frac", u"2*frac(1,ans)", 12},
        EditCase{"FractionOnASlot", u"frac(▯,▯)", 7, u"frac", u"frac(▯,frac(▯,▯))", 12},
        EditCase{"FifthNestedFractionIsRefused", u"", 0, u"frac frac frac frac frac",
                 u"frac(frac(frac(frac(▯,▯),▯),▯),▯)", 20},
        EditCase{"ClassicFractionIsASlash", u"3", 1, u"frac", u"3/", 2, true},
        EditCase{"ReciprocalOfTheOperand", u"4", 1, u"2nd frac", u"frac(1,4)", 8},
        EditCase{"ReciprocalOnAnEmptyLine", u"", 0, u"2nd frac", u"frac(1,ans)", 10},
        EditCase{"ClassicReciprocal", u"4", 1, u"2nd frac", u"4^(-1)", 6, true},
        EditCase{"MixedFraction", u"", 0, u"2nd 7", u"mfrac(▯,▯,▯)", 6},
        EditCase{"ClassicMixedFractionMark", u"1", 1, u"2nd 7", u"1⎵", 2, true},
        EditCase{"SquareRootOnASlot", u"frac(▯,▯)", 5, u"2nd square", u"frac(√(▯),▯)", 7},
        EditCase{"NthRoot", u"", 0, u"2nd power", u"ⁿ√(▯,▯)", 3},
        EditCase{"ClassicNthRootTakesAns", u"", 0, u"2nd power", u"ansˣ√", 5, true},
        EditCase{"PowerAfterANumber", u"5", 1, u"power", u"5^\u2061▯\u2060", 3},
        EditCase{"PowerOnAnEmptyLine", u"", 0, u"power", u"ans^\u2061▯\u2060", 5},
        EditCase{"PowerOnASlotTakesAns", u"frac(2,▯)", 7, u"power", u"frac(2,ans^\u2061▯\u2060)",
                 12},
        EditCase{"FifthPowerIsRefused", u"2", 1, u"power 2 power 2 power 2 power 2 power",
                 u"2^\u20612^\u20612^\u20612^\u20612\u2060\u2060\u2060\u2060", 13},
        EditCase{"SquareAfterANumber", u"3", 1, u"square", u"3^2\u2060", 4},
        EditCase{"SquareOnAnEmptyLine", u"", 0, u"square", u"ans^2\u2060", 6},
        EditCase{"ClassicSquareIsPlain", u"3", 1, u"square", u"3^2", 3, true},
        EditCase{"ClassicPowerIsACaret", u"3", 1, u"power", u"3^", 2, true},
        // The eˣ key's power is a box too; the cycle swaps what stands before its slot.
        EditCase{"ExpOpensABox", u"", 0, u"raw:expcycle", u"e^\u2061▯\u2060", 3},
        EditCase{"ExpCycleKeepsTheBox", u"", 0, u"raw:expcycle raw:expcycle", u"10^\u2061▯\u2060",
                 4},
        EditCase{"ExpCycleWraps", u"", 0, u"raw:expcycle raw:expcycle raw:expcycle",
                 u"e^\u2061▯\u2060", 3},
        EditCase{"ExpOnASlotFillsIt", u"frac(▯,▯)", 5, u"raw:expcycle 2",
                 u"frac(e^\u20612\u2060,▯)", 9}),
    [](const auto& info) { return std::string(info.param.name); });

struct CycleCase {
  const char* name;
  std::u16string_view keys;
  std::u16string after;
  bool classicMode = false;
};

class CyclingTest : public ControllerTest, public ::testing::WithParamInterface<CycleCase> {};

// A repeated key takes out what its last press wrote and puts the next text of its cycle there,
// while the text before it stays: 3! becomes 3 nCr. Another key in between makes the next press
// start anew.
TEST_P(CyclingTest, RepeatedPressesReplaceTheirOwnText) {
  const CycleCase& c = GetParam();
  if (c.classicMode) classic();
  keys(c.keys);
  EXPECT_EQ(state().input, c.after);
  // These keys leave the cursor at the very end, which is why the logarithm template with its
  // inner slots has a test of its own.
  EXPECT_EQ(state().cursor, static_cast<int>(c.after.size()));
}

// The variable cycle has eight names: the eighth press gives d and the ninth x again. The
// factorial key has three texts, so its fourth press is back at 3!. In "pi left right pi" the
// cursor returns to where it was, yet the second pi gives a new π, because the arrows end the
// cycle.
INSTANTIATE_TEST_SUITE_P(
    Cases, CyclingTest,
    ::testing::Values(
        CycleCase{"PiOnce", u"pi", u"π"}, CycleCase{"PiTwice", u"pi pi", u"e"},
        CycleCase{"PiThrice", u"pi pi pi", u"i"}, CycleCase{"PiWraps", u"pi pi pi pi", u"π"},
        CycleCase{"ArrowsForgetTheCycle", u"pi left right pi", u"ππ"},
        CycleCase{"SinTwice", u"sin sin", u"sin⁻¹("},
        CycleCase{"SinFourTimes", u"sin sin sin sin", u"sinh⁻¹("},
        CycleCase{"SinWraps", u"sin sin sin sin sin", u"sin("},
        CycleCase{"CosAfterSinStartsAnew", u"sin cos", u"sin(cos("},
        CycleCase{"ClassicExp", u"raw:expcycle raw:expcycle", u"10^(", true},
        CycleCase{"FactorialTakesAns", u"raw:factcycle", u"ans!"},
        CycleCase{"FactorialToNcr", u"3 raw:factcycle raw:factcycle", u"3 nCr "},
        CycleCase{"FactorialWraps", u"3 raw:factcycle raw:factcycle raw:factcycle raw:factcycle",
                  u"3!"},
        CycleCase{"VariablesNineTimes",
                  u"raw:varcycle raw:varcycle raw:varcycle raw:varcycle "
                  u"raw:varcycle raw:varcycle raw:varcycle raw:varcycle "
                  u"raw:varcycle",
                  u"x"},
        CycleCase{"VariablesEightTimes",
                  u"raw:varcycle raw:varcycle raw:varcycle raw:varcycle "
                  u"raw:varcycle raw:varcycle raw:varcycle raw:varcycle",
                  u"d"},
        CycleCase{"VariableThenDigitThenVariable", u"raw:varcycle 2 raw:varcycle", u"x2x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, LnLogCyclesToTheBaseTemplateWithTheCursorOnTheBase) {
  keys(u"raw:lnlogcycle");
  EXPECT_EQ(state().input, u"ln(");
  EXPECT_EQ(state().cursor, 3);
  keys(u"raw:lnlogcycle");
  EXPECT_EQ(state().input, u"log(");
  EXPECT_EQ(state().cursor, 4);
  // The cursor stays at 4 as after log(, but it is now on the first of two slots, with text behind
  // it.
  keys(u"raw:lnlogcycle");
  EXPECT_EQ(state().input, u"log(▯,▯)");
  EXPECT_EQ(state().cursor, 4);
  // The key has to remove all of log(▯,▯), not just the part before the cursor, or ,▯) would be
  // left behind ln(.
  keys(u"raw:lnlogcycle");
  EXPECT_EQ(state().input, u"ln(");
  EXPECT_EQ(state().cursor, 3);
}

TEST_F(ControllerTest, ClassicLnLogEndsInLogBase) {
  classic();
  // 2+ stays because a press takes back just its own text; logBASE( has eight units, so the cursor
  // ends at 10.
  keys(u"2 + raw:lnlogcycle raw:lnlogcycle raw:lnlogcycle");
  EXPECT_EQ(state().input, u"2+logBASE(");
  EXPECT_EQ(state().cursor, 10);
}

TEST_F(ControllerTest, RawKeyKeepsTheArmedShift) {
  // 2nd arms the shift for the next key, but this raw: key neither uses nor clears it.
  keys(u"2nd raw:lnlogcycle");
  EXPECT_EQ(state().input, u"ln(");
  EXPECT_TRUE(state().shift);
  // sin uses up the armed shift, so its first press already writes sin⁻¹(.
  keys(u"sin");
  EXPECT_EQ(state().input, u"ln(sin⁻¹(");
  EXPECT_FALSE(state().shift);
}

// The menus insert these templates; they work on an editor alone.
TEST(MenuTemplates, InBothModes) {
  CalculatorState state;
  // The editor works on state itself: its edits are read back from state.input and state.cursor.
  LineEditor line = mainLine(state);
  insertMathTemplate(line, u'Σ');
  EXPECT_EQ(state.input, u"Σ(x=▯,▯,▯)");
  EXPECT_EQ(state.cursor, 4);
  insertText(line, u"1");
  // The 1 has filled the slot and the cursor is at 5; abs( adds four units, which puts the new
  // slot at 9.
  insertAbs(line);
  EXPECT_EQ(state.input, u"Σ(x=1abs(▯),▯,▯)");
  EXPECT_EQ(state.cursor, 9);
  CalculatorState classic;
  // Set before the insertions, which choose their text by it: prod( and abs( come without slots or
  // closings.
  classic.modes.displayMode = DisplayMode::classic;
  LineEditor classicLine = mainLine(classic);
  insertMathTemplate(classicLine, u'Π');
  insertAbs(classicLine);
  EXPECT_EQ(classic.input, u"prod(abs(");
}

TEST_F(ControllerTest, EditingEndsAHistorySelection) {
  line(u"1");
  keys(u"enter up");
  // Without a selection the check for its end would pass by itself, so the test stops here.
  ASSERT_EQ(state().main.recallIndex, 1);
  // The digit goes into the typed line, which enter left blank, not into the selected entry.
  keys(u"5");
  EXPECT_EQ(state().main.recallIndex, 0);
  EXPECT_EQ(state().input, u"5");
}

}  // namespace
}  // namespace numeryx

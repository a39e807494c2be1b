// The exponent box: everything typed goes in until it is left; x² closes its exponent; ")"
// leaves a template's part at its end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/state/controller/controller_test_support.h"

namespace numeryx {
namespace {

// "^", the box mark, the content and the end mark, as the power key writes them.
std::u16string box(std::u16string_view content) {
  // Each mark is one UTF-16 unit, so a box is three units longer than its content. In "2" +
  // box("3") the base is at 0, "^" at 1, the box mark at 2, the 3 at 3 and the end mark at 4.
  // Cursor 3 is therefore the start of the content, 4 its end and 5 the place behind the box. The
  // content may hold another box, since the parts are simply joined.
  return u"^\u2061" + std::u16string(content) + u"\u2060";
}

// The two lines own their text because box() builds it while the cases are listed. The name and
// the keys only point at string literals, which live as long as the program; keys joined from a
// temporary string would dangle.
struct BoxEditCase {
  const char* name;
  std::u16string before;
  // Counted in UTF-16 units including the invisible marks: in "2" + box("3+1") the content ends at
  // 6, and 7 is behind the box.
  int cursor;
  std::u16string_view keys;
  std::u16string after;
  int cursorAfter;
};

// googletest ties the parameter type to the fixture class, so the editing cases and the value
// cases each need a class of their own.
class ExponentBoxEditing : public ControllerTest,
                           public ::testing::WithParamInterface<BoxEditCase> {};

TEST_P(ExponentBoxEditing, KeysEditTheLine) {
  const BoxEditCase& c = GetParam();
  // Placing the line directly lets a case begin in the middle of a box without relying on the keys
  // that would build it.
  line(c.before, c.cursor);
  keys(c.keys);
  // The comparison includes the invisible marks, so a line that lost its end mark fails here
  // although it looks the same.
  EXPECT_EQ(toUtf8(state().input), toUtf8(c.after));
  // Many cases move the cursor and leave the text equal, so this check decides them, such as
  // "right" going from 1 to 3 past "^" and the box mark.
  EXPECT_EQ(state().cursor, c.cursorAfter);
}

// The cursor after the keys tells whether typing is still in the box. "0.5" + box("30/8") is 3 + 2
// + 4 = 9 units up to the end mark, so 9 means still inside. In NestedBoxes each "right" leaves
// one box: the first +1 lands in the outer exponent, the second on the base line, and 13 is the
// end of the line. A square has only the end mark, "3^2" plus one unit; deleting behind it turns
// it into an open box with an empty slot, which the next digit fills. Names become test names, so
// they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExponentBoxEditing,
    ::testing::Values(
        // Operators, brackets, names and templates all go into the box.
        BoxEditCase{"OperatorsStayInTheBox", u"", 0, u"0 . 5 power 3 0 / 8", u"0.5" + box(u"30/8"),
                    9},
        BoxEditCase{"PiAndVariablesStayInTheBox", u"2", 1, u"power pi - raw:varcycle",
                    u"2" + box(u"π-x"), 6},
        BoxEditCase{"BracketInTheBoxComesWithItsClosing", u"2" + box(u"▯"), 3, u"(",
                    u"2" + box(u"()"), 4},
        BoxEditCase{"FractionInTheBoxTakesOnlyItsContent", u"2" + box(u"1"), 4, u"frac",
                    u"2" + box(u"frac(1,▯)"), 10},
        BoxEditCase{"NestedBoxes", u"", 0, u"2 power 3 power 2 right + 1 right + 1",
                    u"2" + box(u"3" + box(u"2") + u"+1") + u"+1", 13},
        BoxEditCase{"OverwriteAtTheBoxEndInserts", u"2" + box(u"3"), 4, u"5", u"2" + box(u"35"), 5},
        BoxEditCase{"CommaInTheBoxIsRefused", u"2" + box(u"3"), 4, u"lit:,", u"2" + box(u"3"), 4},
        // x² is closed: what follows stands on the base line.
        BoxEditCase{"SquareThenPi", u"", 0, u"3 . 5 square pi", u"3.5^2\u2060π", 7},
        BoxEditCase{"SquareThenVariable", u"3", 1, u"square raw:varcycle", u"3^2\u2060x", 5},
        BoxEditCase{"SquareThenBracket", u"3", 1, u"square ( 2", u"3^2\u2060(2", 6},
        BoxEditCase{"SquareInsideABoxStaysInIt", u"2" + box(u"3"), 4, u"square + 1",
                    u"2" + box(u"3^2\u2060+1"), 9},
        // ◄ and ► step into and out of the box; the cursor never rests on its marks.
        BoxEditCase{"RightEntersTheBox", u"2" + box(u"3"), 1, u"right", u"2" + box(u"3"), 3},
        BoxEditCase{"RightLeavesTheBoxAtItsEnd", u"2" + box(u"3+1"), 6, u"right 4",
                    u"2" + box(u"3+1") + u"4", 8},
        BoxEditCase{"RightLeavesAnEmptyBoxFromItsSlot", u"2" + box(u"▯"), 3, u"right",
                    u"2" + box(u"▯"), 5},
        BoxEditCase{"LeftFromBehindGoesToTheBoxEnd", u"2" + box(u"34"), 6, u"left",
                    u"2" + box(u"34"), 5},
        BoxEditCase{"LeftIntoAnEmptyBoxLandsOnItsSlot", u"2" + box(u"▯"), 5, u"left",
                    u"2" + box(u"▯"), 3},
        BoxEditCase{"LeftFromTheBoxStartPassesTheBase", u"12" + box(u"3"), 4, u"left",
                    u"12" + box(u"3"), 0},
        BoxEditCase{"RightEntersABoxInAFraction", u"frac(2" + box(u"3") + u",▯)", 6, u"right",
                    u"frac(2" + box(u"3") + u",▯)", 8},
        BoxEditCase{"RightLeavesABoxInAFractionThenThePart", u"frac(2" + box(u"3") + u",▯)", 9,
                    u"right right", u"frac(2" + box(u"3") + u",▯)", 11},
        BoxEditCase{"DownLeavesABoxInANumerator", u"frac(2" + box(u"3") + u",▯)", 9, u"down",
                    u"frac(2" + box(u"3") + u",▯)", 11},
        // Delete keeps the box whole or takes it whole.
        BoxEditCase{"DeleteBehindAnEmptyBoxRemovesIt", u"2" + box(u"▯"), 5, u"delete", u"2", 1},
        BoxEditCase{"DeleteOnAnEmptyBoxRemovesIt", u"2" + box(u"▯"), 3, u"delete", u"2", 1},
        BoxEditCase{"DeleteBehindABoxTakesItsLast", u"2" + box(u"34"), 6, u"delete",
                    u"2" + box(u"3"), 4},
        BoxEditCase{"DeleteOfTheLastCharacterLeavesTheSlot", u"2" + box(u"3"), 4, u"delete",
                    u"2" + box(u"▯"), 3},
        BoxEditCase{"DeleteAtTheBoxStartJoinsTheBaseLine", u"2" + box(u"34"), 3, u"delete", u"234",
                    1},
        BoxEditCase{"DeleteBehindASquareLeavesAnEmptyBox", u"3^2\u2060", 4, u"delete 3",
                    u"3" + box(u"3"), 4},
        BoxEditCase{"DeleteBehindASquareTwiceRemovesThePower", u"3^2\u2060", 4, u"delete delete",
                    u"3", 1},
        BoxEditCase{"DeleteOfABracketInTheBoxTakesItsClosing", u"2" + box(u"(▯)"), 4, u"delete",
                    u"2" + box(u"▯"), 3},
        // ")" at the end of a part leaves it as ► does; elsewhere it is a bracket.
        BoxEditCase{"ClosingAtTheBoxEndLeavesIt", u"2" + box(u"3"), 4, u") 4",
                    u"2" + box(u"3") + u"4", 6},
        BoxEditCase{"ClosingInsideABracketOfTheBoxStepsOverIt", u"2" + box(u"(3)"), 5, u")",
                    u"2" + box(u"(3)"), 6},
        BoxEditCase{"ClosingAtTheEndOfARootLeavesIt", u"√(2)", 3, u")", u"√(2)", 4},
        BoxEditCase{"ClosingOnAnEmptyRootLeavesIt", u"√(▯)", 2, u")", u"√(▯)", 4},
        BoxEditCase{"ClosingAfterTheIndexGoesToTheRadicand", u"ⁿ√(3,8)", 4, u")", u"ⁿ√(3,8)", 5},
        BoxEditCase{"ClosingAtTheEndOfAnAbsoluteValueLeavesIt", u"abs(2)", 5, u")", u"abs(2)", 6},
        BoxEditCase{"ClosingAfterTheNumeratorGoesToTheDenominator", u"frac(2,▯)", 6, u")",
                    u"frac(2,▯)", 7},
        BoxEditCase{"ClosingAfterALogBaseGoesToTheArgument", u"log(2,8)", 5, u")", u"log(2,8)", 6},
        BoxEditCase{"ClosingAfterASumBodyLeavesIt", u"Σ(x=1,3,x)", 9, u")", u"Σ(x=1,3,x)", 10},
        BoxEditCase{"ClosingInAFunctionInARootClosesThenLeaves", u"√(lcm(4,9))", 9, u") )",
                    u"√(lcm(4,9))", 11},
        BoxEditCase{"ClosingOnTheBaseLineIsABracket", u"(2", 2, u")", u"(2)", 3},
        BoxEditCase{"ClosingBeforeABaseLineBracketIsABracket", u"(2)", 2, u")", u"(2))", 3},
        BoxEditCase{"ClosingInsideAPartStillRefusesToSplitIt", u"frac(2+3,▯)", 6, u")",
                    u"frac(2+3,▯)", 6}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoxValueCase {
  const char* name;
  std::u16string before;  // a line as stored, or "" to type it all
  int cursor;             // in `before`; -1 at its end
  std::u16string_view keys;
  double value;
};

class ExponentBoxValues : public ControllerTest,
                          public ::testing::WithParamInterface<BoxValueCase> {};

TEST_P(ExponentBoxValues, ComputeWhatIsDrawn) {
  const BoxValueCase& c = GetParam();
  // Puts 2 into x for the cases that use the variable. This has to come before the line is set,
  // because these keys are typed into the same input line.
  keys(u"2 sto varcycle enter");
  // An empty line with -1 gives cursor 0, so the cases that type everything start at the
  // beginning.
  line(c.before, c.cursor < 0 ? static_cast<int>(c.before.size()) : c.cursor);
  keys(c.keys);
  // Stops before the value is compared, so a failed evaluation reports its message and not a
  // misleading number. The message is read only when the assertion fails, which is when there is
  // one.
  ASSERT_FALSE(state().errorMessage) << toUtf8(*state().errorMessage);
  // The tolerance is relative because the values run from about 1e-10 to 999999; a fixed 1e-9
  // would accept 0 for the smallest. An expected value of 0 would leave no tolerance at all.
  EXPECT_NEAR(var(u"ans"), c.value, std::abs(c.value) * 1e-9);
}

// Typed and stored lines with the same visible characters can differ. Typed into a box,
// 0.5^(30/8.02) is about 0.0748; stored without one, the exponent ends at the operator and
// (0.5^30)/8.02 is about 1.16e-10. A typed square times π is 38.48, while the stored "3.5^2π"
// takes π into the exponent and gives 2621.08. An end mark closes a stored exponent: 2^3 followed
// by 4 is 8 * 4 = 32, and followed by ^2 it is 8^2 = 64.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExponentBoxValues,
    ::testing::Values(
        BoxValueCase{"OperatorsInTheBox", u"", -1, u"0 . 5 power 3 0 / 8 . 0 2 right enter",
                     0.07480879075785772},
        BoxValueCase{"SquareThenPi", u"", -1, u"3 . 5 square pi enter", 38.48451000647496},
        BoxValueCase{"SquareThenVariable", u"", -1, u"3 square raw:varcycle enter", 18},
        BoxValueCase{"SquareThenBracket", u"", -1, u"3 square ( 1 + 1 ) enter", 18},
        BoxValueCase{"ExpBox", u"", -1, u"raw:expcycle 2 + 1 right enter", 20.085536923187664},
        BoxValueCase{"TenBoxThenBaseLine", u"", -1,
                     u"raw:expcycle raw:expcycle 2 * 3 right - 1 enter", 999999},
        BoxValueCase{"NestedBoxes", u"", -1, u"2 power 3 power 2 right + 1 right + 1 enter", 1025},
        BoxValueCase{"BracketClosedInTheBox", u"", -1, u"2 power ( 1 + 2 ) ) + 1 enter", 9},
        BoxValueCase{"ClosingLeavesTheRoot", u"", -1, u"2nd square 4 ) + 1 enter", 3},
        BoxValueCase{"ClosingLeavesBothRootParts", u"", -1, u"2nd power 3 ) 8 ) + 1 enter", 3},
        BoxValueCase{"ClosingLeavesTheFraction", u"", -1, u"frac 1 ) 4 ) + 1 enter", 1.25},
        BoxValueCase{"ClosingLeavesTheAbsoluteValue", u"abs(▯)", 4, u"neg 2 ) + 1 enter", 3},
        BoxValueCase{"ClosingLeavesAFunctionAndTheRoot", u"√(lcm(4,9))", 9, u") ) + 1 enter", 7},
        // Lines stored before the box keep the scanning rule.
        BoxValueCase{"StoredOperatorEndsTheExponent", u"0.5^30/8.02", -1, u"enter",
                     1.1612500930367563e-10},
        BoxValueCase{"StoredSquareTakesPi", u"3.5^2π", -1, u"enter", 2621.0803970148127},
        BoxValueCase{"StoredExponentTakesTheVariable", u"2^3x", -1, u"enter", 64},
        BoxValueCase{"StoredEndMark", u"2^3\u20604", -1, u"enter", 32},
        BoxValueCase{"StoredPowerOfALeftPower", u"2^3\u2060^2", -1, u"enter", 64},
        BoxValueCase{"StoredExpOfARoot", u"e^√(4)", -1, u"enter", 7.38905609893065},
        // A box typed into a stored line's exponent is whole inside it.
        BoxValueCase{"BoxInAStoredExponent", u"2^3", -1, u"power 2 right enter", 512}),
    [](const auto& info) { return std::string(info.param.name); });

// The functions keep the lines stored before the box as they were.
TEST(ExponentBoxStoredFunctions, OldAndBoxedFunctionsCompute) {
  CalculatorState start;
  // Without a box the exponent takes the variable along, so f(2) is 2^(3*2) = 64. The boxed g(2)
  // is 2^(2+1) = 8.
  start.funcF = u"2^3x";
  start.funcG = u"x" + box(u"2+1");
  CalculatorController controller(std::move(start), 1);
  controller.setInputLine(u"f(2)+g(2)", 9);
  controller.press(u"enter");
  ASSERT_FALSE(controller.state().errorMessage);
  // A missing ans reads as 0 and fails, since 72 is expected.
  EXPECT_DOUBLE_EQ(controller.state().vars.find(u"ans").value_or(0), 64 + 8);
}

}  // namespace
}  // namespace numeryx

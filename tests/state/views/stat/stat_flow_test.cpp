/*
 * Follows a statistics run from the STAT-REG menu through its set-up screen to the results list
 * and the variables it writes. runFromMenu and pressFrom take a calculator state and return the
 * one after the keys, so a test can pass one run's state to the next or try several key sequences
 * from the same point. The set-up rows choose the lists and, for regressions, a function to
 * receive the equation; CALC starts the run, and the results screen can insert its values into the
 * input line. Number formatting and the suppression of rounding noise are also tested by direct
 * calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/utf8.h"
#include "state/controller/evaluation_service.h"
#include "state/views/stat/reg_formula.h"
#include "state/views/stat/stat_run.h"
#include "tests/state/views/stat/stat_test_support.h"

namespace numeryx {
namespace {

// y = 2x − 1 over four points.
const DataLists kLine = {{{1, 2, 3, 4}, {1, 3, 5, 7}, {}}};

CalculatorState withLists(DataLists lists) {
  CalculatorState state;
  state.dataLists = std::move(lists);
  return state;
}

// The sign of b becomes the operator and its magnitude follows: 2 and -1 give 2*x-1, where plain
// joining would give 2*x+-1. A zero b takes the plus.
std::u16string concatFormula(double a, double b) {
  return roundTripText(a) + u"*x" + (b < 0 ? u"-" : u"+") + roundTripText(std::abs(b));
}

// From the main view through the STAT-REG menu's item `item` (1-based) and the set-up keys.
CalculatorState runFromMenu(CalculatorState start, std::u16string_view item,
                            std::u16string_view setupKeys) {
  // The item may be several keys, such as up enter for the last entry, and empty set-up keys leave
  // the calculator on the set-up screen.
  std::u16string keys = u"2nd data ";
  keys += item;
  keys += u" ";
  keys += setupKeys;
  return pressFrom(std::move(start), keys);
}

// From the first item, up wraps to the last, so up enter picks the final kind without counting the
// entries.
TEST(StatMenu, ItemsOpenTheSetUpOfTheirKind) {
  struct Case {
    std::u16string_view item;
    std::u16string_view kind;
  };
  const Case cases[] = {{u"2", u"1var"},    {u"3", u"2var"},     {u"4", u"linreg"},
                        {u"7", u"quadreg"}, {u"8", u"cubicreg"}, {u"up enter", u"exprege"}};
  for (const Case& c : cases) {
    const CalculatorState state = runFromMenu({}, c.item, u"");
    EXPECT_EQ(state.view, CalcView::regSetup) << toUtf8(c.item);
    EXPECT_EQ(toUtf8(state.stat.kind), toUtf8(c.kind));
    EXPECT_EQ(state.stat.setupRow, SetupRow::xData);
  }
}

// There are no values to list before a run, so the item returns to the main view with a message
// instead of opening a menu.
TEST(StatMenu, StatVarsBeforeAnyRunSaysSo) {
  const CalculatorState state = runFromMenu({}, u"1", u"");
  EXPECT_EQ(state.view, CalcView::main);
  EXPECT_EQ(state.errorMessage, u"Erst Statistik berechnen");
}

// The entries depend on the latest run: the second one is b after LinReg and meanx after 1-Var.
// What goes into the line is the variable's name and not its number, and clear comes first to
// leave the results screen.
TEST(StatMenu, StatVarsAfterARunInsertTheirKeys) {
  const CalculatorState ran = runFromMenu(withLists(kLine), u"4", u"down down down down enter");
  const CalculatorState state = pressFrom(ran, u"clear 2nd data 1 down enter");
  EXPECT_EQ(state.view, CalcView::main);
  EXPECT_EQ(toUtf8(state.input), "b");
  const CalculatorState mean = pressFrom(withLists(kLine), u"2nd data 2 down down enter");
  const CalculatorState inserted = pressFrom(mean, u"clear 2nd data 1 down enter");
  EXPECT_EQ(toUtf8(inserted.input), "meanx");
}

// A kind skips the rows it has no use for, so the same keys end on different rows: two downs reach
// CALC in 1-Var but freq in 2-Var. Enter steps on like down, CALC is the end of the walk, and up
// from the first row goes back to the menu.
TEST(RegSetup, RowsPerKindAndTheirWalk) {
  struct Case {
    std::u16string_view item;
    std::u16string_view keys;
    SetupRow row;
    CalcView view = CalcView::regSetup;
  };
  const Case cases[] = {
      {u"2", u"down", SetupRow::freq},  // 1-Var has no y list
      {u"2", u"down down down", SetupRow::calc},
      {u"2", u"enter enter", SetupRow::calc},
      {u"3", u"down down", SetupRow::freq},
      {u"3", u"down down down", SetupRow::calc},  // nor an equation to store
      {u"4", u"down down down", SetupRow::regEq},
      {u"4", u"down down down down down", SetupRow::calc},
      {u"4", u"down up", SetupRow::xData},
      {u"4", u"2nd down", SetupRow::yData},  // 2nd stays armed and the key acts
      {u"4", u"up", SetupRow::xData, CalcView::menu},
      {u"4", u"2nd data", SetupRow::xData, CalcView::menu},
      {u"4", u"clear", SetupRow::xData, CalcView::main},
      {u"4", u"delete", SetupRow::xData, CalcView::main},
  };
  for (const Case& c : cases) {
    const CalculatorState state = runFromMenu({}, c.item, c.keys);
    EXPECT_EQ(state.view, c.view) << toUtf8(c.item) << " " << toUtf8(c.keys);
    EXPECT_EQ(state.stat.setupRow, c.row) << toUtf8(c.item) << " " << toUtf8(c.keys);
  }
  // Going back opens the menu at its top, not at the item 4 that had been chosen.
  const CalculatorState back = runFromMenu({}, u"4", u"up");
  EXPECT_EQ(back.menu.pageIndex, 0);
  EXPECT_EQ(back.menu.itemIndex, 0);
}

// Values are indexes from 0, starting with x on 0 and y on 1. When a step makes the two equal, the
// list not being changed gives way to the next index: right puts x on 1, so y moves to 2, and
// another right puts x on 2, so y wraps to 0. The frequency row has four options and the equation
// row three, so left from 0 gives 3 and 2.
TEST(RegSetup, OptionsWrapAndListsStayApart) {
  struct Case {
    std::u16string_view keys;
    int x, y, freq, regEq;
  };
  const Case cases[] = {
      {u"right", 1, 2, 0, 0},
      {u"left", 2, 1, 0, 0},
      {u"right right", 2, 0, 0, 0},
      {u"down left", 1, 0, 0, 0},  // yDATA = L1 while xDATA is L1 moves xDATA to L2
      {u"down right", 0, 2, 0, 0},
      {u"down down left", 0, 1, 3, 0},
      {u"down down right right right right", 0, 1, 0, 0},
      {u"down down down left", 0, 1, 0, 2},
      {u"down down down right right right", 0, 1, 0, 0},
      {u"down down down down right", 0, 1, 0, 0},  // CALC has no option
  };
  for (const Case& c : cases) {
    const CalculatorState state = runFromMenu({}, u"4", c.keys);
    EXPECT_EQ(state.stat.xList, c.x) << toUtf8(c.keys);
    EXPECT_EQ(state.stat.yList, c.y) << toUtf8(c.keys);
    EXPECT_EQ(state.stat.freqList, c.freq) << toUtf8(c.keys);
    EXPECT_EQ(state.stat.regEqTarget, c.regEq) << toUtf8(c.keys);
  }
}

TEST(StatRun, LinRegWritesValuesAndLabelsOverwritingAToD) {
  // The starting values differ from what a run on this line yields, so a variable that was written
  // can be told from one left alone.
  CalculatorState start = withLists(kLine);
  start.vars.set(u"a", 99);
  start.vars.set(u"d", 42);
  start.vars.set(u"_regtype", 7);
  const CalculatorState state = runFromMenu(start, u"4", u"down down down down enter");
  ASSERT_EQ(state.view, CalcView::statResults);
  EXPECT_EQ(state.vars.find(u"a"), 2);
  // The fit may miss -1 by a rounding error, so b gets a tolerance.
  EXPECT_NEAR(*state.vars.find(u"b"), -1, 1e-12);
  EXPECT_EQ(state.vars.find(u"d"), 42);                       // LinReg has no d
  EXPECT_EQ(state.vars.find(u"r²"), state.vars.find(u"r2"));  // the label holds the value too
  EXPECT_EQ(state.vars.find(u"_regtype"), 1);
  ASSERT_TRUE(state.stat.lastResult);
  // Row 0 is a header with the kind as its label and the lists as its value; the computed values
  // begin at row 1.
  EXPECT_EQ(toUtf8(state.stat.lastResult->rows[0].label), "LinReg ax+b");
  EXPECT_EQ(toUtf8(state.stat.lastResult->rows[0].value), "L1,L2");
  // PropReg makes no "_regtype": the earlier one stays.
  const CalculatorState prop = runFromMenu(state, u"5", u"down down down down enter");
  EXPECT_EQ(prop.vars.find(u"_regtype"), 1);
  // Values of a run are usable in later lines.
  const CalculatorState later = pressFrom(state, u"clear lit:meanx * 2 enter");
  // The mean of 1 to 4 is 2.5, so twice that is 5. The variables outlive the results screen, which
  // clear has closed.
  EXPECT_EQ(toUtf8(later.result), "5");
}

TEST(StatRun, OneVarHeaderNamesOneListAndAFailureKeepsTheLists) {
  const CalculatorState one = runFromMenu(withLists(kLine), u"2", u"down down enter");
  ASSERT_EQ(one.view, CalcView::statResults);
  EXPECT_EQ(one.vars.find(u"meanx"), 2.5);
  EXPECT_EQ(one.vars.find(u"x̄"), 2.5);
  EXPECT_EQ(toUtf8(one.stat.lastResult->rows[0].value), "L1");
  // Without points the fit fails: the view returns to main with a message, and lastResult stays
  // empty.
  const CalculatorState failed = runFromMenu({}, u"4", u"down down down down enter");
  EXPECT_EQ(failed.view, CalcView::main);
  EXPECT_TRUE(failed.errorMessage);
  EXPECT_EQ(failed.dataLists, DataLists{});
  EXPECT_FALSE(failed.stat.lastResult);
}

TEST(StatRun, RegEqStoresTheEquationInFOrG) {
  struct Case {
    std::u16string_view item;
    std::u16string_view target;  // right presses on the RegEQ row
    std::u16string_view f, g;
  };
  // From the default, one right selects f and one left wraps round to g. PropReg has no constant
  // term, and its factor is the sum of x·y over the sum of x²: (1 + 6 + 15 + 28) / 30 = 50/30.
  const Case cases[] = {
      {u"4", u"right", u"2*x-1", u""},
      {u"4", u"left", u"", u"2*x-1"},
      {u"4", u"", u"", u""},
      {u"5", u"right", u"1.6666666666666667*x", u""},
  };
  for (const Case& c : cases) {
    std::u16string keys = u"down down down ";
    keys += c.target;
    keys += u" down enter";
    const CalculatorState state = runFromMenu(withLists(kLine), c.item, keys);
    EXPECT_EQ(toUtf8(state.funcF), toUtf8(c.f)) << toUtf8(c.item) << toUtf8(c.target);
    EXPECT_EQ(toUtf8(state.funcG), toUtf8(c.g)) << toUtf8(c.item) << toUtf8(c.target);
  }
  // 2-Var with the target left at f(x) stores nothing.
  const CalculatorState reg = runFromMenu(withLists(kLine), u"4", u"down down down right");
  // The target stays at 1 after clear, although 2-Var has no row to show or change it. The kind of
  // run therefore has to decide whether an equation is stored, not the target alone.
  const CalculatorState twoVar =
      runFromMenu(pressFrom(reg, u"clear"), u"3", u"down down down enter");
  EXPECT_EQ(twoVar.stat.regEqTarget, 1);
  EXPECT_EQ(twoVar.view, CalcView::statResults);
  EXPECT_EQ(toUtf8(twoVar.funcF), "");
}

// The stored equation keeps every digit of the fit whatever the display shows, and reads back.
TEST(StatRun, StoredEquationKeepsEveryDigitInAnyFormatOrBase) {
  const DataLists data = {{{1, 2, 3, 4, 5}, {1.4, 1.8, 2.2, 2.6, 3.0}, {}}};  // y = 0.4x + 1
  struct Case {
    const char* name;
    NotationMode notation;
    int fix;
    NumberBase base;
  };
  const Case cases[] = {
      {"FIX 0", NotationMode::norm, 0, NumberBase::dec},
      {"SCI", NotationMode::sci, 2, NumberBase::dec},
      {"HEX", NotationMode::norm, -1, NumberBase::hex},
  };
  for (const Case& c : cases) {
    CalculatorState start = withLists(data);
    start.modes.notationMode = c.notation;
    start.modes.fixDigits = c.fix;
    start.modes.numberBase = c.base;
    CalculatorState state = runFromMenu(start, u"4", u"down down down right down enter");
    ASSERT_EQ(state.view, CalcView::statResults) << c.name;
    const double a = *state.vars.find(u"a");
    const double b = *state.vars.find(u"b");
    // The expected text is built from the variables the run wrote and not from 0.4 and 1, because
    // the fit may differ from those in its last digits.
    EXPECT_EQ(toUtf8(state.funcF), toUtf8(concatFormula(a, b))) << c.name;
    // The formula is read back in decimal, so that 10 and the coefficients mean the decimal
    // numbers they were written as.
    state.modes.numberBase = NumberBase::dec;
    RandomSource random(1);
    KeyContext context{state, random};
    const std::optional<double> y = evaluateValue(context, u"f(10)");
    ASSERT_TRUE(y) << c.name;
    // Exact on purpose: coefficients that read back as the same doubles give the same a * 10 + b,
    // while a lost digit could shift the result.
    EXPECT_EQ(*y, a * 10 + b) << c.name;
  }
}

// The text has enough digits to give the same double back but no surplus, so 0.4 stays 0.4 while
// 1/3 takes sixteen digits. Exponents use a capital E and no plus sign.
TEST(StatRun, RoundTripTextOfCoefficients) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0.4, "0.4"},
                        {-1.5e-7, "-1.5E-7"},
                        {1e21, "1E21"},
                        {1.0 / 3, "0.3333333333333333"},
                        {123456789.125, "123456789.125"}};
  for (const Case& c : cases) EXPECT_EQ(toUtf8(roundTripText(c.value)), c.text);
}

// The size of a coefficient alone does not make it noise. At x = 5 a value of -3e-17 on x² moves y
// by 7.5e-16, lost beside a y of 11, while 1e-9 moves it by 2.5e-8 and has to stay.
TEST(StatRun, PolynomialNoiseShowsAsZeroAndRealSmallCoefficientsStay) {
  const std::vector<double> xs = {1, 2, 3, 4, 5};
  const std::vector<double> ys = {3, 5, 7, 9, 11};
  EXPECT_EQ(shownStatValue(u"quadreg", u"a", -3e-17, xs, ys), 0);
  EXPECT_EQ(shownStatValue(u"cubicreg", u"b", 2e-16, xs, ys), 0);
  EXPECT_EQ(shownStatValue(u"quadreg", u"a", 1e-9, xs, ys), 1e-9);
  // Large x: a tiny coefficient of x² is no noise (NIST Pontius).
  const std::vector<double> wide = {150000, 3000000};
  const std::vector<double> wideY = {0.11, 2.7};
  // At x = 3000000 the square is 9e12, so even this coefficient contributes about -0.028 to a y of
  // 2.7.
  EXPECT_EQ(shownStatValue(u"quadreg", u"a", -3.16e-15, wide, wideY), -3.16e-15);
  // Coefficients of models that are not polynomials are shown as computed.
  EXPECT_EQ(shownStatValue(u"expreg", u"b", 1e-20, xs, ys), 1e-20);
  const CalculatorState state = runFromMenu(withLists(kLine), u"7", u"down down down down enter");
  ASSERT_EQ(state.view, CalcView::statResults);
  // Points on a straight line leave the x² term nothing but rounding error, so the first row below
  // the header has to read as a plain zero.
  EXPECT_EQ(toUtf8(state.stat.lastResult->rows[1].value), "0");
}

TEST(StatResults, ScrollInsertAndLeave) {
  const CalculatorState results = runFromMenu(withLists(kLine), u"2", u"down down enter");
  ASSERT_EQ(results.view, CalcView::statResults);
  // One is taken off for the header and one because resultsRow counts from 0, so resultsRow r
  // stands for rows[r + 1].
  const int last = static_cast<int>(results.stat.lastResult->rows.size()) - 2;
  struct Case {
    std::u16string_view keys;
    CalcView view;
    int row;
    std::u16string_view input;
  };
  const Case cases[] = {
      {u"up", CalcView::statResults, 0, u""},     {u"down down", CalcView::statResults, 2, u""},
      {u"enter", CalcView::main, 0, u"4"},  // the row of n
      {u"down enter", CalcView::main, 1, u"2.5"}, {u"clear", CalcView::main, 0, u""},
      {u"2nd mode", CalcView::main, 0, u""},      {u"2nd data", CalcView::menu, 0, u""},
  };
  for (const Case& c : cases) {
    // Each row starts again from the same finished run. The position is kept on leaving, so down
    // enter ends in the main view with resultsRow 1.
    const CalculatorState state = pressFrom(results, c.keys);
    EXPECT_EQ(state.view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(state.stat.resultsRow, c.row) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(state.input), toUtf8(c.input)) << toUtf8(c.keys);
  }
  // Five presses more than the list has steps show that the cursor stops at the last row and does
  // not wrap.
  std::u16string many;
  for (int i = 0; i < last + 5; ++i) many += u"down ";
  EXPECT_EQ(pressFrom(results, many).stat.resultsRow, last);
}

// r² of points with all x equal is not finite: its row shows "Fehler" and inserts nothing.
TEST(StatResults, ANonFiniteRowShowsFehlerAndInsertsNothing) {
  // Three x values of 2 have no spread, so the correlation divides 0 by 0 while the sums and means
  // stay finite and the run as a whole succeeds.
  const CalculatorState results =
      runFromMenu(withLists({{{2, 2, 2}, {1, 2, 3}, {}}}), u"3", u"down down down enter");
  ASSERT_EQ(results.view, CalcView::statResults) << toUtf8(results.errorMessage.value_or(u""));
  const auto& rows = results.stat.lastResult->rows;
  int fehler = -1;
  // Skips the header and subtracts 1, which gives the number of downs needed to reach the row. If
  // several rows show Fehler, the last one is used.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].value == u"Fehler") fehler = static_cast<int>(i) - 1;
  }
  // With -1 the loop below would press no down, and enter would insert the first row's value
  // instead.
  ASSERT_GE(fehler, 0);
  std::u16string keys;
  for (int i = 0; i < fehler; ++i) keys += u"down ";
  keys += u"enter";
  const CalculatorState state = pressFrom(results, keys);
  EXPECT_EQ(state.view, CalcView::main);
  EXPECT_EQ(toUtf8(state.input), "");
}

}  // namespace
}  // namespace numeryx

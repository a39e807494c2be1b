/*
 * Checks that a computed value keeps its full precision on the ways it can travel back into a
 * line: the recall menu, statistics rows and StatVars, the operation key's history line, and
 * stored distribution or complex results. Most tests set a display mode in a fresh state, press
 * keys to produce or insert a value, then evaluate and compare ans exactly. The state returned by
 * one key sequence is the start of the next, so a value can be followed through several views. The
 * last two tests cover a refused store and an aborted one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/stats/distributions.h"
#include "engine/utf8.h"
#include "state/controller/variable_values.h"
#include "tests/state/controller/key_sequence.h"
#include "tests/state/views/stat/stat_test_support.h"

namespace numeryx {
namespace {

struct Modes {
  const char* name;
  NotationMode notation;
  int fixDigits;
  NumberBase base;
};

// The display formats and bases in which a shown value reads back as another number.
constexpr Modes kModes[] = {
    {"ENG", NotationMode::eng, -1, NumberBase::dec},
    {"FIX 2", NotationMode::norm, 2, NumberBase::dec},
    {"FIX 9", NotationMode::norm, 9, NumberBase::dec},
    {"SCI", NotationMode::sci, -1, NumberBase::dec},
    {"HEX", NotationMode::norm, -1, NumberBase::hex},
    {"BIN", NotationMode::norm, -1, NumberBase::bin},
    {"OCT", NotationMode::norm, -1, NumberBase::oct},
};

// Starts from a default state, so a case differs from it only in these four modes and what the
// test then sets.
CalculatorState inModes(const Modes& modes, ComplexMode complex = ComplexMode::real) {
  CalculatorState state;
  state.modes.notationMode = modes.notation;
  state.modes.fixDigits = modes.fixDigits;
  state.modes.numberBase = modes.base;
  state.modes.complexMode = complex;
  return state;
}

// As pressFrom, with "raw:" keys through pressRaw.
CalculatorState keysFrom(CalculatorState start, std::u16string_view keys) {
  CalculatorController controller(std::move(start), 42);
  pressKeys(controller, keys);
  // Returned by value, because the controller ends with this function.
  return controller.state();
}

// NAN equals nothing, not even itself, so a missing ans fails every equality check, even against
// another missing value.
double ans(const CalculatorState& state) { return state.vars.find(u"ans").value_or(NAN); }

// Values whose shown digits read back as another number in some mode.
constexpr double kValues[] = {1.0 / 3, 12345.678, 16, 1e25, -0.0015, 2.0 / 3 * 1e-9};

TEST(ValueRoads, TheRecallMenuInsertsTheValueInEveryNotationFixAndBase) {
  std::vector<Modes> modes(std::begin(kModes), std::end(kModes));
  // Adds every FIX from 0 to 9 to the shared modes; FIX 2 and FIX 9 therefore run twice.
  for (int fix = 0; fix <= 9; ++fix) {
    modes.push_back({"FIX", NotationMode::norm, fix, NumberBase::dec});
  }
  modes.push_back({"NORM", NotationMode::norm, -1, NumberBase::dec});
  for (const Modes& m : modes) {
    for (double value : kValues) {
      CalculatorState start = inModes(m);
      start.vars.set(u"t", value);
      const CalculatorState inserted = pressFrom(start, u"2nd sto 4");
      ASSERT_EQ(inserted.view, CalcView::main);
      const CalculatorState evaluated = pressFrom(inserted, u"enter");
      // Exact equality is intended: 1/3 inserted as its FIX 2 digits would come back as 0.33, and
      // a tolerance could hide smaller losses.
      EXPECT_EQ(ans(evaluated), value)
          << m.name << " " << m.fixDigits << " " << toUtf8(inserted.input);
    }
  }
}

TEST(ValueRoads, AStatisticsResultRowAndStatVarsInsertTheValue) {
  const DataLists data = {{{1, 2, 3, 4, 5, 6, 7}, {}, {}}};
  for (const Modes& m : kModes) {
    CalculatorState start = inModes(m);
    start.dataLists = data;
    const CalculatorState ran = pressFrom(start, u"2nd data 2 down down enter");
    ASSERT_EQ(ran.view, CalcView::statResults) << m.name;
    // Read from the variables the calculation left behind, so the row is compared with the
    // unrounded number and not with its display.
    const double sigma = ran.vars.find(u"sigmax").value_or(NAN);
    // σx, the fourth row.
    const CalculatorState row = pressFrom(ran, u"down down down enter enter");
    EXPECT_EQ(ans(row), sigma) << m.name;
    // Σx², the sixth entry of StatVars.
    const CalculatorState statVar = pressFrom(ran, u"clear 2nd data 1 6 enter");
    // 1 + 4 + 9 + 16 + 25 + 36 + 49 = 140. Both roads start from the same finished calculation, so
    // the first cannot affect the second.
    EXPECT_EQ(ans(statVar), 140) << m.name << " " << toUtf8(statVar.history.front().input);
  }
}

// The history line of the operation key recalls to the value it computed.
TEST(ValueRoads, TheOperationsHistoryLineRecallsToItsValue) {
  for (const Modes& m : kModes) {
    CalculatorState start = inModes(m);
    start.storedOp = u"*3";
    const CalculatorState ran = pressFrom(start, u"1 / 3 enter 2nd )");
    // The operation turns 1/3 into about 1. A history line holding the FIX 2 digits would give
    // 0.33 * 3 = 0.99, so the recalled line is compared with what was computed.
    const double computed = ans(ran);
    const CalculatorState recalled = pressFrom(ran, u"up 2nd enter enter");
    EXPECT_EQ(ans(recalled), computed) << m.name << " " << toUtf8(ran.history.front().input);
  }
}

TEST(ValueRoads, StoreOnADistributionResultStoresTheValue) {
  // 10/32 = 0.3125, which FIX 2 cannot show in full, so storing the displayed digits would be
  // noticed.
  const double expected = binomPdf(5, 2, 0.5);
  for (const Modes& m : kModes) {
    const CalculatorState stored = pressFrom(
        inModes(m), u"2nd data right 4 enter 5 enter . 5 enter 2 enter right right enter");
    ASSERT_EQ(stored.view, CalcView::distrResult) << m.name;
    // An empty optional is unequal to any number, so a y that was never stored fails here too.
    EXPECT_EQ(stored.vars.find(u"y"), expected) << m.name;
    const CalculatorState recalled = pressFrom(stored, u"quit 2nd sto 2 enter");
    EXPECT_EQ(ans(recalled), expected) << m.name;
  }
}

TEST(ValueRoads, StoKeepsAComplexValueWholeInTheComplexModes) {
  for (ComplexMode complex : {ComplexMode::rect, ComplexMode::polar}) {
    for (const Modes& m : kModes) {
      CalculatorState start = inModes(m, complex);
      start.input = u"frac(1,3)+2i";
      start.cursor = static_cast<int>(start.input.size());
      // The variable key is sent raw, which needs keysFrom.
      const CalculatorState stored = keysFrom(start, u"sto raw:varcycle enter");
      ASSERT_FALSE(stored.errorMessage) << m.name << " " << toUtf8(*stored.errorMessage);
      EXPECT_EQ(variableValue(stored, u"x"), (Complex{1.0 / 3, 2})) << m.name;
      const CalculatorState recalled = pressFrom(stored, u"2nd sto 1 * 3 enter");
      // The factor must reach the whole recalled value: (1/3+2i)*3 is 1+6i. If it reached only the
      // imaginary term, the real part would stay 1/3.
      EXPECT_EQ(ans(recalled), 1) << m.name << " " << toUtf8(recalled.history.front().input);
      EXPECT_EQ(recalled.ansImaginary, 6) << m.name;
    }
  }
}

TEST(ValueRoads, TheRealModeRefusesToStoreAComplexValue) {
  CalculatorState start;
  // A known earlier value shows that the refused store leaves x untouched.
  start.vars.set(u"x", 5);
  start.input = u"3+4i";
  start.cursor = 4;
  const CalculatorState refused = keysFrom(start, u"sto raw:varcycle enter");
  EXPECT_EQ(refused.errorMessage, u"Speichern komplex – Modus auf a+bi setzen");
  EXPECT_EQ(refused.input, u"3+4i→x");
  // The store stays pending and the line keeps its "→x" after the error.
  EXPECT_TRUE(refused.main.stoActive);
  EXPECT_EQ(variableValue(refused, u"x"), (Complex{5, 0}));
}

// 8 and 9 name no variable: after an aborted store they are digits.
TEST(ValueRoads, DigitsWithoutAVariableAreTypedAfterAnAbortedStore) {
  const CalculatorState state = pressFrom({}, u"4 enter sto + 8 9");
  EXPECT_EQ(state.input, u"ans+89");
  // Neither digit may have created a variable on its way into the line.
  EXPECT_FALSE(state.vars.contains(u"e"));
  EXPECT_FALSE(state.vars.contains(u"f"));
}

}  // namespace
}  // namespace numeryx

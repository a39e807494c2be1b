/*
 * Fills a controller with one fixed state through its restore calls and compares two states field
 * by field. A test restores the sample, saves it, loads it into another controller and passes both
 * states to the comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "state/controller/calculator_controller.h"

namespace numeryx {

// A lasting state far from the defaults, with the texts a store must carry unchanged:
// templates, arrows, constant tokens (U+200D), German messages with line breaks, characters
// outside the BMP, and the characters that INI files quote or escape.
inline void restorePersistedSample(CalculatorController& controller) {
  controller.restoreModes({AngleMode::rad, NotationMode::sci, 3, NumberBase::hex,
                           DisplayMode::classic, ComplexMode::polar});
  // The doubles are hard to carry as text: 0.1 + 0.2 needs 17 significant digits to differ from
  // 0.3, 5e-324 is the smallest positive double and 1.7976931348623157e308 the largest finite one.
  controller.restoreVars({{u"x", 2.5},
                          {u"y", 1e21},
                          {u"z", 0.1 + 0.2},
                          {u"t", -7},
                          {u"a", 1e-7},
                          {u"b", 5e-324},
                          {u"ans", 1.7976931348623157e308}});
  controller.restoreAnsImaginary(-0.5);
  controller.restoreHistory({
      {u"frac(2,▯)+√(3)", u"frac(5,3)", std::nullopt},
      {u"5+2", u"7", 12},
      {u"2\u200Dc→x", u"599584916", std::nullopt},
      {u"2^3\u20604", u"32", std::nullopt},
      {u"0!", u"Fakultaet nur fuer\nganze Zahlen >= 0", std::nullopt},
      {u"  a=b; #c, \"d\" \\e ", u"@Variant(x)", std::nullopt},
      {u"Größe 𝑥", u"Fehler", std::nullopt},
  });
  // Lists 0 and 2 are filled and 1 is skipped, so a store that packs the lists together would
  // bring the second one back at the wrong index.
  controller.restoreDataList(0, {1, 2.5, -3, 0.1});
  controller.restoreDataList(2, {1e300, -0.0});
  // The middle formula is absent rather than empty, between two that are set.
  controller.restoreFormulas(u"L1*2", std::nullopt, u"√(L2)→L3");
  controller.restoreTableFunctions(u"x²+1", u"sin(x)\u200De", false, -2.5, 0.1);
  controller.restoreStoredOp(u"×1,05");
  controller.restoreTheme(CalcTheme::original);
}

// The EXPECT macros don't stop at a mismatch, so one run reports each field that differs. Numbers
// are compared without a tolerance: a value rounded on its way through the store fails.
inline void expectSamePersistedState(const CalculatorState& actual,
                                     const CalculatorState& expected) {
  EXPECT_EQ(actual.modes, expected.modes);
  EXPECT_TRUE(actual.vars == expected.vars);
  EXPECT_EQ(actual.ansImaginary, expected.ansImaginary);
  EXPECT_TRUE(actual.varsImaginary == expected.varsImaginary);
  EXPECT_EQ(actual.history, expected.history);
  EXPECT_EQ(actual.dataLists, expected.dataLists);
  EXPECT_EQ(actual.listFormula1, expected.listFormula1);
  EXPECT_EQ(actual.listFormula2, expected.listFormula2);
  EXPECT_EQ(actual.listFormula3, expected.listFormula3);
  EXPECT_EQ(actual.funcF, expected.funcF);
  EXPECT_EQ(actual.funcG, expected.funcG);
  EXPECT_EQ(actual.tableStart, expected.tableStart);
  EXPECT_EQ(actual.tableStep, expected.tableStep);
  EXPECT_EQ(actual.tableAuto, expected.tableAuto);
  EXPECT_EQ(actual.storedOp, expected.storedOp);
  EXPECT_EQ(actual.theme, expected.theme);
}

}  // namespace numeryx

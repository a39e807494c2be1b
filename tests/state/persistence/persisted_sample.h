#pragma once

#include <gtest/gtest.h>

#include "state/controller/calculator_controller.h"

namespace numeryx {

// A lasting state far from the defaults, with the texts a store must carry unchanged:
// templates, arrows, constant tokens (U+200D), German messages with line breaks, characters
// outside the BMP, and the characters that INI files quote or escape.
inline LastingState persistedSample() {
  LastingState sample;
  sample.modes = {AngleMode::rad,  NotationMode::sci,    3,
                  NumberBase::hex, DisplayMode::classic, ComplexMode::polar};
  sample.theme = CalcTheme::original;
  for (const auto& [name, value] : {std::pair{u"x", 2.5},
                                    {u"y", 1e21},
                                    {u"z", 0.1 + 0.2},
                                    {u"t", -7.0},
                                    {u"a", 1e-7},
                                    {u"b", 5e-324},
                                    {u"ans", 1.7976931348623157e308}}) {
    sample.vars.set(name, value);
  }
  sample.ansImaginary = -0.5;
  sample.history = {
      {u"frac(2,▯)+√(3)", u"frac(5,3)", std::nullopt},
      {u"5+2", u"7", 12},
      {u"2\u200Dc→x", u"599584916", std::nullopt},
      {u"2^3\u20604", u"32", std::nullopt},
      {u"0!", u"Fakultaet nur fuer\nganze Zahlen >= 0", std::nullopt},
      {u"  a=b; #c, \"d\" \\e ", u"@Variant(x)", std::nullopt},
      {u"Größe 𝑥", u"Fehler", std::nullopt},
  };
  sample.dataLists = {std::vector<double>{1, 2.5, -3, 0.1}, {}, {1e300, -0.0}};
  sample.listFormula1 = u"L1*2";
  sample.listFormula3 = u"√(L2)→L3";
  sample.funcF = u"x²+1";
  sample.funcG = u"sin(x)\u200De";
  sample.tableAuto = false;
  sample.tableStart = -2.5;
  sample.tableStep = 0.1;
  sample.storedOp = u"×1,05";
  return sample;
}

inline void restorePersistedSample(CalculatorController& controller) {
  controller.restoreLasting(persistedSample());
}

// Every field of the lasting state, by its own comparison.
inline void expectSamePersistedState(const LastingState& actual, const LastingState& expected) {
  EXPECT_TRUE(actual == expected);
}

}  // namespace numeryx

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/stats/stat_types.h"

namespace numeryx {

enum class SetupRow { xData, yData, freq, regEq, calc };

// The statistics flow: the set-up's choices (kept between visits), the last run and the
// results screen's selection.
struct StatState {
  std::u16string kind;  // "1var", "2var", "linreg", ... "exprege"
  SetupRow setupRow = SetupRow::xData;
  int xList = 0;        // 0..2
  int yList = 1;        // 0..2, never xList after a change on the set-up
  int freqList = 0;     // 0: ONE, 1..3: L1..L3
  int regEqTarget = 0;  // 0: NO, 1: f(x), 2: g(x)
  std::optional<StatResult> lastResult;
  // The values behind the result rows after the header, so that a row that shows "Fehler"
  // inserts nothing.
  std::vector<double> resultValues;
  int resultsRow = 0;
  std::optional<StatComputation> lastComputation;
};

}  // namespace numeryx

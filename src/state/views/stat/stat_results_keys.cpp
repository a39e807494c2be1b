/*
 * Moves the selection through the results of the last run and lets enter carry the chosen number
 * into the main line. resultsRow counts value rows only, so it indexes resultValues directly,
 * while lastResult->rows has the header in front of them.
 */
#include "state/views/stat/stat_results_keys.h"

#include <algorithm>
#include <cmath>

#include "state/controller/view_editors.h"
#include "state/views/stat/stat_menu.h"

namespace numeryx {
namespace {

int valueRowCount(const StatState& stat) {
  return stat.lastResult ? std::max(static_cast<int>(stat.lastResult->rows.size()) - 1, 0) : 0;
}

// A value that is not finite shows "Fehler", which is no number to calculate with.
void insertSelectedValue(CalculatorState& state) {
  const StatState& stat = state.stat;
  const auto row = static_cast<std::size_t>(stat.resultsRow);
  if (row >= stat.resultValues.size() || !std::isfinite(stat.resultValues[row])) return;
  LineEditor line = startEditing(state, CalcView::main);
  insertValue(line, {stat.resultValues[row], 0});
  state.result.clear();
}

}  // namespace

int resultsTopRow(int selected, int rowCount) {
  // Scrolls once the selection passes the third line: of 5 rows, selection 1 gives top row 0 and
  // selection 3 gives 1. With fewer rows than fit, the upper bound is 0.
  return std::clamp(selected - 2, 0, std::max(rowCount - kResultRowsInView, 0));
}

void handleStatResultsKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  StatState& stat = state.stat;
  if (key == u"statdistr") {
    openStatMenu(state);
  } else if (key == u"up" || key == u"down") {
    // With no values the upper bound is 0 rather than -1, because clamp needs bounds in order.
    stat.resultsRow = std::clamp(stat.resultsRow + (key == u"up" ? -1 : 1), 0,
                                 std::max(valueRowCount(stat) - 1, 0));
  } else if (key == u"enter") {
    insertSelectedValue(state);
    state.view = CalcView::main;
  } else if (key == u"clear" || key == u"on" || key == u"quit") {
    state.view = CalcView::main;
  }
  return;
}

}  // namespace numeryx

/*
 * Lets the user choose the lists, the frequencies and the target of the equation, row by row. The
 * rows depend on the kind, so up, down and enter work from the position of stat.setupRow among the
 * visible rows, not from its enum value. Choices go straight into state.stat, where runStatistics
 * reads them when enter is pressed on the last row, which is calc for each kind.
 */
#include "state/views/stat/reg_setup_keys.h"

#include <algorithm>
#include <array>

#include "state/views/stat/stat_menu.h"
#include "state/views/stat/stat_run.h"

namespace numeryx {
namespace {

constexpr auto kOneVarRows = std::to_array({SetupRow::xData, SetupRow::freq, SetupRow::calc});
constexpr auto kTwoVarRows =
    std::to_array({SetupRow::xData, SetupRow::yData, SetupRow::freq, SetupRow::calc});
constexpr auto kRegressionRows = std::to_array(
    {SetupRow::xData, SetupRow::yData, SetupRow::freq, SetupRow::regEq, SetupRow::calc});

// In C++ the remainder of a negative number is not positive, so count is added before a second
// remainder: wrapped(-1, 3) is (-1 + 3) % 3 = 2.
int wrapped(int value, int count) { return ((value % count) + count) % count; }

void cycleOption(StatState& stat, int direction) {
  switch (stat.setupRow) {
    case SetupRow::xData:
      stat.xList = wrapped(stat.xList + direction, 3);
      // The list just chosen wins and the other gives way by one step: with x on 0 and y on 1,
      // right puts x on 1 and therefore y on 2. This also happens in 1-Var, where the y row is
      // hidden.
      if (stat.xList == stat.yList) stat.yList = wrapped(stat.yList + 1, 3);
      break;
    case SetupRow::yData:
      stat.yList = wrapped(stat.yList + direction, 3);
      if (stat.yList == stat.xList) stat.xList = wrapped(stat.xList + 1, 3);
      break;
    case SetupRow::freq:
      stat.freqList = wrapped(stat.freqList + direction, 4);
      break;
    case SetupRow::regEq:
      stat.regEqTarget = wrapped(stat.regEqTarget + direction, 3);
      break;
    case SetupRow::calc:
      break;
  }
}

void leave(CalculatorState& state) {
  state.view = CalcView::main;
  state.shift = false;
}

}  // namespace

std::span<const SetupRow> visibleSetupRows(std::u16string_view kind) {
  if (kind == u"1var") return kOneVarRows;
  if (kind == u"2var") return kTwoVarRows;
  return kRegressionRows;
}

void openRegSetup(CalculatorState& state, std::u16string_view kind) {
  StatState& stat = state.stat;
  stat.kind = kind;
  stat.setupRow = SetupRow::xData;
  if (stat.xList == stat.yList) stat.yList = wrapped(stat.xList + 1, 3);
  state.view = CalcView::regSetup;
}

// The leaving keys disarm 2nd; the set-up's other keys leave it armed.
void handleRegSetupKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  StatState& stat = state.stat;
  if (key == u"statdistr") {
    openStatMenu(state);
    return;
  }
  const std::span<const SetupRow> rows = visibleSetupRows(stat.kind);
  const auto found = std::ranges::find(rows, stat.setupRow);
  // A row that the kind does not show counts as the first one. openRegSetup starts at xData, which
  // all three row sets contain.
  const std::size_t current =
      found == rows.end() ? 0 : static_cast<std::size_t>(found - rows.begin());
  const bool last = current + 1 == rows.size();
  if (key == u"up") {
    if (current == 0) {
      openStatMenu(state);
    } else {
      stat.setupRow = rows[current - 1];
    }
  } else if (key == u"down") {
    if (!last) stat.setupRow = rows[current + 1];
  } else if (key == u"left" || key == u"right") {
    cycleOption(stat, key == u"left" ? -1 : 1);
  } else if (key == u"enter") {
    if (last) {
      runStatistics(context);
    } else {
      stat.setupRow = rows[current + 1];
    }
  } else if (key == u"clear" || key == u"on" || key == u"quit" || key == u"delete") {
    leave(state);
  }
  return;
}

}  // namespace numeryx

#include "state/views/table/table_setup_keys.h"

#include <algorithm>

#include "state/views/table/table_number_buffer.h"
#include "state/views/table/table_values.h"
#include "state/views/table/table_view_keys.h"

namespace numeryx {
namespace {

constexpr int kModeRow = 2;

void commitSetupBuffer(CalculatorState& state) {
  TableState& table = state.table;
  if (const std::optional<double> value = parseTableNumber(table.setupBuffer)) {
    if (table.setupRow == 0) state.tableStart = *value;
    if (table.setupRow == 1) state.tableStep = *value;
  }
  table.setupBuffer.clear();
}

}  // namespace

void openTableSetup(CalculatorState& state) {
  state.table.setupRow = 0;
  state.table.setupBuffer.clear();
  state.view = CalcView::tableSetup;
}

void handleTableSetupKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  TableState& table = state.table;
  const bool numberRow = table.setupRow < kModeRow;
  if (numberRow && typeIntoNumberBuffer(table.setupBuffer, key)) return;
  if (key == u"up" || key == u"down") {
    commitSetupBuffer(state);
    table.setupRow = std::clamp(table.setupRow + (key == u"up" ? -1 : 1), 0, kModeRow);
  } else if (key == u"left" || key == u"right") {
    if (!numberRow) state.tableAuto = !state.tableAuto;
  } else if (key == u"delete") {
    if (!table.setupBuffer.empty()) table.setupBuffer.pop_back();
  } else if (key == u"clear") {
    if (table.setupBuffer.empty()) {
      state.view = CalcView::main;
    } else {
      table.setupBuffer.clear();
    }
  } else if (key == u"on" || key == u"quit") {
    state.view = CalcView::main;
  } else if (key == u"enter") {
    commitSetupBuffer(state);
    if (numberRow) {
      ++table.setupRow;
    } else {
      openTableView(context);
    }
  }
  return;
}

}  // namespace numeryx

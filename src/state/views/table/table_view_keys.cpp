#include "state/views/table/table_view_keys.h"

#include <algorithm>
#include <string>

#include "engine/messages/message_catalog.h"
#include "state/views/table/table_number_buffer.h"
#include "state/views/table/table_values.h"

namespace numeryx {
namespace {

void handleAutoKey(CalculatorState& state, std::u16string_view key) {
  TableState& table = state.table;
  if (key == u"down") {
    ++table.viewTop;
  } else if (key == u"up") {
    table.viewTop = std::max(table.viewTop - 1, 0);
  } else if (key == u"clear" || key == u"on" || key == u"delete") {
    state.view = CalcView::main;
  }
}

// The new value and the input row below it stay in view.
void commitAskX(CalculatorState& state) {
  TableState& table = state.table;
  if (table.askXBuffer.empty()) return;
  const std::optional<double> value = parseTableNumber(table.askXBuffer);
  table.askXBuffer.clear();
  if (!value) {
    state.errorMessage = messageText(MessageId::invalidNumber);
    return;
  }
  const int before = static_cast<int>(table.askXList.size());
  table.askXList.push_back(*value);
  if (before - table.viewTop + 1 > 2) table.viewTop = before - 1;
}

void leaveOnEmptyBuffer(CalculatorState& state, bool dropLast) {
  std::u16string& buffer = state.table.askXBuffer;
  if (buffer.empty()) {
    state.view = CalcView::main;
  } else if (dropLast) {
    buffer.pop_back();
  } else {
    buffer.clear();
  }
}

void handleAskXKey(CalculatorState& state, std::u16string_view key) {
  TableState& table = state.table;
  const int count = static_cast<int>(table.askXList.size());
  if (typeIntoNumberBuffer(table.askXBuffer, key)) return;
  if (key == u"enter") {
    commitAskX(state);
  } else if (key == u"down" && !table.askXBuffer.empty()) {
    commitAskX(state);
  } else if (key == u"down" || key == u"up") {
    table.viewTop = std::clamp(table.viewTop + (key == u"up" ? -1 : 1), 0, count);
  } else if (key == u"delete" || key == u"clear") {
    leaveOnEmptyBuffer(state, key == u"delete");
  } else if (key == u"on") {
    state.view = CalcView::main;
  }
}

}  // namespace

void openTableView(KeyContext& context) {
  context.state.table.viewTop = 0;
  context.state.table.shownRows.clear();
  context.state.view = CalcView::tableView;
  refreshTableRows(context);
}

void handleTableViewKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  if (key == u"quit") {
    state.view = CalcView::main;
  } else if (state.tableAuto) {
    handleAutoKey(state, key);
  } else {
    handleAskXKey(state, key);
  }
  if (state.view == CalcView::tableView) refreshTableRows(context);
  return;
}

}  // namespace numeryx

/*
 * Opens the table and applies keys to it: in Auto mode they move viewTop, in Ask-x mode they also
 * edit an input line whose value joins askXList. The handlers change just the state, and
 * handleTableViewKey then refreshes the evaluated rows once, provided the table is still the
 * current view.
 */
#include "state/views/table/table_view_keys.h"

#include <algorithm>
#include <string>

#include "state/controller/evaluation_service.h"
#include "state/controller/refused_key.h"
#include "state/controller/view_line_keys.h"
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

// The typed text is evaluated; the new value and the input row below it stay in view.
void commitAskX(KeyContext& context) {
  TableState& table = context.state.table;
  if (table.askXEdit.empty()) return;
  const std::optional<double> value = evaluateDecimalValue(context, table.askXEdit.text);
  // Without a value the typed text stays in the edit and the list is unchanged.
  if (!value) return;
  table.askXEdit.clear();
  const int before = static_cast<int>(table.askXList.size());
  table.askXList.push_back(*value);
  // The new value has index before and the input row comes right below it. With viewTop 0 and
  // before 2 the top becomes 1, so the view holds values 1 and 2 and the input row at 3.
  if (before - table.viewTop + 1 > 2) table.viewTop = before - 1;
}

void handleAskXKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  TableState& table = state.table;
  const int count = static_cast<int>(table.askXList.size());
  const bool typing = !table.askXEdit.empty();
  // Down commits only while something is typed; otherwise it goes on to editViewLine and can
  // scroll.
  if (key == u"enter" || (key == u"down" && typing)) {
    commitAskX(context);
  } else if ((key == u"delete" || key == u"clear") && !typing) {
    state.view = CalcView::main;
  } else if (key == u"clear") {
    table.askXEdit.clear();
  } else if (key == u"on") {
    state.view = CalcView::main;
  } else if (const EditorKeyResult typed = editViewLine(context, key);
             typed == EditorKeyResult::stacked) {
    // The upper limit is count, not count - 1, because the input row follows the last value and
    // may itself stand at the top.
    table.viewTop = std::clamp(table.viewTop + (key == u"up" ? -1 : 1), 0, count);
  } else if (typed == EditorKeyResult::notEditing) {
    refuseKey(state);
  }
}

}  // namespace

void openTableView(KeyContext& context) {
  context.state.table.viewTop = 0;
  // Functions may have been edited since the last opening, so rowAt must find no old cells to
  // reuse.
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
    handleAskXKey(context, key);
  }
  if (state.view == CalcView::tableView) refreshTableRows(context);
  return;
}

}  // namespace numeryx

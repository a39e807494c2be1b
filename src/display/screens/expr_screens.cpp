/*
 * Builds the two screens for an expression as rows of cells: one to edit it, one to ask for the
 * values of its variables. Both start from emptyScreen, which carries the display mode over, put
 * expressionRow on top and pad to four rows, so that the row height stays the same however much is
 * filled in.
 */
#include "display/screens/expr_screens.h"

#include <algorithm>
#include <string>

#include "display/screens/field_cells.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

// The rows below the expression: the latest answers and the question.
constexpr int kPromptRows = 3;

RowScreen emptyScreen(const CalculatorState& state) {
  RowScreen screen;
  screen.displayMode = state.modes.displayMode;
  return screen;
}

Row expressionRow(const ExprState& expr, bool withCursor) {
  Row row;
  row.cells.push_back(Cell{.text = u"Expr=", .role = TextRole::strong});
  row.cells.push_back(Cell{.text = expr.text,
                           .expression = true,
                           .cursor = withCursor ? expr.cursor : -1,
                           .role = withCursor ? TextRole::normal : TextRole::small});
  return row;
}

}  // namespace

RowScreen exprEditScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  screen.rows.push_back(expressionRow(state.expr, true));
  screen.rows.resize(4);
  screen.marks.down = true;
  return screen;
}

RowScreen exprPromptScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  const ExprState& expr = state.expr;
  screen.rows.push_back(expressionRow(expr, false));
  const int count = static_cast<int>(expr.promptVars.size());
  const int asking = std::min(expr.promptIndex, count);
  const bool asks = asking < count;
  // Keeps the question in view once answers pile up: two answers fit above it, or three when
  // nothing is left to ask. With five names and promptIndex 3, firstShown is 1, so names 1 and 2
  // (counted from 0) stand over the question for 3; with promptIndex 5 it is 2.
  const int firstShown = std::max(0, asking - (asks ? kPromptRows - 1 : kPromptRows));
  for (int i = firstShown; i < asking; ++i) {
    const std::u16string& name = expr.promptVars[static_cast<std::size_t>(i)];
    const auto value = expr.promptValues.find(name);
    Row row;
    row.cells.push_back(
        Cell{.text = concat({name, u"=", value == expr.promptValues.end() ? u"" : value->second}),
             .align = CellAlign::right});
    screen.rows.push_back(std::move(row));
  }
  if (asks) {
    Row row;
    row.cells.push_back(
        Cell{.text = concat({expr.promptVars[static_cast<std::size_t>(asking)], u"="})});
    // Before anything is typed, a blank gives the blinking block a cell to cover.
    if (expr.promptEdit.empty()) {
      row.cells.push_back(Cell{.text = u" ", .blinkingCursor = true});
    } else {
      row.cells.push_back(typedFieldCell(expr.promptEdit));
    }
    screen.rows.push_back(std::move(row));
  }
  screen.rows.resize(1 + kPromptRows);
  return screen;
}

}  // namespace numeryx

/*
 * Builds the function editor, the table set-up and the value table as RowScreens from the
 * controller's state. No function is evaluated here: a table row looks up its f and g texts by x
 * among the rows already held in TableState. Auto mode derives x from start, step and row index,
 * while Ask-x takes it from the entered list, with the input line directly after the last entry.
 * The x values, Start and Step pass through tableNumberText, so that a number reads the same on
 * the table, in the bar and in the set-up.
 */
#include "display/screens/table_screens.h"

#include <cmath>
#include <string>

#include "display/screens/field_cells.h"
#include "state/format/ecma_number_format.h"
#include "state/text/text_concat.h"
#include "state/views/table/table_values.h"

namespace numeryx {
namespace {

constexpr double kPlainWholeLimit = 1e10;

std::u16string ascii(const std::string& text) { return {text.begin(), text.end()}; }

RowScreen emptyScreen(const CalculatorState& state) {
  RowScreen screen;
  screen.displayMode = state.modes.displayMode;
  return screen;
}

Row textRow(std::u16string text, bool inverse = false) {
  Row row;
  row.cells.push_back(Cell{.text = std::move(text)});
  row.inverse = inverse;
  return row;
}

Cell tableCell(std::u16string text) {
  return Cell{.text = std::move(text), .role = TextRole::small};
}

Row columnsRow(std::vector<Cell> cells) {
  Row row;
  row.columns = true;
  row.cells = std::move(cells);
  return row;
}

// The row of x, evaluated when the table opened or moved.
Row valueRow(const TableState& table, double x, bool selected) {
  // The result is null when no evaluated row matches x; the row then shows x with empty f and g
  // cells.
  const TableRowCells* shown = shownRowAt(table, x);
  Cell xCell = tableCell(tableNumberText(x));
  xCell.inverse = selected;
  return columnsRow({std::move(xCell), tableCell(shown ? shown->f.text : u""),
                     tableCell(shown ? shown->g.text : u"")});
}

// The index runs over the entered values, then the input line, then empty lines. With two values
// and viewTop 1, the three rows are the second value, the input and an empty line.
Row askXRow(const CalculatorState& state, int index) {
  const TableState& table = state.table;
  const int count = static_cast<int>(table.askXList.size());
  // Entered values are not marked as selected; in Ask-x only the empty input cell is inverse.
  if (index < count) return valueRow(table, table.askXList[static_cast<std::size_t>(index)], false);
  if (index > count) return columnsRow({tableCell(u""), tableCell(u""), tableCell(u"")});
  Cell input = tableCell(table.askXEdit.text);
  if (table.askXEdit.empty()) {
    input.inverse = true;
    input.blinks = true;
  } else {
    input.expression = true;
    input.cursor = table.askXEdit.cursor;
  }
  return columnsRow({std::move(input), tableCell(u""), tableCell(u"")});
}

std::u16string bottomBarX(const CalculatorState& state) {
  const TableState& table = state.table;
  // Uses the row at viewTop, the same one tableScreen marks inverse, so the bar and the selection
  // agree only as long as both use the top row.
  if (state.tableAuto)
    return tableNumberText(autoRowX(state.tableStart, state.tableStep, table.viewTop));
  if (!table.askXEdit.empty()) return table.askXEdit.text;
  if (!table.askXList.empty()) return tableNumberText(table.askXList.back());
  return u"";
}

}  // namespace

std::u16string tableNumberText(double x) {
  if (x == std::trunc(x) && std::abs(x) < kPlainWholeLimit) {
    // The comparison with 0 also holds for negative zero, which therefore shows as "0" without a
    // sign.
    return ascii(x == 0 ? std::string("0") : fixedForm(x, 0, RoundingSource::shortestText));
  }
  std::string text = shortestNumberText(x);
  // Infinities equal their own truncation, so isfinite is what keeps ".0" off them. Text with an
  // exponent, such as "1e+22", is left as it is.
  if (std::isfinite(x) && x == std::trunc(x) && text.find('e') == std::string::npos) text += ".0";
  return ascii(text);
}

RowScreen functionEditorScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  const TableState& table = state.table;
  Row row;
  row.cells.push_back(Cell{.text = concat({table.editFn, u"(x)="}), .role = TextRole::strong});
  row.cells.push_back(Cell{.text = table.editText, .expression = true, .cursor = table.editCursor});
  screen.rows.push_back(std::move(row));
  // Three empty rows follow the input, so screenRows puts "↓" on the last of them and not beside
  // the function.
  screen.rows.resize(4);
  screen.marks.down = true;
  return screen;
}

RowScreen tableSetupScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  const TableState& table = state.table;
  screen.header = Title{u"TABLE SETUP"};
  screen.marks.up = true;
  // The row numbers are those of setupRow: 0 Start, 1 Step, 2 the mode. Only the selected row can
  // show setupEdit, and only once that is not empty; until then it shows its stored value in
  // inverse. With setupRow 1 and "2" typed, Start keeps its value and Step shows the typed cell,
  // no longer inverse.
  const auto numberRow = [&](int row, std::u16string_view label, double value) {
    if (table.setupRow != row || table.setupEdit.empty()) {
      return textRow(concat({label, tableNumberText(value)}), table.setupRow == row);
    }
    return Row{.cells = {Cell{.text = std::u16string(label)}, typedFieldCell(table.setupEdit)}};
  };
  screen.rows.push_back(numberRow(0, u"Start=", state.tableStart));
  screen.rows.push_back(numberRow(1, u"Step=", state.tableStep));
  Row mode;
  mode.cells.push_back(
      Cell{.text = state.tableAuto ? u"Auto" : u"Ask-x", .inverse = table.setupRow == 2});
  // Cells are appended in order, so this hint comes between the mode and CALC, and Auto leaves it
  // out.
  if (!state.tableAuto) mode.cells.push_back(Cell{.text = u"x = ?"});
  mode.cells.push_back(Cell{.text = u"CALC", .align = CellAlign::right, .role = TextRole::strong});
  screen.rows.push_back(std::move(mode));
  screen.rows.emplace_back();
  return screen;
}

RowScreen tableScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  const TableState& table = state.table;
  Row titles;
  for (std::u16string_view title : {u"x", u"f(x)", u"g(x)"}) {
    titles.cells.push_back(
        Cell{.text = std::u16string(title), .align = CellAlign::centre, .role = TextRole::small});
  }
  titles.columns = true;
  titles.ruleBelow = true;
  screen.rows.push_back(std::move(titles));
  for (int k = 0; k < kTableRowsInView; ++k) {
    const int index = table.viewTop + k;
    screen.rows.push_back(
        state.tableAuto
            ? valueRow(table, autoRowX(state.tableStart, state.tableStep, index), k == 0)
            : askXRow(state, index));
  }
  // An empty row separates the table from the bar, which stays last.
  screen.rows.emplace_back();
  screen.rows.push_back(textRow(concat({u"x=", bottomBarX(state)}), true));
  return screen;
}

}  // namespace numeryx

/*
 * Builds the data editor, the regression set-up and the results list as RowScreens, reading the
 * controller's state and changing nothing in it. Each builder starts from emptyScreen, which
 * carries over the display mode, and then appends rows from top to bottom. Rows without content
 * are still appended, so that what follows keeps its place on the display. Cursor and selection
 * come from the state as zero-based indices, and the screens number from 1.
 */
#include "display/screens/stat_screens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "display/screens/field_cells.h"
#include "state/format/ecma_number_format.h"
#include "state/text/text_concat.h"
#include "state/views/stat/reg_setup_keys.h"
#include "state/views/stat/stat_results_keys.h"

namespace numeryx {
namespace {

constexpr int kDataRowsInView = 4;
constexpr double kPlainWholeLimit = 1e10;

std::u16string ascii(const std::string& text) { return {text.begin(), text.end()}; }

std::u16string numberText(int n) { return ascii(std::to_string(n)); }

RowScreen emptyScreen(const CalculatorState& state) {
  RowScreen screen;
  screen.displayMode = state.modes.displayMode;
  return screen;
}

// One table line at a zero-based index across the three lists, which may differ in length. With
// two values in a list, indices 0 and 1 show them, index 2 shows "---" and index 3 stays empty.
// The cursor's cell is inverse whichever of these it holds.
Row dataRow(const CalculatorState& state, int index) {
  Row row;
  row.columns = true;
  row.leadColumn = true;
  row.columnRules = true;
  row.cells.push_back(Cell{.text = numberText(index + 1), .role = TextRole::small});
  for (int list = 0; list < 3; ++list) {
    const auto& values = state.dataLists[static_cast<std::size_t>(list)];
    const int length = static_cast<int>(values.size());
    std::u16string text;
    if (index < length) {
      text = dataCellText(values[static_cast<std::size_t>(index)]);
    } else if (index == length) {
      text = u"---";
    }
    row.cells.push_back(
        Cell{.text = std::move(text),
             .inverse = list == state.dataEditor.list && index == state.dataEditor.row,
             .align = CellAlign::right,
             .role = TextRole::small});
  }
  return row;
}

// One selectable row of the set-up. Only the first optionCount entries of options are filled; the
// rest are empty views and must not become cells.
struct SetupLine {
  SetupRow row;
  std::u16string_view label;
  std::array<std::u16string_view, 4> options;
  int optionCount;
};

constexpr auto kSetupLines = std::to_array<SetupLine>({
    {SetupRow::xData, u"xDATA:", {u"L1", u"L2", u"L3"}, 3},
    {SetupRow::yData, u"yDATA:", {u"L1", u"L2", u"L3"}, 3},
    {SetupRow::freq, u"FREQ:", {u"ONE", u"L1", u"L2", u"L3"}, 4},
    {SetupRow::regEq, u"RegEQ→:", {u"NO", u"f(x)", u"g(x)"}, 3},
});

struct KindEquation {
  std::u16string_view kind;
  std::u16string_view equation;
};

constexpr auto kEquations = std::to_array<KindEquation>({
    {u"linreg", u"y=ax+b"},
    {u"propreg", u"y=ax"},
    {u"recipreg", u"y=a/x"},
    {u"quadreg", u"y=ax²+bx+c"},
    {u"cubicreg", u"y=ax³+bx²+cx+d"},
    {u"lnreg", u"y=a+b·ln(x)"},
    {u"pwrreg", u"y=ax^b"},
    {u"expreg", u"y=ab^x"},
    {u"exprege", u"y=ae^(bx)"},
});

// The index into the options of the row's SetupLine, so the order there and the stored numbers
// must agree: freqList 0 is ONE and 2 is L2, while xList 2 is L3. CALC has no options and no line
// in kSetupLines; its 0 only completes the function.
int chosenOption(const StatState& stat, SetupRow row) {
  switch (row) {
    case SetupRow::xData:
      return stat.xList;
    case SetupRow::yData:
      return stat.yList;
    case SetupRow::freq:
      return stat.freqList;
    case SetupRow::regEq:
      return stat.regEqTarget;
    case SetupRow::calc:
      break;
  }
  return 0;
}

Row setupRow(const StatState& stat, const SetupLine& line) {
  Row row;
  row.cells.push_back(Cell{.text = std::u16string(line.label)});
  const int chosen = chosenOption(stat, line.row);
  const bool selected = stat.setupRow == line.row;
  for (int i = 0; i < line.optionCount; ++i) {
    row.cells.push_back(Cell{.text = std::u16string(line.options[static_cast<std::size_t>(i)]),
                             .inverse = i == chosen,
                             .blinks = i == chosen && selected,
                             .role = TextRole::strong});
  }
  return row;
}

}  // namespace

std::u16string dataCellText(double value) {
  // Infinities equal their own truncation but fail the limit, and NaN fails the comparison with
  // itself, so both go to significantForm.
  if (value == std::trunc(value) && std::abs(value) < kPlainWholeLimit) {
    return ascii(fixedForm(value, 0, RoundingSource::shortestText));
  }
  return ascii(significantForm(value, 6, RoundingSource::shortestText));
}

RowScreen dataEditorScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  const DataEditorState& editor = state.dataEditor;
  Row header;
  header.columns = true;
  header.leadColumn = true;
  // The empty cell stands above the row numbers; without it L1 to L3 would each move one column to
  // the left.
  header.cells.emplace_back();
  header.cells.back().role = TextRole::small;
  for (int list = 0; list < 3; ++list) {
    header.cells.push_back(Cell{.text = concat({u"L", numberText(list + 1)}),
                                .inverse = list == editor.list,
                                .align = CellAlign::right,
                                .role = TextRole::strong});
  }
  screen.rows.push_back(std::move(header));
  std::size_t longest = 0;
  for (const auto& list : state.dataLists) longest = std::max(longest, list.size());
  const int top = std::clamp(editor.row - 2, 0, std::max(static_cast<int>(longest) - 3, 0));
  for (int k = 0; k < kDataRowsInView; ++k) screen.rows.push_back(dataRow(state, top + k));
  Row entry;
  const std::u16string cell =
      concat({u"L", numberText(editor.list + 1), u"(", numberText(editor.row + 1), u")="});
  // A loaded buffer or an empty entry is shown as plain text with a literal "|" after it, in the
  // same cell as the name. Otherwise the entry gets a cell of its own from typedFieldCell.
  if (editor.bufferLoaded || editor.entry.empty()) {
    entry.cells.push_back(Cell{.text = concat({cell, editor.entry.text, u"|"})});
  } else {
    entry.cells.push_back(Cell{.text = cell});
    entry.cells.push_back(typedFieldCell(editor.entry));
  }
  screen.rows.push_back(std::move(entry));
  return screen;
}

RowScreen regSetupScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  const StatState& stat = state.stat;
  const std::span<const SetupRow> rows = visibleSetupRows(stat.kind);
  // visibleSetupRows decides which rows appear, but their order on the screen is that of
  // kSetupLines.
  for (const SetupLine& line : kSetupLines) {
    if (std::ranges::find(rows, line.row) != rows.end()) {
      screen.rows.push_back(setupRow(stat, line));
    }
  }
  while (screen.rows.size() < 4) screen.rows.emplace_back();
  // Becomes the fifth row for every kind: kSetupLines yields at most four rows, and the loop above
  // fills up to four with empty ones.
  Row last;
  // The kind must match a key exactly; one that is not in the table leaves CALC alone on the row.
  const auto* equation =
      std::ranges::find(kEquations, std::u16string_view(stat.kind), &KindEquation::kind);
  if (equation != kEquations.end()) {
    last.cells.push_back(
        Cell{.text = std::u16string(equation->equation), .role = TextRole::strong});
  }
  last.cells.push_back(Cell{.text = u"CALC",
                            .inverse = stat.setupRow == SetupRow::calc,
                            .blinks = true,
                            .align = CellAlign::right,
                            .role = TextRole::strong});
  screen.rows.push_back(std::move(last));
  return screen;
}

RowScreen statResultsScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  const StatState& stat = state.stat;
  // Without results the screen has neither header nor rows. The test also guards front() below and
  // keeps count from becoming -1.
  if (!stat.lastResult || stat.lastResult->rows.empty()) return screen;
  const auto& rows = stat.lastResult->rows;
  const StatResultRow& head = rows.front();
  // The first result row serves as the title, so result index i is rows[i + 1] and resultsRow
  // counts without the title.
  const int count = static_cast<int>(rows.size()) - 1;
  const int top = resultsTopRow(stat.resultsRow, count);
  const bool above = top > 0;
  // With three rows in view and 5 results, top 1 leaves one below (1 + 3 < 5), while top 2 reaches
  // the end.
  const bool below = top + kResultRowsInView < count;
  screen.header = Title{head.value.empty() ? head.label : concat({head.label, u"  ", head.value})};
  screen.marks.up = above;
  for (int k = 0; k < kResultRowsInView; ++k) {
    const int index = top + k;
    Row row;
    // Past the last result the row stays empty but is still appended, so a short list takes up the
    // same height.
    if (index < count) {
      std::u16string_view mark = u":";
      if (k == 0 && above) mark = u"↑";
      if (k == kResultRowsInView - 1 && below) mark = u"↓";
      const StatResultRow& result = rows[static_cast<std::size_t>(index) + 1];
      // Only the first nine results have a number; from the tenth on a blank takes its place, so
      // the mark stays in the second position. An arrow replaces the colon, as in "3↓" before the
      // label.
      row.cells.push_back(Cell{.text = concat({index < 9 ? numberText(index + 1) : u" ", mark,
                                               result.label, u"=", result.value})});
      row.inverse = index == stat.resultsRow;
    }
    screen.rows.push_back(std::move(row));
  }
  screen.rows.emplace_back();
  return screen;
}

}  // namespace numeryx

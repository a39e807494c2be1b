/*
 * Fills the table's visible rows from the functions and set-up held in the calculator state.
 * refreshTableRows picks the x of each row, from autoRowX in Auto mode and from askXList
 * otherwise; rowAt then copies the cells already held for that x or has cellFor evaluate f and g.
 * TableState::shownRows is both the source of those copies and the place of the result, so it must
 * be emptied before a refresh once the functions or the number format may have changed.
 */
#include "state/views/table/table_values.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "state/controller/evaluation_service.h"
#include "state/format/ecma_number_format.h"
#include "state/format/number_format.h"

namespace numeryx {
namespace {

// Powers of ten up to 10^15 are exact doubles, so the scale in countedRowX adds no rounding of its
// own.
constexpr int kMaxShortDecimals = 15;
constexpr double kExactIntegerLimit = 9007199254740992.0;  // 2^53

// The digits after the point of the shortest text of x; none for the exponential form.
std::optional<int> shortDecimals(double x) {
  const std::string text = shortestNumberText(x);
  if (text.find('e') != std::string::npos) return std::nullopt;
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Counts the row in whole units of the finer decimal place. Start 1.5, step 0.25 and index 3 give
// 2 decimals and scale 100, so 150 + 3 * 25 = 225 and the row is 2.25. Without a result, autoRowX
// falls back to plain floating-point arithmetic.
std::optional<double> countedRowX(double start, double step, long long index) {
  const std::optional<int> startDecimals = shortDecimals(start);
  const std::optional<int> stepDecimals = shortDecimals(step);
  if (!startDecimals || !stepDecimals) return std::nullopt;
  const int decimals = std::max(*startDecimals, *stepDecimals);
  if (decimals > kMaxShortDecimals) return std::nullopt;
  const double scale = std::pow(10.0, decimals);
  // The product can miss the whole number by a rounding error, which must be gone before the sum.
  const double scaledStart = std::round(start * scale);
  const double scaledStep = std::round(step * scale);
  const double scaled = scaledStart + static_cast<double>(index) * scaledStep;
  // Whole numbers below 2^53 add exactly, and one division by the exact power of ten rounds
  // once to the double nearest the decimal.
  if (std::abs(scaledStart) >= kExactIntegerLimit ||
      std::abs(static_cast<double>(index) * scaledStep) >= kExactIntegerLimit ||
      std::abs(scaled) >= kExactIntegerLimit) {
    return std::nullopt;
  }
  return scaled / scale;
}

TableCell cellFor(const CalculatorState& state, RandomSource& random,
                  const UserFunctionMap& functions, std::u16string_view name, double x) {
  const auto body = functions.find(name);
  // A name absent from the map is no failure: text and message both stay empty.
  if (body == functions.end()) return {};
  Evaluation cell = evaluateEngine(
      state, random, body->second,
      {.variable = std::pair{u"x", x}, .functions = &functions, .stepLimit = kTableCellStepLimit});
  if (!cell.value) return {u"-", std::move(cell.failure)};
  return {formatNumber(*cell.value, FormatOptions{state.modes.notationMode, state.modes.fixDigits}),
          std::nullopt};
}

TableRowCells rowAt(const CalculatorState& state, RandomSource& random,
                    const UserFunctionMap& functions, double x) {
  if (const TableRowCells* shown = shownRowAt(state.table, x)) return *shown;
  return {x, cellFor(state, random, functions, u"f", x),
          cellFor(state, random, functions, u"g", x)};
}

}  // namespace

const TableRowCells* shownRowAt(const TableState& table, double x) {
  const auto found = std::ranges::find_if(table.shownRows, [x](const TableRowCells& row) {
    // Comparing bits keeps 0 and -0 apart, for which 1/x differs, and lets a NaN match itself.
    return std::bit_cast<std::uint64_t>(row.x) == std::bit_cast<std::uint64_t>(x);
  });
  return found == table.shownRows.end() ? nullptr : &*found;
}

double autoRowX(double start, double step, long long index) {
  return countedRowX(start, step, index).value_or(start + static_cast<double>(index) * step);
}

TableCell tableValueAt(const CalculatorState& state, RandomSource& random, std::u16string_view name,
                       double x) {
  return cellFor(state, random, userFunctions(state), name, x);
}

void refreshTableRows(KeyContext& context) {
  CalculatorState& state = context.state;
  const TableState& table = state.table;
  const UserFunctionMap functions = userFunctions(state);
  std::vector<TableRowCells> rows;
  for (int k = 0; k < kTableRowsInView; ++k) {
    const int index = table.viewTop + k;
    if (state.tableAuto) {
      rows.push_back(rowAt(state, context.random, functions,
                           autoRowX(state.tableStart, state.tableStep, index)));
    } else if (index < static_cast<int>(table.askXList.size())) {
      rows.push_back(
          rowAt(state, context.random, functions, table.askXList[static_cast<std::size_t>(index)]));
    }
  }
  // The old rows must stay in place until the loop ends, because rowAt looks them up there while
  // the new ones are built.
  state.table.shownRows = std::move(rows);
}

}  // namespace numeryx

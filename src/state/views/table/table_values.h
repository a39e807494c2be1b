#pragma once

#include <optional>
#include <string_view>

#include "engine/random_source.h"
#include "state/controller/calculator_state.h"
#include "state/controller/key_context.h"

namespace numeryx {

// One cell may take a small share of an evaluation's steps: a self-calling function stops at
// the engine's depth or step limit long before the table stops answering, even with six
// failing cells on the screen.
inline constexpr std::uint64_t kTableCellStepLimit = 2'000'000;

// The rows the table shows at a time.
inline constexpr int kTableRowsInView = 3;

// The x of the Auto table's row `index`. When start and step are short decimals the row is
// counted in those decimals, so that it holds the double of the decimal it shows (start 0, step
// 0.1: row 3 is 0.3, not 0.30000000000000004).
double autoRowX(double start, double step, long long index);

// f or g at x, formatted as results are; "" when the function is blank, "-" when it fails. The
// calculator's variables stay as they are.
TableCell tableValueAt(const CalculatorState& state, RandomSource& random, std::u16string_view name,
                       double x);

// The evaluated row of x among those in view; none when x is not shown.
const TableRowCells* shownRowAt(const TableState& table, double x);

// Evaluates the rows the table shows now into state.table.shownRows, keeping the cells of the
// rows that were already in view.
void refreshTableRows(KeyContext& context);

}  // namespace numeryx

/*
 * Builds the reset question and the message shown after it, both in large type. Each screen has
 * four rows, with blank ones where there is no text, so the lines are equally high on both.
 */
#include "display/screens/reset_screens.h"

#include <array>
#include <string_view>

namespace numeryx {
namespace {

Row largeRow(std::u16string_view text, CellAlign align = CellAlign::left) {
  Row row;
  row.cells.push_back(Cell{.text = std::u16string(text), .align = align, .role = TextRole::large});
  return row;
}

RowScreen largeScreen(const CalculatorState& state) {
  RowScreen screen;
  screen.displayMode = state.modes.displayMode;
  return screen;
}

}  // namespace

RowScreen resetScreen(const CalculatorState& state) {
  RowScreen screen = largeScreen(state);
  Row title = largeRow(u"RESET");
  title.inverse = true;
  screen.rows.push_back(std::move(title));
  constexpr std::array<std::u16string_view, 2> kAnswers{u"1:No", u"2:Yes"};
  for (std::size_t i = 0; i < kAnswers.size(); ++i) {
    Row answer = largeRow(kAnswers[i]);
    // The answer's position is its index in the state: 0 marks "1:No" and 1 marks "2:Yes". Another
    // value would highlight neither.
    answer.inverse = static_cast<int>(i) == state.reset.index;
    answer.blinks = answer.inverse;
    screen.rows.push_back(std::move(answer));
  }
  screen.rows.emplace_back();
  return screen;
}

RowScreen resetConfirmScreen(const CalculatorState& state) {
  RowScreen screen = largeScreen(state);
  // The blank row above places the message in the second of the four rows.
  screen.rows.emplace_back();
  screen.rows.push_back(largeRow(u"MEMORY CLEARED", CellAlign::centre));
  screen.rows.emplace_back();
  screen.rows.emplace_back();
  return screen;
}

}  // namespace numeryx

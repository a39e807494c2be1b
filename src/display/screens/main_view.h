#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/controller/calculator_state.h"

// The main view as data: the rows built from the history and the input line, and the window of
// rows that fits the screen. The widget only measures and paints what is computed here.
namespace numeryx {

enum class LineKind { input, result, combined, current, opResult };

// The screen is kMainViewUnits high; a row takes kFracRowUnits when it holds a stacked fraction,
// else kPlainRowUnits (four plain rows fit).
inline constexpr int kMainViewUnits = 8;
inline constexpr int kPlainRowUnits = 2;
inline constexpr int kFracRowUnits = 3;
// An entry whose input and result together are wider than this many cells gets two rows.
inline constexpr int kCombinedRowCells = 15;

struct DisplayLine {
  LineKind kind = LineKind::input;
  std::u16string text;                       // the input, or the result of a result row
  std::optional<std::u16string> secondText;  // the result of a combined or opResult row
  std::optional<int> opN;                    // the run number of an opResult row
  int historyIndex = -1;                     // the entry shown (0 is the newest); -1: current row
  int units = kPlainRowUnits;
  // Only the current row has a cursor; exitedExp is the controller's hint for placing it.
  int cursor = -1;
  bool exitedExp = false;

  static DisplayLine input(std::u16string text);
  static DisplayLine result(std::u16string text);
  static DisplayLine combined(std::u16string input, std::u16string result);
  static DisplayLine opResult(std::u16string input, int opN, std::u16string result);

  friend bool operator==(const DisplayLine&, const DisplayLine&) = default;
};

// Character cells a text takes: a stacked fraction counts as its wider part, a mixed number as
// its whole part, its wider part and one cell; other characters one cell each (combining marks
// and the zero-width joiner of constant tokens take none).
int visualWidth(std::u16string_view text);

// Whether an entry is shown as an input row and a result row rather than one combined row: its
// input holds parentheses other than those of fractions, or the two are too wide for one row.
bool inputNeedsSplit(std::u16string_view input, std::u16string_view result);

// Whether the row holds a stacked fraction and so needs the taller row height.
bool lineHasFrac(const DisplayLine& line, DisplayMode mode);

// Every row the main view could show, oldest first, and for each history entry the index of its
// first row (-1 for the entries the cleared screen hides).
struct MainViewRows {
  std::vector<DisplayLine> lines;
  std::vector<int> firstRowOfEntry;
};
MainViewRows buildMainViewRows(const CalculatorState& state);

// The rows shown: a run of consecutive rows, the selected ones drawn inverse, the units left
// empty below them, and whether templates are drawn stacked or on one line.
struct MainViewRow {
  DisplayLine line;
  bool selected = false;
};
struct MainView {
  std::vector<MainViewRow> rows;
  int emptyUnits = kMainViewUnits;
  DisplayMode displayMode = DisplayMode::folio;
};
MainView mainView(const CalculatorState& state);

}  // namespace numeryx

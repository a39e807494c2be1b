/*
 * Turns the history and the input line into display rows, then picks the run of rows that fits the
 * screen. buildMainViewRows gives each row its height and uses inputNeedsSplit, which measures
 * with WidthScan, to choose between one row and two for an entry. mainView fills the window from
 * the newest row up and moves it only when the recalled entry starts above it.
 */
#include "display/screens/main_view.h"

#include <algorithm>

#include "state/text/paren_structure.h"
#include "state/text/template_syntax.h"

namespace numeryx {
namespace {

// Fractions nest a few levels deep from the keys; deeper forms (only from foreign texts) count
// as plain characters so that any text is measured in bounded stack depth.
constexpr int kMaxFormNesting = 32;

// The low half of a surrogate pair takes none because the high half is already counted, so a pair
// makes one cell.
bool takesNoCell(char16_t c) {
  const bool lowSurrogate = c >= 0xDC00 && c <= 0xDFFF;
  const bool combiningMark = c >= 0x0300 && c <= 0x036F;
  return lowSurrogate || combiningMark || c == u'\u200D';
}

// Nested parts are measured as index ranges of the one text, so the parentheses are worked out
// once for all levels. The text is only viewed and must outlive the scan.
class WidthScan {
 public:
  explicit WidthScan(std::u16string_view text) : text_(text), parens_(text) {}

  int width(int begin, int end, int nesting) const {
    int cells = 0;
    int i = begin;
    while (i < end) {
      if (nesting < kMaxFormNesting && startsWith(i, end, kMfracOpening)) {
        cells += form(i + kMfracOpeningLength - 1, end, nesting, true, i);
      } else if (nesting < kMaxFormNesting && startsWith(i, end, kFracOpening)) {
        cells += form(i + kFracOpeningLength - 1, end, nesting, false, i);
      } else {
        if (!takesNoCell(text_[i])) ++cells;
        ++i;
      }
    }
    return cells;
  }

 private:
  bool startsWith(int i, int end, std::u16string_view part) const {
    return text_.substr(i, end - i).starts_with(part);
  }

  // The form whose "(" is at `open`; advances `i` past its ")" (or to `end` when unclosed).
  int form(int open, int end, int nesting, bool mixed, int& i) const {
    const int close = parens_.closeOf(open);
    const int formEnd = close >= 0 && close < end ? close : end;
    // Part k lies between bounds k and k + 1, both excluded. For the parts "12" and "345" with "("
    // at 4, the bounds are 4, 7 and 11; the parts are 2 and 3 cells wide, so a plain fraction
    // counts 3.
    std::vector<int> bounds{open};
    for (int comma : parens_.commasOf(open)) {
      if (comma < formEnd) bounds.push_back(comma);
    }
    bounds.push_back(formEnd);
    i = close >= 0 && close < end ? close + 1 : end;
    const auto part = [&](std::size_t k) {
      return width(bounds[k] + 1, bounds[k + 1], nesting + 1);
    };
    const std::size_t parts = bounds.size() - 1;
    // A form with too few parts gets a fixed width, which also keeps the reads of bounds within
    // its size.
    if (mixed) return parts < 3 ? 2 : part(0) + std::max(part(1), part(2)) + 1;
    return parts < 2 ? 1 : std::max(part(0), part(1));
  }

  std::u16string_view text_;
  ParenStructure parens_;
};

DisplayLine row(LineKind kind, std::u16string text, std::optional<std::u16string> secondText,
                std::optional<int> opN) {
  DisplayLine line;
  line.kind = kind;
  line.text = std::move(text);
  line.secondText = std::move(secondText);
  line.opN = opN;
  return line;
}

bool containsFrac(std::u16string_view text) { return text.find(kFracOpening) != text.npos; }

// `part` must not be empty, or the search would never end.
std::u16string withoutAll(std::u16string text, std::u16string_view part) {
  for (auto at = text.find(part); at != text.npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
  return text;
}

}  // namespace

DisplayLine DisplayLine::input(std::u16string text) {
  return row(LineKind::input, std::move(text), std::nullopt, std::nullopt);
}

DisplayLine DisplayLine::result(std::u16string text) {
  return row(LineKind::result, std::move(text), std::nullopt, std::nullopt);
}

DisplayLine DisplayLine::combined(std::u16string input, std::u16string result) {
  return row(LineKind::combined, std::move(input), std::move(result), std::nullopt);
}

DisplayLine DisplayLine::opResult(std::u16string input, int opN, std::u16string result) {
  return row(LineKind::opResult, std::move(input), std::move(result), opN);
}

int visualWidth(std::u16string_view text) {
  return WidthScan(text).width(0, static_cast<int>(text.size()), 0);
}

bool inputNeedsSplit(std::u16string_view input, std::u16string_view result) {
  const std::u16string rest =
      withoutAll(withoutAll(std::u16string(input), kMfracOpening), kFracOpening);
  // The fraction openings took their own "(" with them, so one still here belongs to other syntax.
  if (rest.find(u'(') != rest.npos) return true;
  return visualWidth(input) + visualWidth(result) > kCombinedRowCells;
}

bool lineHasFrac(const DisplayLine& line, DisplayMode mode) {
  if (mode != DisplayMode::folio) return false;
  return containsFrac(line.text) || (line.secondText && containsFrac(*line.secondText));
}

MainViewRows buildMainViewRows(const CalculatorState& state) {
  MainViewRows rows;
  const int entries = static_cast<int>(state.history.size());
  // history[0] is the newest entry, so the hidden ones are the oldest: with five entries and two
  // hidden, 2, 1 and 0 get rows while 3 and 4 keep -1 in firstRowOfEntry.
  const int shown = std::max(entries - std::max(state.main.hiddenHistory, 0), 0);
  rows.firstRowOfEntry.assign(entries, -1);
  const auto add = [&](DisplayLine line, int historyIndex) {
    line.historyIndex = historyIndex;
    line.units = lineHasFrac(line, state.modes.displayMode) ? kFracRowUnits : kPlainRowUnits;
    rows.lines.push_back(std::move(line));
  };
  for (int index = shown - 1; index >= 0; --index) {
    const HistoryEntry& entry = state.history[index];
    rows.firstRowOfEntry[index] = static_cast<int>(rows.lines.size());
    if (entry.opN) {
      add(DisplayLine::opResult(entry.input, *entry.opN, entry.result), index);
    } else if (inputNeedsSplit(entry.input, entry.result)) {
      add(DisplayLine::input(entry.input), index);
      add(DisplayLine::result(entry.result), index);
    } else {
      add(DisplayLine::combined(entry.input, entry.result), index);
    }
  }
  const bool cleared = state.main.hiddenHistory >= 1 && state.main.hiddenHistory >= entries;
  // An empty input still gets its row when there is nothing else to show, except on a cleared
  // screen, which has no rows until something is typed.
  if (!state.input.empty() || (rows.lines.empty() && !cleared)) {
    DisplayLine current = row(LineKind::current, state.input, std::nullopt, std::nullopt);
    current.cursor = state.cursor;
    current.exitedExp = state.main.line.exitedExp;
    add(std::move(current), -1);
  }
  return rows;
}

MainView mainView(const CalculatorState& state) {
  MainViewRows all = buildMainViewRows(state);
  const int count = static_cast<int>(all.lines.size());
  int first = count;
  int units = 0;
  // Rows of 2, 3 and 2 units from the bottom make 7; another plain row would make 9, so the window
  // stops there and 1 unit stays empty.
  while (first > 0 && units + all.lines[first - 1].units <= kMainViewUnits) {
    units += all.lines[--first].units;
  }
  int last = count;  // one past the window
  // recallIndex counts from 1, with 0 for no selection, while history counts from 0.
  const int selectedEntry = state.history.empty() ? -1 : state.main.recallIndex - 1;
  const bool selecting =
      selectedEntry >= 0 && selectedEntry < static_cast<int>(state.history.size());
  const int selectedRow = selecting ? all.firstRowOfEntry[selectedEntry] : -1;
  // Testing the first row also catches a split entry of which only the result row is in view. The
  // window then starts at that row and grows downwards; two rows take at most 6 units, so the
  // whole entry fits. A hidden entry has -1 here and leaves the window alone.
  if (selectedRow >= 0 && selectedRow < first) {
    first = selectedRow;
    units = 0;
    last = first;
    while (last < count && units + all.lines[last].units <= kMainViewUnits) {
      units += all.lines[last++].units;
    }
  }
  MainView view;
  for (int row = first; row < last; ++row) {
    const bool selected = selecting && all.lines[row].historyIndex == selectedEntry;
    view.rows.push_back({std::move(all.lines[row]), selected});
  }
  view.emptyUnits = kMainViewUnits - units;
  view.displayMode = state.modes.displayMode;
  return view;
}

}  // namespace numeryx

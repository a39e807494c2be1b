/*
 * Checks both halves of the way to the display: buildScreen, which chooses a screen from a
 * calculator state, and screenRows, which writes a screen as text. The first tests start from
 * states put together by small helpers that take a state, change one aspect and return it, so
 * calls can be nested. The last test fills RowScreen values by hand and never calls buildScreen,
 * so a failure there points at the text form alone. In the expected rows « » means inverse and ⟦ ⟧
 * a blinking cursor.
 */
#include "display/screens/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/screens/screen_rows.h"
#include "engine/utf8.h"
#include "state/controller/enum_names.h"

namespace numeryx {
namespace {

using Rows = std::vector<std::string>;

// Takes a finished Screen rather than a state, so that hand-made screens can be printed too.
Rows rowsOf(const Screen& screen) {
  Rows rows;
  for (const std::u16string& row : screenRows(screen)) rows.push_back(toUtf8(row));
  return rows;
}

// The third member stays empty for an ordinary calculation; an entry from a stored operation has a
// count there, drawn as "n=3".
HistoryEntry entry(std::u16string input, std::u16string result) {
  return HistoryEntry{std::move(input), std::move(result), std::nullopt};
}

// The list must begin with the newest entry, since the display shows it last: kSix starts with 6
// and prints 6 in the bottom row.
CalculatorState withHistory(std::vector<HistoryEntry> newestFirst) {
  CalculatorState state;
  state.history.assign(newestFirst.begin(), newestFirst.end());
  return state;
}

CalculatorState typed(CalculatorState state, std::u16string text) {
  // The length is read before the text is moved away. The cursor ends up behind the last
  // character, as after typing.
  state.cursor = static_cast<int>(text.size());
  state.input = std::move(text);
  return state;
}

// The index counts from 1 at the newest entry: 5 in kSix is the entry 2. The default state selects
// nothing.
CalculatorState selecting(CalculatorState state, int recallIndex) {
  state.main.recallIndex = recallIndex;
  return state;
}

// The count hides that many entries from the display without removing them from the history; 6
// hides the whole of kSix.
CalculatorState hiding(CalculatorState state, int hiddenHistory) {
  state.main.hiddenHistory = hiddenHistory;
  return state;
}

CalculatorState failing(CalculatorState state, std::u16string message) {
  state.errorMessage = std::move(message);
  return state;
}

CalculatorState inView(CalculatorState state, CalcView view) {
  state.view = view;
  return state;
}

// The helpers take their state by value, so these shared constants stay unchanged whatever a case
// does with them.
const CalculatorState kSix = withHistory({entry(u"6", u"6"), entry(u"5", u"5"), entry(u"4", u"4"),
                                          entry(u"3", u"3"), entry(u"2", u"2"), entry(u"1", u"1")});
const CalculatorState kMixed =
    withHistory({HistoryEntry{u"×2", u"8", 3}, entry(u"sin(30)", u"0.5"), entry(u"1+2", u"3")});

// The window is four rows high and counts rows, not entries. In the mixed case sin(30) and its
// result take two rows, the operation one and the typed line one, so 1+2 is pushed out. The cases
// also fix the precedence: off hides an error, and an error hides the typed line and the history.
TEST(BuildScreen, RowsAsTheDisplayShowsThem) {
  const struct {
    const char* name;
    CalculatorState state;
    Rows rows;
  } cases[] = {
      {"fresh start: the empty line being typed", CalculatorState{}, {""}},
      {"a line with an empty slot", typed(CalculatorState{}, u"frac(2,▯)"), {"frac(2,▯)"}},
      {"after enter: the entry, no line", withHistory({entry(u"1+2", u"3")}), {"1+2 3"}},
      {"split entry, operation run and the line; the oldest row scrolls out",
       typed(kMixed, u"4"),
       {"sin(30)", "0.5", "×2 n=3 8", "4"}},
      {"the newest four of six entries", kSix, {"3 3", "4 4", "5 5", "6 6"}},
      {"a selection above the window pulls it up",
       selecting(kSix, 5),
       {"«2 2»", "3 3", "4 4", "5 5"}},
      {"both rows of a selected split entry are inverse",
       selecting(withHistory({entry(u"1", u"1"), entry(u"sin(30)", u"0.5")}), 2),
       {"«sin(30)»", "«0.5»", "1 1"}},
      {"the cleared screen shows nothing", hiding(kSix, 6), {}},
      {"typing on the cleared screen shows the line alone", typed(hiding(kSix, 6), u"7"), {"7"}},
      {"error screen",
       failing(typed(CalculatorState{}, u"frac(1,0)"), u"Division\nby 0"),
       {"«Error»", "Division", "by 0", ""}},
      {"error lines wrap at blanks",
       failing(CalculatorState{}, u"Fakultaet nur fuer ganze Zahlen"),
       {"«Error»", "Fakultaet nur", "fuer ganze", "Zahlen"}},
      {"off: nothing at all", inView(kSix, CalcView::off), {}},
      {"off hides an error too", inView(failing(kSix, u"Syntax"), CalcView::off), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(rowsOf(buildScreen(c.state)), c.rows) << c.name;
}

TEST(BuildScreen, CurrentRowCarriesWhatItsDrawingNeeds) {
  CalculatorState state = typed(withHistory({entry(u"1", u"1")}), u"2+frac(3,4)");
  // typed() left the cursor at the end, 11; position 7 is the 3 inside frac(, a place where the
  // drawing has to know the exact index.
  state.cursor = 7;
  state.main.line.exitedExp = true;
  state.modes.displayMode = DisplayMode::classic;
  const Screen screen = buildScreen(state);
  const MainView& view = std::get<MainView>(screen);
  ASSERT_EQ(view.rows.size(), 2u);
  // -1 means no cursor, so a history row never draws one.
  EXPECT_EQ(view.rows[0].line.cursor, -1);
  EXPECT_EQ(view.rows[1].line.cursor, 7);
  EXPECT_TRUE(view.rows[1].line.exitedExp);
  EXPECT_EQ(view.displayMode, DisplayMode::classic);
}

Cell cell(std::u16string text) {
  Cell cell;
  cell.text = std::move(text);
  return cell;
}

Row row(std::vector<Cell> cells, bool inverse = false) {
  Row row;
  row.cells = std::move(cells);
  row.inverse = inverse;
  return row;
}

Row itemRow(std::u16string text, bool inverse = false) {
  return row({cell(std::move(text))}, inverse);
}

Cell option(std::u16string text, bool current, bool cursor = false) {
  // A current setting is inverse and the cursor is a separate flag, so an option can have neither,
  // one or both.
  Cell option = cell(std::move(text));
  option.inverse = current;
  option.blinkingCursor = cursor;
  return option;
}

TEST(ScreenRows, RowScreensAsWritten) {
  RowScreen math;
  // The number beside the page names is the index of the open page, counted from 0, and that tab
  // is printed in « ».
  math.header = PageTabs{{u"MATH", u"NUM", u"DMS", u"R<>P"}, 0};
  math.rows = {itemRow(u"2↑:lcm("), itemRow(u"3 :gcd(", true), itemRow(u"4↓:►Pfactor")};
  EXPECT_EQ(rowsOf(math), (Rows{"«MATH» NUM DMS R<>P", "2↑:lcm(", "«3 :gcd(»", "4↓:►Pfactor"}));

  RowScreen reset;
  // A default Row has no cells and still takes a line, printed as an empty string.
  reset.rows = {itemRow(u"RESET", true), itemRow(u"1:No", true), itemRow(u"2:Yes"), Row{}};
  EXPECT_EQ(rowsOf(reset), (Rows{"«RESET»", "«1:No»", "2:Yes", ""}));

  // The blinking cursor on the current setting, and on another option.
  RowScreen modes;
  modes.rows = {
      row({option(u"DEGREE", true, true), option(u"RADIAN", false), option(u"GRADIAN", false)}),
      row({option(u"NORMAL", false), option(u"SCI", true), option(u"ENG", false, true)})};
  modes.marks.down = true;
  EXPECT_EQ(rowsOf(modes), (Rows{"⟦«DEGREE»⟧ RADIAN GRADIAN", "NORMAL «SCI» ⟦ENG⟧ ↓"}));

  RowScreen editor;
  editor.header = Title{u"TABLE SETUP"};
  Cell function = cell(u"frac(1,x)");
  function.expression = true;
  // The cursor inside an expression and the right alignment set below are left out of the text:
  // the expected rows show neither.
  function.cursor = 9;
  Cell calc = cell(u"CALC");
  calc.align = CellAlign::right;
  editor.rows = {row({cell(u"f(x)="), function}), row({calc})};
  // The up mark goes to the end of the first printed line, here the title, and the down mark to
  // the end of the last.
  editor.marks = {true, true};
  EXPECT_EQ(rowsOf(editor), (Rows{"«TABLE SETUP» ↑", "f(x)= frac(1,x)", "CALC ↓"}));

  // An empty cell keeps its place between its neighbours.
  RowScreen table;
  // Cells are joined with one blank, so the empty middle cell shows as two blanks in a row.
  table.rows = {row({cell(u"1"), cell(u""), cell(u"---")})};
  EXPECT_EQ(rowsOf(table), Rows{"1  ---"});

  RowScreen marksOnly;
  // With neither header nor rows the mark has no line to join and gets one of its own.
  marksOnly.marks.up = true;
  EXPECT_EQ(rowsOf(marksOnly), Rows{"↑"});
}

}  // namespace
}  // namespace numeryx

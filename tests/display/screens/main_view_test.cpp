/*
 * Checks how the main screen picks and stacks its rows. The first tests measure text in cells and
 * decide whether an entry fits on one row with its result; the others pass a CalculatorState to
 * mainView and look at the rows it returns. Heights are counted in units against a window of 8: a
 * plain row takes 2, a row with a fraction 3, and emptyUnits is what remains. The history is
 * stored newest first but shown oldest first.
 */
#include "display/screens/main_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/text/text_concat.h"

namespace numeryx {
namespace {

// An ordinary entry has no third value; an entry that carries a number there becomes an opResult
// row.
HistoryEntry entry(std::u16string input, std::u16string result) {
  return HistoryEntry{std::move(input), std::move(result), std::nullopt};
}

// The history newest first, as the controller keeps it.
CalculatorState withHistory(std::vector<HistoryEntry> newestFirst) {
  CalculatorState state;
  state.history.assign(newestFirst.begin(), newestFirst.end());
  return state;
}

// The line as typed, with the cursor at its end.
void typeLine(CalculatorState& state, std::u16string text) {
  // The length must be read before the text is moved away.
  state.cursor = static_cast<int>(text.size());
  state.input = std::move(text);
}

std::vector<LineKind> kinds(const MainView& view) {
  std::vector<LineKind> out;
  for (const MainViewRow& row : view.rows) out.push_back(row.line.kind);
  return out;
}

TEST(VisualWidth, CountsFractionsByTheirWiderPart) {
  // A fraction is as wide as its wider part: 1+frac(1,234) is 2 + 3 = 5. A mixed one adds its
  // whole part and one more cell, so mfrac(1,2,34) is 1 + 2 + 1 = 4. Nested forms are measured
  // first, as in frac(frac(123,4),5), which gives 3.
  const struct {
    std::u16string_view text;
    int cells;
  } cases[] = {
      {u"", 0},
      {u"12+3", 4},
      {u"frac(12,3)", 2},
      {u"1+frac(1,234)", 5},
      {u"mfrac(1,2,34)", 4},
      {u"frac(frac(123,4),5)", 3},
      {u"mfrac(2,frac(1,22),3)", 4},
      // Forms without their parts.
      {u"frac(7)", 1},
      {u"mfrac(1,2)", 2},
      // An unclosed form runs to the end of the text.
      {u"frac(12,345", 3},
      // Marks and the joiner of constant tokens take no cell of their own.
      {u"x̄+ȳ", 3},
      {u"2\u200Dc", 2},
      {u"a😀", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(visualWidth(c.text), c.cells) << std::string(c.text.begin(), c.text.end());
  }
}

// The 5000 openings are never closed. The test asks that measuring them returns a positive width
// and leaves the exact number open.
TEST(VisualWidth, DeepNestingStaysBounded) {
  std::u16string text;
  for (int i = 0; i < 5000; ++i) text = concat({text, u"frac("});
  text = concat({text, u"1,2"});
  EXPECT_GT(visualWidth(text), 0);
}

// The parentheses of frac and mfrac themselves do not count, but a pair inside a fraction does, as
// in frac((1),2). Input and result share a row up to 15 cells together.
TEST(InputNeedsSplit, ParenthesesOrWidth) {
  EXPECT_FALSE(inputNeedsSplit(u"1+2", u"3"));
  EXPECT_FALSE(inputNeedsSplit(u"frac(1,2)+mfrac(1,2,3)", u"frac(13,6)"));
  EXPECT_TRUE(inputNeedsSplit(u"sin(30)", u"0.5"));
  EXPECT_TRUE(inputNeedsSplit(u"frac((1),2)", u"0.5"));
  // 10 + 5 cells fit, 10 + 6 do not.
  EXPECT_FALSE(inputNeedsSplit(u"1234567890", u"12345"));
  EXPECT_TRUE(inputNeedsSplit(u"1234567890", u"123456"));
}

TEST(MainView, FreshStartShowsTheCursorRowAtTheTop) {
  const MainView view = mainView(CalculatorState{});
  // ASSERT instead of EXPECT, because rows[0] would read out of bounds if the list were empty.
  ASSERT_EQ(view.rows.size(), 1u);
  EXPECT_EQ(view.rows[0].line.kind, LineKind::current);
  EXPECT_EQ(view.rows[0].line.text, u"");
  EXPECT_EQ(view.emptyUnits, 6);
}

TEST(MainView, EvaluatedLineIsOneCombinedRowWithoutCursorRow) {
  const MainView view = mainView(withHistory({entry(u"1+2", u"3")}));
  ASSERT_EQ(view.rows.size(), 1u);
  EXPECT_EQ(view.rows[0].line.kind, LineKind::combined);
  EXPECT_EQ(view.rows[0].line.text, u"1+2");
  EXPECT_EQ(view.rows[0].line.secondText, u"3");
  EXPECT_EQ(view.emptyUnits, 6);
}

// sin(30) is split into an input and a result row, so three entries fill four rows, 4 × 2 = 8
// units. One typed character needs a further row and pushes out 1+2.
TEST(MainView, RowsOfEachEntryKindOldestFirst) {
  CalculatorState state =
      withHistory({HistoryEntry{u"×2", u"8", 3}, entry(u"sin(30)", u"0.5"), entry(u"1+2", u"3")});
  const MainView view = mainView(state);
  EXPECT_EQ(kinds(view), (std::vector{LineKind::combined, LineKind::input, LineKind::result,
                                      LineKind::opResult}));
  EXPECT_EQ(view.rows[1].line.text, u"sin(30)");
  EXPECT_EQ(view.rows[2].line.text, u"0.5");
  EXPECT_EQ(view.rows[3].line.opN, 3);
  EXPECT_EQ(view.rows[3].line.secondText, u"8");
  EXPECT_EQ(view.emptyUnits, 0);
  // Typing adds the current row; the oldest row scrolls out of the window.
  typeLine(state, u"4");
  EXPECT_EQ(kinds(mainView(state)), (std::vector{LineKind::input, LineKind::result,
                                                 LineKind::opResult, LineKind::current}));
}

// recallIndex counts from 1 at the newest entry, and 0 selects none: 3 is the entry "4", 5 is "2".
// When the window moves up to the selected entry, the newest ones drop out at the bottom.
TEST(MainView, NewestFourOfSixEntriesAndTheSelectionPulledIntoView) {
  CalculatorState state = withHistory({entry(u"6", u"6"), entry(u"5", u"5"), entry(u"4", u"4"),
                                       entry(u"3", u"3"), entry(u"2", u"2"), entry(u"1", u"1")});
  const auto texts = [](const MainView& view) {
    std::u16string out;
    for (const MainViewRow& row : view.rows) {
      out = row.selected ? concat({out, u"[", row.line.text, u"]"}) : concat({out, row.line.text});
    }
    return out;
  };
  EXPECT_EQ(texts(mainView(state)), u"3456");
  state.main.recallIndex = 3;  // inside the window: it stays
  EXPECT_EQ(texts(mainView(state)), u"3[4]56");
  state.main.recallIndex = 5;  // above it: the window starts at the selected entry
  EXPECT_EQ(texts(mainView(state)), u"[2]345");
  state.main.recallIndex = 6;
  EXPECT_EQ(texts(mainView(state)), u"[1]234");
}

TEST(MainView, SelectedSplitEntryIsInverseInBothRows) {
  CalculatorState state = withHistory({entry(u"1", u"1"), entry(u"sin(30)", u"0.5")});
  state.main.recallIndex = 2;
  const MainView view = mainView(state);
  ASSERT_EQ(view.rows.size(), 3u);
  EXPECT_TRUE(view.rows[0].selected);
  EXPECT_TRUE(view.rows[1].selected);
  EXPECT_FALSE(view.rows[2].selected);
}

// From the newest entry back, the heights are 2 + 3 + 3 = 8, so the entry "7" has no room. In
// classic mode a fraction row is 2 units like the rest, and all four fit.
TEST(MainView, FractionRowsAreTallerOnlyInTheTwoDimensionalMode) {
  CalculatorState state = withHistory({entry(u"1+1", u"2"), entry(u"frac(1,3)", u"frac(1,3)"),
                                       entry(u"mfrac(1,1,2)", u"1.5"), entry(u"7", u"7")});
  MainView view = mainView(state);
  ASSERT_EQ(view.rows.size(), 3u);
  EXPECT_EQ(view.rows[0].line.units, 3);
  EXPECT_EQ(view.rows[1].line.units, 3);
  EXPECT_EQ(view.rows[2].line.units, 2);
  EXPECT_EQ(view.emptyUnits, 0);

  state.modes.displayMode = DisplayMode::classic;
  view = mainView(state);
  EXPECT_EQ(view.rows.size(), 4u);
  for (const MainViewRow& row : view.rows) EXPECT_EQ(row.line.units, 2);

  // The current row is tall while the line being typed holds a fraction.
  state = CalculatorState{};
  typeLine(state, u"frac(▯,▯)");
  EXPECT_EQ(mainView(state).rows.at(0).line.units, 3);
}

// hiddenHistory counts from the oldest entry, so an entry pushed to the front later is visible
// while the count stays 2. Directly after clearing there is not even a cursor row, which leaves
// all 8 units empty.
TEST(MainView, ClearedScreenHidesTheHistoryUntilTypingOrRecall) {
  CalculatorState state = withHistory({entry(u"2", u"2"), entry(u"1", u"1")});
  state.main.hiddenHistory = 2;
  MainView view = mainView(state);
  EXPECT_TRUE(view.rows.empty());
  EXPECT_EQ(view.emptyUnits, 8);

  typeLine(state, u"5");
  EXPECT_EQ(kinds(mainView(state)), std::vector{LineKind::current});

  // New entries after the clear are shown; the hidden ones stay hidden.
  state.input.clear();
  state.history.push_front(entry(u"5", u"5"));
  view = mainView(state);
  ASSERT_EQ(view.rows.size(), 1u);
  EXPECT_EQ(view.rows[0].line.text, u"5");

  state.main.hiddenHistory = 0;
  EXPECT_EQ(mainView(state).rows.size(), 3u);
}

// A hidden count above the history's length hides everything, and a negative one acts like 0. A
// recallIndex beyond the history, or below 0, brings in no row.
TEST(MainView, ForeignCountersStayInRange) {
  CalculatorState state = withHistory({entry(u"1", u"1")});
  state.main.hiddenHistory = 7;
  state.main.recallIndex = 4;
  EXPECT_TRUE(mainView(state).rows.empty());
  state.main.hiddenHistory = -3;
  state.main.recallIndex = -1;
  EXPECT_EQ(mainView(state).rows.size(), 1u);
}

}  // namespace
}  // namespace numeryx

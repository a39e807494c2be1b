/*
 * Checks the settings grid that the mode key opens: how the cursor moves over rows of unequal
 * length, what enter does to the settings and what a change costs the line being typed. Table rows
 * driven by keys each get a new calculator from stateAfter, while the ControllerTest case keeps
 * one calculator over several key sequences. Enter applies an option but leaves the grid open, so
 * those sequences need clear to get back to the line.
 */
#include "state/views/mode/mode_menu.h"

#include <gtest/gtest.h>

#include "engine/utf8.h"
#include "tests/state/controller/controller_test_support.h"
#include "tests/state/views/menu/menu_test_support.h"

namespace numeryx {
namespace {

// Rows wrap over all six, so up from row 0 lands on 5, and columns wrap within their row. A column
// that the next row lacks is cut to that row's last one. Plain mode inside the grid does nothing,
// while 2nd mode closes it.
TEST(ModeMenu, CursorWrapsAndKeepsItsColumnWithinTheRow) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
    int row;
    int column;
    bool shift = false;
  };
  const Case cases[] = {
      {u"mode", CalcView::modeMenu, 0, 0},
      {u"mode left", CalcView::modeMenu, 0, 2},
      {u"mode right right right", CalcView::modeMenu, 0, 0},
      {u"mode up", CalcView::modeMenu, 5, 0},
      {u"mode up down", CalcView::modeMenu, 0, 0},
      // FLOAT row, option 9 (column 10): down to the complex row's last option.
      {u"mode down down left down", CalcView::modeMenu, 3, 2},
      {u"mode down down left up", CalcView::modeMenu, 1, 2},
      {u"mode down left", CalcView::modeMenu, 1, 2},
      {u"mode up up right", CalcView::modeMenu, 4, 1},
      {u"mode down right clear mode", CalcView::modeMenu, 0, 0},  // each opening starts afresh
      {u"mode down 7 sin", CalcView::modeMenu, 1, 0},
      {u"mode 2nd", CalcView::modeMenu, 0, 0, true},
      {u"mode 2nd down", CalcView::modeMenu, 1, 0, true},  // 2nd stays armed across the grid
      {u"mode 2nd mode", CalcView::main, 0, 0},
      {u"mode mode", CalcView::modeMenu, 0, 0},
      {u"mode clear", CalcView::main, 0, 0},
      {u"mode on", CalcView::main, 0, 0},
      {u"mode delete", CalcView::main, 0, 0},
      {u"mode quit", CalcView::main, 0, 0},
  };
  for (const Case& c : cases) {
    const CalculatorState state = stateAfter(c.keys);
    EXPECT_EQ(state.view, c.view) << toUtf8(c.keys);
    // Positions are compared while the grid is open; in rows that end in the main view the two
    // zeros are fillers.
    if (c.view == CalcView::modeMenu) {
      EXPECT_EQ(state.modeMenu.row, c.row) << toUtf8(c.keys);
      EXPECT_EQ(state.modeMenu.column, c.column) << toUtf8(c.keys);
    }
    EXPECT_EQ(state.shift, c.shift) << toUtf8(c.keys);
  }
}

TEST(ModeMenu, EnterAppliesTheHighlightedOptionAndStays) {
  struct Case {
    std::u16string_view keys;
    ModeSettings modes;
  };
  // Each expectation starts from the defaults and changes at most one field, so comparing whole
  // ModeSettings also catches an option that alters a second setting.
  const auto with = [](auto change) {
    ModeSettings modes;
    change(modes);
    return modes;
  };
  // On the decimals row column 0 is FLOAT and column n + 1 fixes n decimals, so four rights select
  // 3.
  const Case cases[] = {
      {u"mode right enter", with([](ModeSettings& m) { m.angleMode = AngleMode::rad; })},
      {u"mode left enter", with([](ModeSettings& m) { m.angleMode = AngleMode::grad; })},
      {u"mode down right right enter",
       with([](ModeSettings& m) { m.notationMode = NotationMode::eng; })},
      {u"mode down down right right right right enter",
       with([](ModeSettings& m) { m.fixDigits = 3; })},
      {u"mode down down right enter left enter", with([](ModeSettings&) {})},  // F0 then FLOAT
      {u"mode up up up right enter",
       with([](ModeSettings& m) { m.complexMode = ComplexMode::rect; })},
      {u"mode up up left enter", with([](ModeSettings& m) { m.numberBase = NumberBase::oct; })},
      {u"mode up right enter", with([](ModeSettings& m) { m.displayMode = DisplayMode::classic; })},
  };
  for (const Case& c : cases) {
    const CalculatorState state = stateAfter(c.keys);
    EXPECT_EQ(state.view, CalcView::modeMenu) << toUtf8(c.keys);
    EXPECT_EQ(state.modes, c.modes) << toUtf8(c.keys);
  }
}

// A line typed for one display mode need not read back in the other; the other settings keep
// the line and the results already shown.
TEST_F(ControllerTest, OnlyADisplayModeChangeEmptiesTheEntry) {
  classic();
  keys(u"1 + 2 enter 4 sto");
  keys(u"mode up right enter");  // CLASSIC while classic already
  // Choosing the display mode already in force still drops the line, the shown result and the
  // store under way, but not the history entry of 1 + 2.
  EXPECT_EQ(state().input, u"");
  EXPECT_EQ(state().result, u"");
  EXPECT_FALSE(state().main.stoActive);
  EXPECT_FALSE(state().main.stoPending);
  EXPECT_EQ(state().history.size(), 1U);

  // The final clear closes the grid and does not reach the line, so the 5 is still there.
  keys(u"clear 5 mode right enter down right enter clear");
  EXPECT_EQ(state().input, u"5");
  EXPECT_EQ(state().modes.angleMode, AngleMode::rad);
  EXPECT_EQ(state().modes.notationMode, NotationMode::eng);
}

TEST(ModeTokens, UnknownTokensAndBadDecimalsAreHarmless) {
  struct Case {
    std::u16string_view token;
    int fixDigits;
  };
  // Starting from 2 tells three outcomes apart: F7 sets 7, an F without a readable digit falls
  // back to -1 as FLOAT does, and an unknown token changes nothing.
  const Case cases[] = {{u"F7", 7}, {u"FLOAT", -1}, {u"Fx", -1}, {u"F", -1}, {u"NOPE", 2}};
  for (const Case& c : cases) {
    CalculatorState state;
    state.modes.fixDigits = 2;
    applyModeToken(state, c.token);
    EXPECT_EQ(state.modes.fixDigits, c.fixDigits) << toUtf8(c.token);
  }
}

}  // namespace
}  // namespace numeryx

/*
 * Drives a calculator by key names and checks which menu opens, where its highlight lands and what
 * a chosen item leaves behind. Table rows go through stateAfter, which builds a controller of its
 * own for each call, so no row inherits state from the one before. Choosing an item either puts
 * text into the input line or runs a command on that line, and the tests from
 * ItemsInsertTheirTexts onwards split along that difference. The last test reads the menus' tables
 * directly through openMenuPages and actionRuleFor instead of pressing a key for each item.
 */
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

#include "engine/utf8.h"
#include "state/views/menu/menu_actions.h"
#include "state/views/menu/menu_pages.h"
#include "tests/state/views/menu/menu_test_support.h"

namespace numeryx {
namespace {

// A menu has to open at the top even when another was left elsewhere. The row that ends in
// constants first moves math to page 1, item 1 and closes it with clear, so a leftover position
// would show as a nonzero index.
TEST(MenuKeys, EachMenuKeyOpensItsMenuAtItsFirstItem) {
  struct Case {
    std::u16string_view keys;
    MenuId menu;
  };
  const Case cases[] = {
      {u"math", MenuId::math},        {u"2nd (", MenuId::constants},
      {u"2nd 9", MenuId::baseN},      {u"2nd pi", MenuId::complex},
      {u"2nd ncr", MenuId::random},   {u"2nd 8", MenuId::convert},
      {u"2nd sto", MenuId::recall},   {u"clearvar", MenuId::clearVar},
      {u"2nd data", MenuId::statReg}, {u"math right down clear constants", MenuId::constants},
      {u"table", MenuId::table},
  };
  for (const Case& c : cases) {
    const CalculatorState state = stateAfter(c.keys);
    EXPECT_EQ(state.view, CalcView::menu) << toUtf8(c.keys);
    EXPECT_EQ(state.menu.id, c.menu) << toUtf8(c.keys);
    EXPECT_EQ(state.menu.pageIndex, 0) << toUtf8(c.keys);
    EXPECT_EQ(state.menu.itemIndex, 0) << toUtf8(c.keys);
    // Rows with 2nd arm shift to reach the key's second function, so opening the menu has to use
    // it up.
    EXPECT_FALSE(state.shift) << toUtf8(c.keys);
  }
}

// Indexes count from 0 while digit keys count from 1. The first math page has six items, so up
// from item 0 wraps to 5; the second has eight, so up there gives 7. Turning the page also returns
// to the first item: basen down down right ends at page 1, item 0.
TEST(MenuKeys, PagesAndItemsWrapAndKeysCloseOrKeepTheMenu) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
    int page;
    int item;
    bool shift = false;
  };
  // A digit without an item behind it, such as 9 or 0 on a page of six, leaves the menu and its
  // highlight alone, as do mode and sin. 2nd pressed twice disarms again.
  const Case cases[] = {
      {u"basen left", CalcView::menu, 2, 0},  // three pages: left from the first shows the last
      {u"basen down down right", CalcView::menu, 1, 0},
      {u"basen right right right", CalcView::menu, 0, 0},
      {u"math up", CalcView::menu, 0, 5},
      {u"math up down", CalcView::menu, 0, 0},
      {u"math right up", CalcView::menu, 1, 7},
      {u"math 9", CalcView::menu, 0, 0},  // six items
      {u"random 3", CalcView::menu, 0, 0},
      {u"math 0", CalcView::menu, 0, 0},
      {u"math mode", CalcView::menu, 0, 0},
      {u"math sin", CalcView::menu, 0, 0},
      {u"math 2nd up", CalcView::menu, 0, 5, true},  // 2nd stays armed across the menu keys
      {u"math 2nd 2nd", CalcView::menu, 0, 0, false},
      {u"math 2nd mode", CalcView::main, 0, 0},
      {u"math down clear", CalcView::main, 0, 1},
      {u"math quit", CalcView::main, 0, 0},
      {u"math delete", CalcView::main, 0, 0},
      {u"math 2nd on", CalcView::main, 0, 0},
      {u"math 2nd -", CalcView::menu, 0, 0},
  };
  for (const Case& c : cases) {
    const CalculatorState state = stateAfter(c.keys);
    EXPECT_EQ(state.view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(state.menu.pageIndex, c.page) << toUtf8(c.keys);
    // The position is compared after the menu has closed too, because closing keeps it: math down
    // clear ends in the main view with itemIndex still 1.
    EXPECT_EQ(state.menu.itemIndex, c.item) << toUtf8(c.keys);
    EXPECT_EQ(state.shift, c.shift) << toUtf8(c.keys);
  }
}

// The index of 1 shows that the toggle leaves the open menu as it is; a menu closed and opened
// again would be back at item 0.
TEST(MenuKeys, TwoNdMinusTogglesTheThemeAndTheMenuStays) {
  const CalculatorState state = stateAfter(u"math down 2nd -");
  EXPECT_EQ(state.theme, CalcTheme::original);
  EXPECT_EQ(state.view, CalcView::menu);
  EXPECT_EQ(state.menu.itemIndex, 1);
}

// A digit selects and inserts in one press, so math 2 takes the item at index 1, while math down
// down enter takes index 2. Digits end at 9, so the twelfth constant is reached with eleven downs
// and enter.
TEST(MenuActions, ItemsInsertTheirTextsAndReturnToTheLine) {
  struct Case {
    std::u16string_view keys;
    std::u16string input;
    // Some items insert a different text for each display mode: math 5 gives a template with ▯
    // slots by default and the open call sum( in classic.
    ModeSettings modes = {};
  };
  const Case cases[] = {
      {u"math 2", u"lcm("},
      {u"math down down enter", u"gcd("},
      {u"math 5", u"Σ(x=▯,▯,▯)"},
      {u"math 6", u"Π(x=▯,▯,▯)"},
      {u"math 5", u"sum(", classicModes()},
      {u"math right 3", u"ipart("},
      {u"math right 5", u"intf("},
      {u"math right 8", u"mod("},
      {u"math right right 1", u"°"},
      {u"math right right 3", u"\""},
      {u"math right right 4", u"ʳ"},
      {u"math right right 5", u"ᵍ"},
      {u"math left 1", u"r2p_r("},
      {u"math left 2", u"r2p_t("},
      {u"math left 3", u"p2r_x("},
      {u"math left 4", u"p2r_y("},
      {u"2nd ( down down down down down down down down down down down enter", u"\u200Da0"},
      {u"2nd ( right 1", u"\u200Dc"},
      {u"2nd ( up enter", u"\u200DCc"},
      {u"2nd 9 1", u"►Hex"},
      {u"2nd 9 4", u"►Oct"},
      {u"2nd 9 right 2", u"b"},
      {u"2nd 9 right right 1", u" and "},
      {u"2nd 9 right right 4", u" xnor "},
      {u"2nd 9 right right 5", u"not("},
      {u"2nd 9 right right 6", u"2's("},
      {u"2nd 9 right right 7", u" nand "},
      {u"2nd pi 1", u"∠"},
      {u"2nd pi 2", u"angle("},
      {u"2nd pi 3", u"abs(▯)"},
      {u"2nd pi 3", u"abs(", classicModes()},
      {u"math right 1", u"abs(▯)"},
      {u"math right 1", u"abs(", classicModes()},
      {u"2nd pi 4", u"►r∠θ"},
      {u"2nd pi 5", u"►a+bi"},
      {u"2nd pi 6", u"conj("},
      {u"2nd pi 8", u"imag("},
      {u"2nd ncr 1", u"rand"},
      {u"2nd ncr 2", u"randint("},
      {u"1 / 3 enter 2nd sto 9", u"0.3333333333333333", fixModes(2)},
      {u"1 / 3 enter 2nd sto 9", u"0.3333333333333333"},
      {u"2nd sto 1", u"0"},
  };
  for (const Case& c : cases) {
    // Recall is tried with two fixed decimals as well. It inserts 0.3333333333333333 although the
    // menu then shows 0.33, so the inserted text must come from the value and not from the label.
    const CalculatorState state = stateAfter(c.keys, u"", c.modes);
    EXPECT_EQ(state.view, CalcView::main) << toUtf8(c.keys);
    // The comparison is exact, so the invisible U+200D in front of a constant's name counts:
    // without it the row fails although both texts look alike.
    EXPECT_EQ(state.input, c.input) << toUtf8(c.keys);
  }
}

// ans is the last of nine entries, which is why 2nd sto 9 recalls it. Labels are worked out from
// the state passed in: with two decimals 1/3 reads 0.33 and the untouched x reads 0.00.
TEST(MenuActions, TheRecallMenuListsTheValuesAsTheModesFormatThem) {
  const CalculatorState state = stateAfter(u"1 / 3 enter 2nd sto", u"", fixModes(2));
  const std::span<const MenuPage> pages = openMenuPages(state);
  // Fatal on purpose, like the check on the items, since the indexing below would otherwise read
  // past a shorter span.
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].title, u"Variablen");
  ASSERT_EQ(pages[0].items.size(), 9u);
  EXPECT_EQ(menuItemLabel(state, pages[0].items[0]), u"x=0.00");
  EXPECT_EQ(menuItemLabel(state, pages[0].items[8]), u"ans=0.33");
}

// Comparing the input line cannot show that the evaluator understands an inserted name, so these
// rows also calculate with it.
TEST(MenuActions, InsertedNamesCalculate) {
  struct Case {
    std::u16string_view keys;
    std::u16string result;
    AngleMode angle = AngleMode::deg;
  };
  // In degrees, the polar forms give 2·cos 60° = 1 and 2·sin 30° = 1, 180 minutes are 180/60 = 3
  // degrees, and both pi radians and 200 gradians are 180. The last row is bitwise: 1100 and 1010
  // is 1000, which is 8.
  const Case cases[] = {
      {u"math left 1 3 lit:, 4 ) enter", u"5"},
      {u"math left 3 2 lit:, 6 0 ) enter", u"1"},
      {u"math left 4 2 lit:, 3 0 ) enter", u"1"},
      {u"1 8 0 math right right 2 enter", u"3"},  // minutes into degrees
      {u"( pi ) math right right 4 enter", u"180"},
      {u"2 0 0 math right right 5 enter", u"180"},
      {u"1 2 2nd 9 1 enter", u"Ch"},
      {u"1 2 2nd 9 right right 1 1 0 enter", u"8"},
  };
  for (const Case& c : cases) {
    ModeSettings modes;
    modes.angleMode = c.angle;
    const CalculatorState state = stateAfter(c.keys, u"", modes);
    EXPECT_EQ(state.errorMessage, std::nullopt) << toUtf8(c.keys);
    EXPECT_EQ(state.result, c.result) << toUtf8(c.keys);
  }
}

// Item 1 confirms and item 2 declines. Clearing sets x to 0 rather than removing it, so find still
// returns a value, and ans keeps its 5.
TEST(MenuActions, ClearVariablesAsksFirst) {
  const CalculatorState yes = stateAfter(u"5 sto raw:varcycle enter clearvar 1");
  EXPECT_EQ(yes.vars.find(u"x"), 0.0);
  EXPECT_EQ(yes.vars.find(u"ans"), 5.0);
  EXPECT_EQ(yes.view, CalcView::main);
  const CalculatorState no = stateAfter(u"5 sto raw:varcycle enter clearvar down enter");
  EXPECT_EQ(no.vars.find(u"x"), 5.0);
  EXPECT_EQ(no.view, CalcView::main);
}

TEST(MenuActions, RandDuringAStoreSeedsTheGenerator) {
  // Opening the menu must not cancel the waiting store, because the rand chosen next is what
  // receives the 42.
  const CalculatorState seeded = stateAfter(u"4 2 enter sto 2nd ncr");
  EXPECT_EQ(seeded.view, CalcView::menu);
  EXPECT_TRUE(seeded.main.stoPending);
  EXPECT_FALSE(seeded.main.stoActive);
  EXPECT_EQ(seeded.input, u"");

  // The first rand takes 42 as the seed and ends the store. The second is inserted as text, and
  // enter draws a number with it.
  const std::u16string_view draw = u"4 2 enter sto 2nd ncr 1 2nd ncr 1 enter";
  const CalculatorState first = stateAfter(draw);
  EXPECT_EQ(first.errorMessage, std::nullopt);
  EXPECT_FALSE(first.main.stoPending);
  EXPECT_EQ(first.result, stateAfter(draw).result);
  // Equality alone could hold even if seeding did nothing, since stateAfter constructs every
  // controller with the same number. The run seeded with 43 shows that the stored value matters.
  EXPECT_NE(first.result, stateAfter(u"4 3 enter sto 2nd ncr 1 2nd ncr 1 enter").result);

  // A fractional seed is refused, and the refusal ends the store too, so the calculator does not
  // stay waiting for a target.
  const CalculatorState fraction = stateAfter(u"2 . 5 enter sto 2nd ncr 1");
  EXPECT_EQ(fraction.errorMessage, u"rand-Seed: ganzzahlig ≥ 0");
  EXPECT_FALSE(fraction.main.stoPending);
  EXPECT_EQ(fraction.input, u"");
}

// The line is set before the keys are pressed. Where it is empty, the keys calculate something
// first and the command then works on ans.
struct CommandCase {
  std::u16string line;
  std::u16string_view keys;
  std::u16string result;
  std::u16string historyInput = {};  // empty: the command failed with `result` as its message
};

// A successful command empties the line and puts an entry at the front of the history, its input
// extended by the command's name. A failed one leaves the line as typed, so it can be corrected.
void expectCommand(const CommandCase& c) {
  const CalculatorState state = stateAfter(c.keys, c.line);
  const std::string context = toUtf8(c.line) + " " + toUtf8(c.keys);
  EXPECT_EQ(state.view, CalcView::main) << context;
  if (c.historyInput.empty()) {
    EXPECT_EQ(state.errorMessage, c.result) << context;
    EXPECT_EQ(state.input, c.line) << context;
    return;
  }
  EXPECT_EQ(state.errorMessage, std::nullopt) << context;
  EXPECT_EQ(state.result, c.result) << context;
  // A fatal failure leaves this helper only: the indexing below is protected, and the caller's
  // loop still runs its remaining rows.
  ASSERT_FALSE(state.history.empty()) << context;
  EXPECT_EQ(state.history[0].input, c.historyInput) << context;
  EXPECT_EQ(state.history[0].result, c.result) << context;
  EXPECT_EQ(state.input, u"") << context;
}

// 12.755 splits into 0.755·60 = 45.3 minutes and 0.3·60 = 18 seconds. For 10.99999999 the rest is
// 3599.99996 seconds, which rounds to a full 60.00 and has to carry through the minutes into 11
// degrees. The sign must survive zero degrees, as in -0°30'.
TEST(MenuActions, DegreesMinutesSeconds) {
  const std::u16string_view dms = u"math right right 6";
  const CommandCase cases[] = {
      {u"30.5", dms, u"30°30'0.00\"", u"30.5 ►DMS"},
      {u"-0.5", dms, u"-0°30'0.00\"", u"-0.5 ►DMS"},
      {u"10.99999999", dms, u"11°0'0.00\"", u"10.99999999 ►DMS"},  // the seconds carry
      {u"59.99999999", dms, u"60°0'0.00\"", u"59.99999999 ►DMS"},
      {u"0.999999999", dms, u"1°0'0.00\"", u"0.999999999 ►DMS"},
      {u"", u"1 2 . 7 5 5 enter math right right 6", u"12°45'18.00\"", u"ans ►DMS"},
      {u"1E20", dms, u"DMS: Grad zu gross (ueber 64 Bit)"},
      {u"1/0", dms, u"DMS: Division\nby 0"},
  };
  for (const CommandCase& c : cases) expectCommand(c);
}

// The limit is inclusive: 1E9 is factored and 1000000001 refused. 0, 1 and -1 have no prime
// factors and come back unchanged, and a minus sign stands before the first factor, so -12 gives
// -2*2*3.
TEST(MenuActions, PrimeFactors) {
  const std::u16string_view pfactor = u"math 4";
  const CommandCase cases[] = {
      {u"360", pfactor, u"2*2*2*3*3*5", u"360 ►Pfactor"},
      {u"97", pfactor, u"97", u"97 ►Pfactor"},
      {u"1", pfactor, u"1", u"1 ►Pfactor"},
      {u"0", pfactor, u"0", u"0 ►Pfactor"},
      {u"-12", pfactor, u"-2*2*3", u"-12 ►Pfactor"},
      {u"-1", pfactor, u"-1", u"-1 ►Pfactor"},
      {u"1E9", pfactor, u"2*2*2*2*2*2*2*2*2*5*5*5*5*5*5*5*5*5", u"1E9 ►Pfactor"},
      {u"999999937", pfactor, u"999999937", u"999999937 ►Pfactor"},
      {u"", u"6 enter math 4", u"2*3", u"ans ►Pfactor"},
      {u"1000000001", pfactor, u"Pfactor: ganze Zahl |n| <= 1e9"},
      {u"2.5", pfactor, u"Pfactor: ganze Zahl |n| <= 1e9"},
      {u"2+", pfactor, u"Pfactor: Syntax"},
  };
  for (const CommandCase& c : cases) expectCommand(c);
}

// Every menu, the entries of a statistics run included, from the list of menu identifiers.
TEST(MenuActions, EveryItemOfEveryMenuHasItsRule) {
  CalculatorState lists;
  // The set-up starts with L1 as x and L2 as y, so with these two filled the keys can go straight
  // down to CALC.
  lists.dataLists[0] = {1, 2, 3, 4};
  lists.dataLists[1] = {1, 3, 5, 7};
  CalculatorController controller(std::move(lists), 42);
  pressKeys(controller, u"2nd data 4 down down down down enter");  // LinReg over L1, L2
  ASSERT_TRUE(controller.state().stat.lastComputation);
  // Identifiers are taken as consecutive from 0, so a menu counted in kMenuIdCount is visited
  // without a change here.
  for (std::size_t id = 0; id < kMenuIdCount; ++id) {
    CalculatorState state = controller.state();
    state.menu.id = static_cast<MenuId>(id);
    const std::span<const MenuPage> pages = openMenuPages(state);
    EXPECT_FALSE(pages.empty()) << "menu " << id;
    for (const MenuPage& page : pages) {
      EXPECT_FALSE(page.items.empty()) << toUtf8(page.title);
      for (const MenuItem& item : page.items) {
        const ActionRule& rule = actionRuleFor(item.action);
        // A colon marks an action meant for a rule of its own, never a text to type.
        if (insertsPlainText(rule)) {
          // With a plain-text rule, choosing such an item would type the action's identifier into
          // the input line.
          EXPECT_EQ(item.action.find(u':'), std::u16string_view::npos)
              << toUtf8(page.title) << ": " << toUtf8(item.label);
        }
        EXPECT_FALSE(item.action.empty()) << toUtf8(item.label);
      }
    }
  }
}

}  // namespace
}  // namespace numeryx

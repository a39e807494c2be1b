/*
 * Checks the text rows drawn for list menus and for conversion submenus. Two helpers put a default
 * calculator state into a menu at a given position, and the tests compare what rowsOf prints for
 * it with literal rows. In those rows « » encloses what is highlighted, while ↑ and ↓ tell that
 * more entries lie above or below. The last test reads the row structure itself, because the
 * printed text does not show columns or text roles.
 */
#include "display/screens/menu_screens.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "display/screens/screen.h"
#include "display/screens/screen_rows.h"
#include "engine/utf8.h"
#include "tests/display/screens/screen_rows_support.h"

namespace numeryx {
namespace {

// Page and item count from 0 while the screen numbers from 1, so item 2 is drawn as "3 :gcd(". A
// nullopt id is the menu view with nothing opened, which must give no rows.
CalculatorState inMenu(std::optional<MenuId> id, int page = 0, int item = 0) {
  CalculatorState state;
  state.view = CalcView::menu;
  state.menu = MenuState{id, page, item};
  return state;
}

// The index runs through the conversions two to a row: 8 is the left half of the fifth row (8 / 2
// = 4), 17 the right half of the ninth.
CalculatorState inConversions(ConversionMenu menu, int index) {
  CalculatorState state;
  state.view = CalcView::convertSubMenu;
  state.convert = ConvertState{menu, index};
  return state;
}

TEST(MenuScreens, ListMenus) {
  struct Case {
    const char* name;
    CalculatorState state;
    Rows rows;
  };
  CalculatorState recall = inMenu(MenuId::recall, 0, 8);
  // ans is the ninth variable, hence item 8 above. The stored value stays 1/3; fixDigits makes it
  // show as 0.33, and the untouched c and d as 0.00.
  recall.vars.set(u"ans", 1.0 / 3);
  recall.modes.fixDigits = 2;
  const Case cases[] = {
      {"the highlight in the middle row",
       inMenu(MenuId::math, 0, 2),
       {"«MATH» NUM DMS R<>P", "2↑:lcm(", "«3 :gcd(»", "4↓:►Pfactor"}},
      {"the first item on the top row",
       inMenu(MenuId::math, 1, 0),
       {"MATH «NUM» DMS R<>P", "«1 :abs(»", "2 :round(", "3↓:iPart("}},
      {"the last item on the bottom row",
       inMenu(MenuId::baseN, 2, 6),
       {"CONVR TYPE «LOGIC»", "5↑:not(", "6 :2's(", "«7 :nand»"}},
      {"a single page shows its title alone",
       inMenu(MenuId::random, 0, 0),
       {"«NEW FUNCTIONS»", "«1 :rand»", "2 :randint(", ""}},
      {"two items leave the third row empty",
       inMenu(MenuId::clearVar, 0, 1),
       {"«CLEAR VAR»", "1 :Yes", "«2 :No»", ""}},
      {"constants item 20",
       inMenu(MenuId::constants, 0, 19),
       {"«NAMES» UNITS", "18↑:ε0  PrmttvtyVac", "19 :µ0  PrmbltyVac", "«20 :Cc  CoulombCnst»"}},
      {"constants item 12",
       inMenu(MenuId::constants, 1, 11),
       {"NAMES «UNITS»", "11↑:F   C/mol", "«12 :a0  m»", "13↓:re  m"}},
      {"recall values as the modes show them",
       recall,
       {"«Variablen»", "7↑:c=0.00", "8 :d=0.00", "«9 :ans=0.33»"}},
      {"no menu opened yet", inMenu(std::nullopt), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(rowsOf(c.state), c.rows) << c.name;
}

TEST(MenuScreens, ConversionSubMenus) {
  struct Case {
    const char* name;
    CalculatorState state;
    Rows rows;
  };
  const Case cases[] = {
      {"two rows leave two empty, without marks",
       inConversions(ConversionMenu::temperature, 3),
       {"«Temperature»", "°F►°C °C►°F", "°C►K «K►°C»", "", ""}},
      {"the first rows, more below",
       inConversions(ConversionMenu::englishMetric, 1),
       {"«English-Metric»", "in►cm «cm►in»", "ft►m m►ft", "yd►m m►yd", "mile►km km►mile ↓"}},
      {"the view follows the highlight, one row above it",
       inConversions(ConversionMenu::englishMetric, 8),
       {"«English-Metric» ↑", "mile►km km►mile", "«acre►m²» m²►acre", "galUS►L L►galUS",
        "galUK►L L►galUK ↓"}},
      {"the last rows",
       inConversions(ConversionMenu::englishMetric, 17),
       {"«English-Metric» ↑", "galUS►L L►galUS", "galUK►L L►galUK", "oz►gm gm►oz",
        "lb►kg «kg►lb»"}},
  };
  for (const Case& c : cases) EXPECT_EQ(rowsOf(c.state), c.rows) << c.name;
}

TEST(MenuScreens, ConversionRowsAreColumnsOfTheSmallText) {
  const RowScreen screen = convertScreen(inConversions(ConversionMenu::pressure, 0));
  ASSERT_EQ(screen.rows.size(), 4u);
  EXPECT_TRUE(screen.rows[0].columns);
  ASSERT_EQ(screen.rows[0].cells.size(), 2u);
  EXPECT_EQ(screen.rows[0].cells[1].role, TextRole::small);
  // Two rows are enough for the pressure conversions, yet the screen keeps its four rows and
  // leaves the rest without cells.
  EXPECT_TRUE(screen.rows[2].cells.empty());
}

}  // namespace
}  // namespace numeryx

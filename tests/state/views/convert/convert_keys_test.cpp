/*
 * Drives the conversion sub-menus by replaying key sequences through stateAfter and inspecting the
 * resulting state. The tests cover moving in the two-column grid, leaving it, and choosing an
 * item, which appends a conversion to the input line for a later enter to calculate. The last one
 * compares the menu items with the conversion tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/utf8.h"
#include "state/format/unit_conversions.h"
#include "state/views/convert/conversion_menus.h"
#include "tests/state/views/menu/menu_test_support.h"

namespace numeryx {
namespace {

// Each prefix ends in a space so that more keys can be appended directly.
constexpr std::u16string_view kEnglishMetric = u"2nd 8 1 ";
constexpr std::u16string_view kTemperature = u"2nd 8 2 ";

std::u16string keysIn(std::u16string_view menu, std::u16string_view keys) {
  return std::u16string(menu) + std::u16string(keys);
}

TEST(ConvertKeys, TwoColumnsMoveWithinTheirRows) {
  struct Case {
    std::u16string keys;
    CalcView view;
    int index;
  };
  // The index runs row by row, two items to a row: right adds 1 and down adds 2. So right down
  // down is 1+2+2 = 5, and the last of nine rows in the right column is 8*2+1 = 17. Leaving for
  // the main view keeps the index, and the shift from 2nd is used up even when the key after it
  // does nothing.
  const Case cases[] = {
      {keysIn(kEnglishMetric, u""), CalcView::convertSubMenu, 0},
      {keysIn(kEnglishMetric, u"right right"), CalcView::convertSubMenu, 1},
      {keysIn(kEnglishMetric, u"right left left"), CalcView::convertSubMenu, 0},
      {keysIn(kEnglishMetric, u"right down down"), CalcView::convertSubMenu, 5},
      {keysIn(kEnglishMetric, u"down down up"), CalcView::convertSubMenu, 2},
      // Nine rows: down from the last does nothing.
      {keysIn(kEnglishMetric, u"down down down down down down down down down right"),
       CalcView::convertSubMenu, 17},
      {keysIn(kTemperature, u"down down down"), CalcView::convertSubMenu, 2},
      // The items show no numbers: digits pick none of them.
      {keysIn(kEnglishMetric, u"down 1 2 3 4 9"), CalcView::convertSubMenu, 2},
      {keysIn(kTemperature, u"3"), CalcView::convertSubMenu, 0},
      {keysIn(kEnglishMetric, u"2nd 1"), CalcView::convertSubMenu, 0},  // 2nd 1 is no digit
      {keysIn(kEnglishMetric, u"quit"), CalcView::main, 0},
      {keysIn(kEnglishMetric, u"right 2nd mode"), CalcView::main, 1},
      {keysIn(kEnglishMetric, u"2nd -"), CalcView::convertSubMenu, 0},
  };
  for (const Case& c : cases) {
    const CalculatorState state = stateAfter(c.keys);
    EXPECT_EQ(state.view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(state.convert.index, c.index) << toUtf8(c.keys);
    EXPECT_FALSE(state.shift) << toUtf8(c.keys);
  }
}

// Starting in the right column shows that up leaves from either column of the first row. The list
// opens on its first item, not on the sub-menu just left.
TEST(ConvertKeys, UpInTheFirstRowReturnsToTheConversionsList) {
  const CalculatorState state = stateAfter(keysIn(kTemperature, u"right up"));
  EXPECT_EQ(state.view, CalcView::menu);
  EXPECT_EQ(state.menu.id, MenuId::convert);
  EXPECT_EQ(state.menu.itemIndex, 0);
}

// The line starts as 12, so an empty input proves that on clears it and does not merely close the
// menu.
TEST(ConvertKeys, OnClearsAll) {
  const CalculatorState state = stateAfter(keysIn(kEnglishMetric, u"on"), u"12");
  EXPECT_EQ(state.view, CalcView::main);
  EXPECT_EQ(state.input, u"");
}

TEST(ConvertKeys, ChoosingAppendsTheConversionForEnterToCalculate) {
  struct Case {
    std::u16string line;
    std::u16string keys;
    std::u16string input;
    std::u16string result;
  };
  // An empty or blank line gets ans as its operand, which is 0 here. The other lines keep their
  // text and gain a space before the conversion, which normalisation needs to recognise it.
  const Case cases[] = {
      {u"", keysIn(kEnglishMetric, u"right enter"), u"ans cm►in", u"0"},
      {u"  ", keysIn(kEnglishMetric, u"enter"), u"ans in►cm", u"0"},
      {u"10", keysIn(kEnglishMetric, u"enter"), u"10 in►cm", u"25.4"},
      {u"2", keysIn(kEnglishMetric, u"down enter"), u"2 ft►m", u"0.6096"},
      {u"1", keysIn(kEnglishMetric, u"down down down enter"), u"1 mile►km", u"1.609344"},
      {u"100", keysIn(kTemperature, u"enter"), u"100 °F►°C", u"37.77777778"},
      {u"0", keysIn(kTemperature, u"down right enter"), u"0 K►°C", u"-273.15"},
      {u"1", u"2nd 8 5 down down enter", u"1 hp►kW", u"0.7456998716"},
      {u"1", u"2nd 8 5 down down right enter", u"1 kW►hp", u"1.34102209"},
      {u"36", u"2nd 8 3 enter", u"36 km/hr►m/s", u"10"},
      {u"1", u"2nd 8 4 enter", u"1 atm►Pa", u"101325"},
  };
  for (const Case& c : cases) {
    const CalculatorState chosen = stateAfter(c.keys, c.line);
    EXPECT_EQ(chosen.view, CalcView::main) << toUtf8(c.keys);
    EXPECT_EQ(chosen.input, c.input) << toUtf8(c.keys);
    EXPECT_EQ(chosen.cursor, static_cast<int>(c.input.size())) << toUtf8(c.keys);
    // Replays the keys from the start with one more enter, so choosing and calculating are checked
    // as separate steps.
    const CalculatorState calculated = stateAfter(c.keys + u" enter", c.line);
    EXPECT_EQ(calculated.errorMessage, std::nullopt) << toUtf8(c.keys);
    EXPECT_EQ(calculated.result, c.result) << toUtf8(c.keys);
  }
}

// Every item of every sub-menu is a conversion that normalisation knows, and every conversion is
// an item: none can be chosen without a calculation, none calculated without being offered.
TEST(ConvertKeys, EveryItemIsAKnownConversion) {
  std::vector<std::u16string_view> offered;
  for (ConversionMenu menu :
       {ConversionMenu::englishMetric, ConversionMenu::temperature, ConversionMenu::speedLength,
        ConversionMenu::pressure, ConversionMenu::powerEnergy}) {
    for (std::u16string_view item : conversionPage(menu).items) offered.push_back(item);
  }
  std::vector<std::u16string_view> known;
  for (const UnitConversion& conversion : kUnitConversions) known.push_back(conversion.key);
  for (const TemperatureConversion& conversion : kTemperatureConversions) {
    known.push_back(conversion.key);
  }
  // Menu order and table order may differ, so both lists are sorted before comparing. Duplicates
  // are kept, so an item offered twice but defined once also fails.
  std::ranges::sort(offered);
  std::ranges::sort(known);
  EXPECT_EQ(offered, known);
}

}  // namespace
}  // namespace numeryx

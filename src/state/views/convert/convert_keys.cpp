/*
 * Opens a conversion sub-menu, moves its highlight over a two-column grid and writes the chosen
 * conversion into the input line. A category from the conversions menu sets the menu, the index
 * and the view together; later keys read that state to find the page and its items. The highlight
 * is one running index, from which row and column are derived on each key. Choosing an item edits
 * the line and returns to the main view without calculating.
 */
#include "state/views/convert/convert_keys.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "state/text/text_concat.h"
#include "state/text/white_space.h"
#include "state/views/convert/conversion_menus.h"
#include "state/views/main/on_off.h"
#include "state/views/menu/menu_keys.h"

namespace numeryx {
namespace {

struct Category {
  std::u16string_view name;
  ConversionMenu menu;
};

constexpr auto kCategories = std::to_array<Category>({
    {u"english_metric", ConversionMenu::englishMetric},
    {u"temperature", ConversionMenu::temperature},
    {u"speed_length", ConversionMenu::speedLength},
    {u"pressure", ConversionMenu::pressure},
    {u"power_energy", ConversionMenu::powerEnergy},
});

// The index starts again at 0, since one left from a longer page could lie beyond the items of
// this one.
void openConvertSubMenu(CalculatorState& state, ConversionMenu menu) {
  state.convert.menu = menu;
  state.convert.index = 0;
  state.view = CalcView::convertSubMenu;
}

// Nothing is calculated yet: the line gets the conversion's name, and enter does the rest.
void appendConversion(CalculatorState& state, std::u16string_view label) {
  state.main.recallIndex = 0;
  // A blank line becomes "ans in►cm", while "5" becomes "5 in►cm". The cursor then goes behind the
  // label.
  state.input =
      isBlankText(state.input) ? concat({u"ans ", label}) : concat({state.input, u" ", label});
  state.cursor = static_cast<int>(state.input.size());
  state.main.line.exitedExp = false;
  state.view = CalcView::main;
}

// The items show no numbers, so no digit picks one.
void moveOrApply(CalculatorState& state, std::u16string_view key,
                 std::span<const std::u16string_view> items) {
  // Steps are checked against the grid, so the index stays within the items as long as their
  // number is even. Keys not named here change nothing.
  const int rows = static_cast<int>(items.size()) / 2;
  const int row = state.convert.index / 2;
  const int column = state.convert.index % 2;
  if (key == u"up") {
    // Up from the top row goes back to the conversions menu instead of stopping.
    if (row == 0) {
      openMenu(state, MenuId::convert);
    } else {
      state.convert.index -= 2;
    }
  } else if (key == u"down") {
    if (row < rows - 1) state.convert.index += 2;
  } else if (key == u"left") {
    if (column == 1) --state.convert.index;
  } else if (key == u"right") {
    if (column == 0) ++state.convert.index;
  } else if (key == u"enter") {
    appendConversion(state, items[state.convert.index]);
  }
}

}  // namespace

int convertTopRow(int index, int itemCount) {
  const int rows = itemCount / 2;
  // With 18 items there are 9 rows: index 7 is row 3 and gives top row 2, while index 17 is row 8
  // and is held at 5, the last start that fills the view. The inner max keeps the upper bound from
  // going below 0 on short pages, which std::clamp does not allow.
  return std::clamp(index / 2 - 1, 0, std::max(rows - kConvertRowsInView, 0));
}

bool applyConvertAction(KeyContext& context, std::u16string_view category) {
  const auto* found = std::ranges::find(kCategories, category, &Category::name);
  if (found == kCategories.end()) return true;
  openConvertSubMenu(context.state, found->menu);
  return false;
}

void handleConvertSubMenuKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  // Without a menu there is no page to show, and the optional must not be read.
  if (!state.convert.menu) {
    state.view = CalcView::main;
    return;
  }
  const ConversionPage page = conversionPage(*state.convert.menu);
  // clear leaves as it leaves every menu, with the line kept.
  if (key == u"quit" || key == u"clear") {
    state.view = CalcView::main;
  } else if (key == u"on") {
    allClear(state);
  } else {
    moveOrApply(state, key, page.items);
  }
}

}  // namespace numeryx

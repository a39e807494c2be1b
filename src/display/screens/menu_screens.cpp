/*
 * Builds the list menu and the conversion sub-menu as rows of cells. Each builder takes the open
 * page's items, works out the first row in view from the selected index and emits a fixed number
 * of rows, blank ones past the end of the list. The rows share the height equally, so this padding
 * keeps a short list from being stretched. With no page or sub-menu open, the screen has no rows
 * at all.
 */
#include "display/screens/menu_screens.h"

#include <algorithm>
#include <span>
#include <string>

#include "state/text/text_concat.h"
#include "state/views/convert/conversion_menus.h"
#include "state/views/convert/convert_keys.h"
#include "state/views/menu/menu_pages.h"

namespace numeryx {
namespace {

constexpr int kMenuRowsInView = 3;

RowScreen emptyScreen(const CalculatorState& state) {
  RowScreen screen;
  screen.displayMode = state.modes.displayMode;
  return screen;
}

// "2↑:lcm(": the item's number, whether more items stand beyond this edge of the view, and
// its label.
Row menuRow(const CalculatorState& state, std::span<const MenuItem> items, int index,
            std::u16string_view mark, bool highlighted) {
  // Items are numbered from 1 on the screen but from 0 in the state. The digits are plain ASCII,
  // so they can be widened one by one.
  const std::string number = std::to_string(index + 1);
  Row row;
  row.cells.push_back(Cell{.text = concat({std::u16string(number.begin(), number.end()), mark, u":",
                                           menuItemLabel(state, items[index])})});
  row.inverse = highlighted;
  return row;
}

}  // namespace

RowScreen menuScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  const std::span<const MenuPage> pages = openMenuPages(state);
  if (pages.empty()) return screen;
  const int pageIndex = std::clamp(state.menu.pageIndex, 0, static_cast<int>(pages.size()) - 1);
  if (pages.size() == 1) {
    screen.header = Title{std::u16string(pages.front().title)};
  } else {
    PageTabs tabs;
    for (const MenuPage& page : pages) tabs.titles.emplace_back(page.title);
    tabs.active = pageIndex;
    screen.header = std::move(tabs);
  }
  const std::span<const MenuItem> items = pages[pageIndex].items;
  const int count = static_cast<int>(items.size());
  const int selected = state.menu.itemIndex;
  // Puts the selected item in the middle row, then pulls the view back if it would run past the
  // end. Of ten items, 5 gives top 4 and rows 4 to 6; 9 gives 8, pulled back to 7, so the
  // highlight is in the last row. Item 0 keeps top at 0 and is highlighted in the first row.
  int top = std::max(0, std::min(selected, count - 1) - 1);
  if (top > count - kMenuRowsInView) top = std::max(0, count - kMenuRowsInView);
  for (int k = 0; k < kMenuRowsInView; ++k) {
    const int index = top + k;
    if (index >= count) {
      screen.rows.emplace_back();
      continue;
    }
    // A blank stands in for a missing arrow so that the label does not shift when one appears.
    std::u16string_view mark = u" ";
    if (k == 0 && top > 0) mark = u"↑";
    if (k == kMenuRowsInView - 1 && top + kMenuRowsInView < count) mark = u"↓";
    screen.rows.push_back(menuRow(state, items, index, mark, index == selected));
  }
  return screen;
}

RowScreen convertScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  if (!state.convert.menu) return screen;
  const ConversionPage page = conversionPage(*state.convert.menu);
  const int count = static_cast<int>(page.items.size());
  // Conversions are laid out in pairs, so the list must hold an even number of them; the last item
  // of an odd list would get no row.
  const int rows = count / 2;
  const int top = convertTopRow(state.convert.index, count);
  screen.header = Title{std::u16string(page.title)};
  screen.marks.up = top >= 1;
  screen.marks.down = top + kConvertRowsInView < rows;
  for (int k = 0; k < kConvertRowsInView; ++k) {
    Row row;
    const int rowIndex = top + k;
    if (rowIndex < rows) {
      row.columns = true;
      for (int item = rowIndex * 2; item < rowIndex * 2 + 2; ++item) {
        row.cells.push_back(Cell{.text = std::u16string(page.items[item]),
                                 .inverse = item == state.convert.index,
                                 .role = TextRole::small});
      }
    }
    screen.rows.push_back(std::move(row));
  }
  return screen;
}

}  // namespace numeryx

/*
 * Opens the list menus and turns key presses into page turns, highlight moves and choices.
 * openMenuForKey looks a key up in a table and hands its menu to openMenu, which resets the
 * MenuState that handleMenuKey then works on. A choice, whether by enter, digit or variable
 * letter, goes through choose, where the action is either carried out or refused. The view to go
 * back to stays in the MenuState from opening to closing.
 */
#include "state/views/menu/menu_keys.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "state/controller/key_table.h"
#include "state/controller/refused_key.h"
#include "state/views/menu/menu_actions.h"
#include "state/views/menu/menu_pages.h"

namespace numeryx {
namespace {

struct MenuKey {
  std::u16string_view key;
  MenuId menu;
  bool writesIntoLine;  // its items write into the line it is opened from
};

constexpr auto kMenuKeys = std::to_array<MenuKey>({
    {u"math", MenuId::math, true},
    {u"constants", MenuId::constants, true},
    {u"complex", MenuId::complex, true},
    {u"random", MenuId::random, true},
    {u"basen", MenuId::baseN, false},
    {u"convert", MenuId::convert, false},
    {u"recall", MenuId::recall, true},
    {u"clearvar", MenuId::clearVar, false},
    {u"statdistr", MenuId::statReg, false},
    {u"table", MenuId::table, false},
});

// The remainder of a negative index is negative in C++, so count is added before the second %: -1
// among 4 gives -1, then 3. count must be above zero.
int wrapped(int index, int count) { return ((index % count) + count) % count; }

void closeMenu(CalculatorState& state) {
  state.view = state.menu.returnView;
  state.shift = false;
}

// From an editor other than the main line only the items that write into it can be chosen.
void choose(KeyContext& context, const MenuItem& item) {
  CalculatorState& state = context.state;
  if (state.menu.returnView != CalcView::main && !actionRuleFor(item.action).writesIntoLine) {
    refuseKey(state);
    return;
  }
  // False means the action has opened a view of its own, which returnView would replace here.
  if (applyMenuAction(context, item.action)) state.view = state.menu.returnView;
}

// A letter typed on the keyboard chooses the item that recalls its variable, where there is one.
const MenuItem* itemRecalling(std::span<const MenuItem> items, std::u16string_view key) {
  const std::optional<std::u16string_view> name = typedVariable(key);
  if (!name) return nullptr;
  const auto item = std::ranges::find_if(items, [&](const MenuItem& candidate) {
    return candidate.action.starts_with(kRecallActionPrefix) &&
           candidate.action.substr(kRecallActionPrefix.size()) == *name;
  });
  // The pointer leads into the array behind items, so it is good only as long as that array is.
  return item == items.end() ? nullptr : &*item;
}

}  // namespace

void openMenu(CalculatorState& state, MenuId id, CalcView returnView) {
  state.menu = MenuState{id, 0, 0, returnView};
  state.view = CalcView::menu;
}

bool openMenuForKey(CalculatorState& state, std::u16string_view key, CalcView returnView) {
  const auto* found = std::ranges::find(kMenuKeys, key, &MenuKey::key);
  if (found == kMenuKeys.end()) return false;
  if (returnView == CalcView::main) {
    openMenu(state, found->menu);
  } else if (found->menu == MenuId::statReg) {
    // From an editor the statistics key offers what can be written there: the distributions.
    openMenu(state, MenuId::distrFunctions, returnView);
  } else if (found->writesIntoLine) {
    openMenu(state, found->menu, returnView);
  } else {
    // State is untouched here, and the caller learns that the key opened nothing.
    return false;
  }
  return true;
}

void handleMenuKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  const std::span<const MenuPage> pages = openMenuPages(state);
  // This happens before a first menu is opened, and for the statistics entries when no run is
  // stored.
  if (pages.empty()) {
    state.view = CalcView::main;
    return;
  }
  MenuState& menu = state.menu;
  const int pageCount = static_cast<int>(pages.size());
  menu.pageIndex = wrapped(menu.pageIndex, pageCount);
  const std::span<const MenuItem> items = pages[menu.pageIndex].items;
  const int itemCount = static_cast<int>(items.size());
  if (key == u"left" || key == u"right") {
    menu.pageIndex = wrapped(menu.pageIndex + (key == u"left" ? -1 : 1), pageCount);
    menu.itemIndex = 0;
  } else if (key == u"up" || key == u"down") {
    menu.itemIndex = wrapped(menu.itemIndex + (key == u"up" ? -1 : 1), itemCount);
  } else if (key == u"enter") {
    choose(context, items[wrapped(menu.itemIndex, itemCount)]);
  } else if (key.size() == 1 && key[0] >= u'1' && key[0] <= u'9') {
    const int number = key[0] - u'0';
    // A digit past the last item does nothing: on a page of six, 6 takes items[5] and 7 is
    // ignored.
    if (number <= itemCount) choose(context, items[number - 1]);
  } else if (const MenuItem* recalling = itemRecalling(items, key)) {
    choose(context, *recalling);
  } else if (key == u"clear" || key == u"on" || key == u"quit" || key == u"delete") {
    closeMenu(state);
  }
  return;
}

}  // namespace numeryx

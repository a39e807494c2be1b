#pragma once

#include <string_view>

#include "state/controller/key_context.h"
#include "state/views/menu/menu_types.h"

namespace numeryx {

// The list menus: pages of numbered items. left and right turn the pages, up and down move the
// highlight (both wrap), enter or an item's digit chooses.

// `returnView`: the editor the menu writes into and returns to, or the main view.
void openMenu(CalculatorState& state, MenuId id, CalcView returnView = CalcView::main);

// The main view's keys that open a list menu (math, constants, recall, ...): true when `key`
// is one of them and its menu is open now.
bool openMenuForKey(CalculatorState& state, std::u16string_view key);

void handleMenuKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

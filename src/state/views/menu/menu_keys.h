#pragma once

#include <string_view>

#include "state/controller/key_context.h"
#include "state/views/menu/menu_types.h"

namespace numeryx {

// The list menus: pages of numbered items. left and right turn the pages, up and down move the
// highlight (both wrap), enter or an item's digit chooses.

// `returnView`: the editor the menu writes into and returns to, or the main view.
void openMenu(CalculatorState& state, MenuId id, CalcView returnView = CalcView::main);

// The keys that open a list menu (math, constants, recall, ...): true when `key` is one of them
// and its menu is open now. From an editor (`returnView`) only the menus that write into it
// open, and the statistics key opens the distribution functions.
bool openMenuForKey(CalculatorState& state, std::u16string_view key,
                    CalcView returnView = CalcView::main);

void handleMenuKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

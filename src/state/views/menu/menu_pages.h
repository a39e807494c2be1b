#pragma once

#include <span>
#include <string>

#include "state/controller/calculator_state.h"
#include "state/views/menu/menu_types.h"

namespace numeryx {

// The pages of a menu, constant for the life of the program.
std::span<const MenuPage> menuPages(MenuId id);

// The pages of the state's open menu; none before a menu was first opened.
std::span<const MenuPage> openMenuPages(const CalculatorState& state);

// What an item shows: its label, and for the recall menu the variable's value as the modes
// format it ("x=0.33" with FIX 2).
std::u16string menuItemLabel(const CalculatorState& state, const MenuItem& item);

}  // namespace numeryx

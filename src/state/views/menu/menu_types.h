#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "state/controller/controller_types.h"

namespace numeryx {

// A numbered entry of a list menu: the text shown and what choosing it does (the action's
// prefix picks the rule that applies it; a plain text is inserted as it stands).
struct MenuItem {
  std::u16string_view label;
  std::u16string_view action;
};

// One page of a list menu, shown with its title among the page tabs.
struct MenuPage {
  std::u16string_view title;
  std::span<const MenuItem> items;
};

enum class MenuId {
  math,
  constants,
  complex,
  random,
  baseN,
  convert,
  recall,
  clearVar,
  statReg,
  statVars,  // the entries of the last statistics run
  table,
  distrFunctions,  // the distribution functions alone, for the expression editors
};
// distrFunctions closes the list of menus.
inline constexpr std::size_t kMenuIdCount = static_cast<std::size_t>(MenuId::distrFunctions) + 1;

// The list menu last opened, and where its highlight stands; none before the first. The view it
// returns to is the editor it was opened from (the function editor, the evaluator), whose line
// its calls are written into, or the main view.
struct MenuState {
  std::optional<MenuId> id;
  int pageIndex = 0;
  int itemIndex = 0;
  CalcView returnView = CalcView::main;
};

}  // namespace numeryx

#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The conversion sub-menus: two columns of conversions; enter appends the highlighted one to
// the line (ans when it is blank) for the next enter to calculate. The items show no numbers,
// and digits pick none of them.

// Rows shown at a time.
inline constexpr int kConvertRowsInView = 4;

// The first row in view: the one above the highlight, kept within the rows there are.
int convertTopRow(int index, int itemCount);

// The conversions menu's items ("convert:" + category): a known category opens its sub-menu
// (false: the main view is not to show); any other does nothing.
bool applyConvertAction(KeyContext& context, std::u16string_view category);

void handleConvertSubMenuKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

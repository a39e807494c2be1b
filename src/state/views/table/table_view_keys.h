#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The table at its first row, evaluated afresh.
void openTableView(KeyContext& context);

// Auto: ▲▼ move through the rows without end below. Ask-x: x values are typed and entered one
// by one into a list that lasts while the program runs.
void handleTableViewKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

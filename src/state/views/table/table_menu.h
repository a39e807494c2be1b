#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The FUNCTION TABLE menu's "tbl:" items: "edit" opens the editor of f. False: the main view is
// not to show.
bool applyTableAction(KeyContext& context, std::u16string_view action);

}  // namespace numeryx

#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The single value's screen: STORE to a variable, SOLVE AGAIN or QUIT.
void handleDistrResultKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

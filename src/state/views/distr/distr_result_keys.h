#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The single value's screen: STORE to a variable, SOLVE AGAIN or QUIT.
KeyResult handleDistrResultKey(KeyContext& context, std::u16string_view rawKey);

}  // namespace numeryx

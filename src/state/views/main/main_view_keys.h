#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The main view's keys as press sends them, `key` standing for its 2nd function when 2nd was
// armed: the digit shortcut of a pending store (which reads the key as typed), then the key.
void handleMainKey(KeyContext& context, std::u16string_view key);
// The main view's keys as pressRaw sends them: the key acts as it is, an armed 2nd stays
// armed and a pending store takes no digit.
void handleMainKeyRaw(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

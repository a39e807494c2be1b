#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The main view's keys as press sends them: "2nd" is left to the keys common to all views;
// any other key takes an armed 2nd and the digit shortcut of a pending store, then acts.
KeyResult handleMainKey(KeyContext& context, std::u16string_view rawKey);
// The main view's keys as pressRaw sends them: the key acts as it is, an armed 2nd stays
// armed and a pending store takes no digit.
KeyResult handleMainKeyRaw(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

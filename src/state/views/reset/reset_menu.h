#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The reset question: 1 or up highlights No, 2 or down Yes, enter confirms, clear leaves. A
// confirmed reset clears the memory and shows "MEMORY CLEARED" until the next key.

void openResetMenu(CalculatorState& state);

void handleResetMenuKey(KeyContext& context, std::u16string_view key);
void handleResetConfirmKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

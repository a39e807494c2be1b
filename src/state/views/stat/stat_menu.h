#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The STAT-REG menu (2nd data) at its first item.
void openStatMenu(CalculatorState& state);

// The STAT-REG items ("stat:" + kind): "vars" opens the statistics variables of the last run,
// every other kind the set-up. False: the main view is not to show.
bool applyStatAction(KeyContext& context, std::u16string_view kind);

}  // namespace numeryx

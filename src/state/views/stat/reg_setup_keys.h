#pragma once

#include <span>
#include <string_view>

#include "state/controller/key_context.h"
#include "state/views/stat/stat_state.h"

namespace numeryx {

// The set-up rows a kind shows, top to bottom: 1-Var has no y list, neither 1-Var nor 2-Var
// an equation to store.
std::span<const SetupRow> visibleSetupRows(std::u16string_view kind);

// The set-up of `kind` at its first row; a y list equal to the x list moves on.
void openRegSetup(CalculatorState& state, std::u16string_view kind);

void handleRegSetupKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

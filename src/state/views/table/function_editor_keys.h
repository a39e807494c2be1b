#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The editor of f or g (`name`), holding the function's text with the cursor at its end.
void openFunctionEditor(CalculatorState& state, std::u16string_view name);

// enter stores the function (f, then g, then the set-up follows); leaving otherwise drops the
// edit.
void handleFunctionEditorKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

#pragma once

#include <optional>
#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// Values a list takes from the editor.
inline constexpr int kDataListLimit = 42;
// Values a list holds at most: a binomial ALL writes fifty (x = 0..49), more than typing takes.
inline constexpr int kDataListCapacity = 50;

// Opens the editor where the last visit left its cursor, with the cell's value in the entry
// line.
void openDataEditor(CalculatorState& state);

void handleDataEditorKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

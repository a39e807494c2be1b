#pragma once

#include <optional>
#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// Values a list takes from the editor.
inline constexpr int kDataListLimit = 42;
// Values a list holds at most: a binomial ALL writes fifty (x = 0..49), more than typing takes.
inline constexpr int kDataListCapacity = 50;

// A plain decimal number as typed into the editor ("12", "-0.5", ".5"); none for anything
// else, such as "-", "." or "1.2.3".
std::optional<double> parseDataNumber(std::u16string_view text);

// Opens the editor where the last visit left its cursor, with the cell's value in the entry
// line.
void openDataEditor(CalculatorState& state);

// Puts `text` into the current cell as if typed there and entered. False when it is no number
// or the list is full; errorMessage then says which, and the cursor stays.
bool enterDataValue(CalculatorState& state, std::u16string_view text);

void handleDataEditorKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

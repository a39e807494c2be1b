#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The operation editor (2nd ×): the stored operation ("+2", "*1.05") is edited with the main
// line's editor; enter or down stores it and shows the confirmation, quit or on leave without
// storing, clear forgets the stored operation at once.

inline constexpr int kOpTextLimit = 44;
// The longest operation typing can make: the limit is checked before a key or a menu adds its
// piece, a recalled complex value the longest of them.
inline constexpr int kOpTextCapacity = kOpTextLimit + 64;

void openOpEditor(CalculatorState& state);

void handleOpEditKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

#pragma once

#include <optional>
#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The operation editor (2nd ×): the stored operation ("+2", "*1.05") is edited from a limited
// set of keys; enter or down stores it and shows the confirmation, quit or on leave without
// storing, clear forgets the stored operation at once.

inline constexpr int kOpTextLimit = 44;
// The longest operation typing can make: the limit is checked before a key adds its piece of
// at most 16 characters.
inline constexpr int kOpTextCapacity = kOpTextLimit + 15;

void openOpEditor(CalculatorState& state);

// The text a key adds to the operation; none for keys that add nothing (menus, fractions).
std::optional<std::u16string_view> opKeyText(std::u16string_view key);

void handleOpEditKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx

/*
 * Looks keypad identifiers up in the constexpr arrays of key_table.h by linear search, where the
 * first match wins. A miss is an ordinary answer: null, nullopt or the key itself, depending on
 * the function.
 */
#include "state/controller/key_table.h"

#include <algorithm>

namespace numeryx {

const MainKeyEntry* findMainKey(std::u16string_view id) {
  const auto* entry = std::ranges::find(kMainKeys, id, &MainKeyEntry::id);
  return entry == kMainKeys.end() ? nullptr : entry;
}

std::u16string_view secondaryFor(std::u16string_view key) {
  const auto* pair = std::ranges::find(kSecondaryKeys, key, &KeyPair::key);
  return pair == kSecondaryKeys.end() ? key : pair->value;
}

// The cursor pad's pairs go first, the general map second: left gives home, sin gives asin, and
// up, listed in neither, stays up.
std::u16string_view secondaryForAnyKey(std::u16string_view key) {
  const auto* pair = std::ranges::find(kCursorSecondaryKeys, key, &KeyPair::key);
  return pair == kCursorSecondaryKeys.end() ? secondaryFor(key) : pair->value;
}

std::optional<std::u16string_view> storeShortcutFor(std::u16string_view key) {
  const auto* pair = std::ranges::find(kStoreShortcuts, key, &KeyPair::key);
  if (pair == kStoreShortcuts.end()) return std::nullopt;
  return pair->value;
}

std::optional<std::u16string_view> typedVariable(std::u16string_view key) {
  if (!key.starts_with(kVariablePrefix)) return std::nullopt;
  const auto* name = std::ranges::find(kUserVariables, key.substr(kVariablePrefix.size()));
  if (name == kUserVariables.end()) return std::nullopt;
  // The view points into the constant table, not into key, so it outlives the caller's buffer.
  return *name;
}

}  // namespace numeryx

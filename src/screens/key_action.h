#pragma once

#include <optional>
#include <string_view>

#include "display/keypad/keypad_keys.h"
#include "screens/history_item.h"

namespace numeryx {

// What one use of a key amounts to: what it logs and where its identifier goes.
struct KeyAction {
  enum class Kind { send, togglePanel, openManual };
  Kind kind = Kind::send;
  std::u16string_view id;
  bool raw = false;
  std::optional<detail::HistoryItem> log;  // as used without 2nd
};

// A tap, given whether 2nd is armed at that moment.
KeyAction tapAction(const KeyDefinition& key, bool shift);
// A long press; keys without one act as on a tap.
KeyAction holdAction(const KeyDefinition& key, bool shift);
KeyAction padAction(const PadKeyDefinition& key);
// A keyboard key that sends a controller key of its own (a letter), logged as its name shows it
// on the face of `key`, the keypad key it lights.
KeyAction keyboardAction(const KeyDefinition& key, std::u16string_view id,
                         std::u16string_view name);

// The entry of a key that used up an armed 2nd: marked, and its keys led by "2nd", so that the
// copied log replays from a state with 2nd not armed. Whether a key uses 2nd depends on the
// view (a menu leaves it armed): the screen takes it from what press says the key did.
detail::HistoryItem usedWithSecond(detail::HistoryItem item);

}  // namespace numeryx

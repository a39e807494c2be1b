#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/keypad/keypad_keys.h"

namespace numeryx {

// One press on the calculator's face, as a worksheet shows it: a key of the keypad or an arrow
// of the cursor pad, and whether it is used for its 2nd function (the 2nd key comes before it).
struct KeypadPress {
  const KeyDefinition* key = nullptr;
  const PadKeyDefinition* pad = nullptr;
  bool second = false;

  bool operator==(const KeypadPress&) const = default;
};

// The key that reaches a key identifier of numeryx-cli --keys ("7", "asin", "raw:lnlogcycle",
// "lit:A", "home"), with `second` set where the keypad reaches it through 2nd; a long press
// counts as its 2nd function, which does the same.
std::optional<KeypadPress> pressFor(std::u16string_view identifier);

struct KeypadPresses {
  std::vector<KeypadPress> presses;
  std::u16string unknown;  // set: the first identifier no key answers to, and no presses
};

// A --keys sequence as the presses that type it: "2nd sin" and "asin" are both the 2nd key and
// then sin used for sin⁻¹.
KeypadPresses pressesForKeys(std::u16string_view keys);

// The label a press stands for ("sin⁻¹" for 2nd sin) and the keys to press ("2nd sin").
std::u16string pressLabel(const KeypadPress& press);
std::u16string pressKeys(const KeypadPress& press);
// The name of the key's cap as the key log and the manuals print it ("ln log", "□/□", "▲").
std::u16string capName(const KeypadPress& press);

}  // namespace numeryx

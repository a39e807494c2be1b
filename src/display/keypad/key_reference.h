#pragma once

#include <string>
#include <vector>

namespace numeryx {

// One key identifier of numeryx-cli --keys with the label it stands for on the keypad and the
// keys that reach it there ("asin", "sin⁻¹", "2nd sin").
struct KeyReferenceEntry {
  std::u16string id;
  std::u16string label;
  std::u16string keys;
};

// Every identifier the calculator takes, in the order of the key table, then the characters
// typed through 2nd and the cursor pad's 2nd functions.
std::vector<KeyReferenceEntry> keyReference();

// The reference as numeryx-cli --list-keys prints it, the manual page and the README show it:
// a head line and one aligned line per identifier, each ending in a line break.
std::u16string keyReferenceText();

}  // namespace numeryx

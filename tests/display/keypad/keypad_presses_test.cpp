/*
 * Checks the way from typed key identifiers to presses on the drawn keypad, and the reference that
 * lists those identifiers. pressedKeys runs a sequence through pressesForKeys and turns each press
 * into its label with pressKeys, so the cases compare readable key names. The reference tests walk
 * the key tables themselves, so an identifier added to a table without an entry in the reference
 * fails here.
 */
#include "display/keypad/keypad_presses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/keypad/key_reference.h"
#include "engine/utf8.h"
#include "state/controller/key_table.h"

namespace numeryx {
namespace {

// The presses as the keys a person presses, "2nd sin" for sin used for sin⁻¹.
std::vector<std::string> pressedKeys(std::u16string_view keys) {
  // ASSERT_EQ needs a void function, so an unknown identifier is reported here and the helper
  // still returns its list.
  const KeypadPresses result = pressesForKeys(keys);
  EXPECT_EQ(result.unknown, u"") << toUtf8(keys);
  std::vector<std::string> out;
  for (const KeypadPress& press : result.presses) out.push_back(toUtf8(pressKeys(press)));
  return out;
}

TEST(KeypadPresses, SequencesBecomeThePressesThatTypeThem) {
  struct Case {
    std::u16string_view keys;
    std::vector<std::string> pressed;
  };
  // Arming 2nd is a press of its own, so one secondary identifier gives two strings: asin becomes
  // "2nd" and "2nd sin".
  const std::vector<Case> cases = {
      {u"2 frac 3 right + 1 enter", {"2", "□/□", "3", "►", "+", "1", "enter"}},
      // The key log's notation and the 2nd function's own identifier draw the same keys.
      {u"2nd sin 3 0 enter", {"2nd", "2nd sin", "3", "0", "enter"}},
      {u"asin 3 0 enter", {"2nd", "2nd sin", "3", "0", "enter"}},
      {u"raw:lnlogcycle raw:varcycle", {"ln log", "x"}},
      // A long press does what the key's 2nd function does.
      {u"raw:percent raw:nthroot raw:ans", {"2nd", "2nd ÷", "2nd", "2nd x□", "2nd", "2nd (−)"}},
      {u"2nd ncr 2nd clearvar fd_swap", {"2nd", "2nd ! nCr nPr", "2nd", "2nd x", "2nd", "2nd ◄►≈"}},
      {u"lit:A lit:, home", {"2nd", "2nd 1", "2nd", "2nd .", "2nd", "2nd ◄"}},
      // 2nd twice disarms it: the next key is its own function.
      {u"2nd 2nd 7", {"2nd", "2nd", "7"}},
      {u"2nd 7", {"2nd", "2nd 7"}},
      {u"  \n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(pressedKeys(c.keys), c.pressed) << toUtf8(c.keys);
}

TEST(KeypadPresses, AnUnknownIdentifierIsNamedAndGivesNoPresses) {
  // One unknown identifier empties the whole result: in "7 seven 8" the valid 7 and 8 give no
  // presses either.
  for (const std::u16string_view keys : {u"7 seven 8", u"paste:1;2", u"lit:Z", u"raw:"}) {
    const KeypadPresses result = pressesForKeys(keys);
    EXPECT_TRUE(result.presses.empty()) << toUtf8(keys);
    EXPECT_NE(result.unknown, u"") << toUtf8(keys);
  }
  EXPECT_EQ(pressesForKeys(u"7 seven 8").unknown, u"seven");
}

TEST(KeyReference, NamesEveryIdentifierOfTheKeyTableWithItsLabel) {
  const std::vector<KeyReferenceEntry> reference = keyReference();
  for (const MainKeyEntry& key : kMainKeys) {
    const auto entry = std::ranges::find(reference, key.id, &KeyReferenceEntry::id);
    // Fatal, as the next line dereferences the iterator, which must not be end().
    ASSERT_NE(entry, reference.end()) << toUtf8(key.id) << " has no key on the calculator";
    EXPECT_FALSE(entry->label.empty()) << toUtf8(key.id);
  }
  for (const KeyPair& pair : kSecondaryKeys) {
    const auto entry = std::ranges::find(reference, pair.value, &KeyReferenceEntry::id);
    ASSERT_NE(entry, reference.end()) << toUtf8(pair.value);
    EXPECT_TRUE(entry->keys.starts_with(u"2nd ")) << toUtf8(pair.value);
  }
}

TEST(KeyReference, TextAlignsItsColumns) {
  // Columns are padded by characters, not by UTF-8 bytes: "sin⁻¹" is 5 characters but 8 bytes, and
  // 11 blanks fill its column of 16.
  const std::string text = toUtf8(keyReferenceText());
  EXPECT_TRUE(text.starts_with("identifier     label           keys on the calculator\n"));
  EXPECT_NE(text.find("\nasin           sin⁻¹           2nd sin\n"), std::string::npos);
  EXPECT_NE(text.find("\nhome           home            2nd ◄\n"), std::string::npos);
}

}  // namespace
}  // namespace numeryx

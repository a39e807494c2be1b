/*
 * Collects the key identifiers with their labels and key presses, and prints them as an aligned
 * table. keyReference walks the key tables in turn through add, then appends the letters itself;
 * keyReferenceText puts a head row on top and pads the first two columns.
 */
#include "display/keypad/key_reference.h"

#include <algorithm>

#include "display/keypad/keypad_presses.h"
#include "state/controller/key_table.h"

namespace numeryx {

namespace {

void add(std::vector<KeyReferenceEntry>& entries, std::u16string_view id) {
  // An identifier met again keeps its first place in the order.
  if (std::ranges::find(entries, id, &KeyReferenceEntry::id) != entries.end()) return;
  const std::optional<KeypadPress> press = pressFor(id);
  if (!press) return;
  entries.push_back({std::u16string(id), pressLabel(*press), pressKeys(*press)});
}

std::u16string padded(std::u16string text, std::size_t width) {
  // The larger of both sizes, as resize would otherwise cut a text longer than the width.
  text.resize(std::max(width, text.size()), u' ');
  return text;
}

}  // namespace

std::vector<KeyReferenceEntry> keyReference() {
  std::vector<KeyReferenceEntry> entries;
  for (const MainKeyEntry& key : kMainKeys) add(entries, key.id);
  for (const KeyPair& pair : kSecondaryKeys) {
    if (pair.value.starts_with(kLiteralPrefix)) add(entries, pair.value);
  }
  for (const KeyPair& pair : kCursorSecondaryKeys) add(entries, pair.value);
  // The keyboard's letters, which no key of the keypad sends.
  for (std::u16string_view name : kUserVariables) {
    std::u16string id(kVariablePrefix);
    id += name;
    entries.push_back({std::move(id), std::u16string(name), u"keyboard " + std::u16string(name)});
  }
  return entries;
}

std::u16string keyReferenceText() {
  const KeyReferenceEntry head{u"identifier", u"label", u"keys on the calculator"};
  std::vector<KeyReferenceEntry> rows = keyReference();
  // Inserted before measuring, so the head words count for the widths: identifiers of up to 10
  // characters give a column of 10 + 2 = 12.
  rows.insert(rows.begin(), head);
  std::size_t idWidth = 0;
  std::size_t labelWidth = 0;
  for (const KeyReferenceEntry& row : rows) {
    idWidth = std::max(idWidth, row.id.size());
    labelWidth = std::max(labelWidth, row.label.size());
  }
  std::u16string text;
  for (const KeyReferenceEntry& row : rows) {
    text += padded(row.id, idWidth + 2) + padded(row.label, labelWidth + 2) + row.keys + u'\n';
  }
  return text;
}

}  // namespace numeryx

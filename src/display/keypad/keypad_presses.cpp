/*
 * Turns key identifiers into keypad presses and presses back into text, by searching the static
 * key tables. A whole sequence is split at whitespace and each token looked up on its own, while a
 * flag carries the armed state of 2nd from one token to the next. The naming functions use the pad
 * entry when it is set and the key otherwise, so a press given to them needs one of the two.
 */
#include "display/keypad/keypad_presses.h"

#include <algorithm>

#include "state/controller/key_table.h"

namespace numeryx {

namespace {

constexpr std::u16string_view kRawPrefix = u"raw:";

const KeyDefinition* keyWhere(auto matches) {
  const auto* key = std::ranges::find_if(kKeypadKeys, matches);
  return key == kKeypadKeys.end() ? nullptr : key;
}

const PadKeyDefinition* padFor(std::u16string_view id) {
  const auto* pad = std::ranges::find(kPadKeys, id, &PadKeyDefinition::id);
  return pad == kPadKeys.end() ? nullptr : pad;
}

// The key whose 2nd function the 2nd map names `id`.
std::optional<KeypadPress> secondFunctionFor(std::u16string_view id) {
  for (const KeyPair& pair : kSecondaryKeys) {
    if (pair.value != id) continue;
    const KeyDefinition* key = keyWhere([&](const KeyDefinition& k) {
      // A key with a shiftTapId is listed in the 2nd map under that id; its tapId counts only when
      // it has none.
      return k.shiftTapId.empty() ? k.tapId == pair.key : k.shiftTapId == pair.key;
    });
    // A pair whose key is not found does not end the search, as a later pair may carry the same
    // value.
    if (key) return KeypadPress{key, nullptr, true};
  }
  for (const KeyPair& pair : kCursorSecondaryKeys) {
    if (pair.value == id) return KeypadPress{nullptr, padFor(pair.key), true};
  }
  return std::nullopt;
}

std::u16string collapsedSpaces(std::u16string_view text) {
  std::u16string out;
  for (const char16_t c : text) {
    // Skips leading spaces and all but the first of a group, so at most one is left to trim at the
    // end.
    if (c == u' ' && (out.empty() || out.back() == u' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == u' ') out.pop_back();
  return out;
}

}  // namespace

std::optional<KeypadPress> pressFor(std::u16string_view identifier) {
  const std::u16string_view id =
      identifier.starts_with(kRawPrefix) ? identifier.substr(kRawPrefix.size()) : identifier;
  // "raw:" alone also ends here. An empty id would otherwise match a key whose shiftTapId is
  // empty.
  if (id.empty()) return std::nullopt;
  // The order of the lookups decides ties: an id that is both a tap and a 2nd function gives the
  // plain tap.
  if (const auto* key = keyWhere([&](const KeyDefinition& k) { return k.tapId == id; })) {
    return KeypadPress{key, nullptr, false};
  }
  // What a key sends in place of its tap while 2nd is armed (ncr, clearvar, fd_swap).
  if (const auto* key = keyWhere([&](const KeyDefinition& k) { return k.shiftTapId == id; })) {
    return KeypadPress{key, nullptr, true};
  }
  if (const PadKeyDefinition* pad = padFor(id)) return KeypadPress{nullptr, pad, false};
  if (const auto press = secondFunctionFor(id)) return press;
  if (const auto* key = keyWhere([&](const KeyDefinition& k) { return k.holdId == id; })) {
    return KeypadPress{key, nullptr, true};
  }
  return std::nullopt;
}

KeypadPresses pressesForKeys(std::u16string_view keys) {
  static const KeyDefinition& shiftKey =
      *keyWhere([](const KeyDefinition& k) { return k.tapId == kShiftKey; });
  KeypadPresses result;
  bool armed = false;
  std::size_t at = 0;
  while (at < keys.size()) {
    const std::size_t start = keys.find_first_not_of(u" \t\r\n", at);
    if (start == std::u16string_view::npos) break;
    // After the last token the search returns npos, the largest value, so min gives the end of the
    // text.
    const std::size_t end = std::min(keys.find_first_of(u" \t\r\n", start), keys.size());
    const std::u16string_view token = keys.substr(start, end - start);
    at = end;
    const std::optional<KeypadPress> press = pressFor(token);
    if (!press) return {{}, std::u16string(token)};
    // Comparing addresses works because both pointers lead into kKeypadKeys. A second 2nd disarms
    // the first, so both stay in the list and the next key is plain.
    if (press->key == &shiftKey) {
      armed = !armed;
      result.presses.push_back(*press);
      continue;
    }
    // "asin" alone gets a 2nd press put before it, while "2nd asin" is already armed and gets no
    // other.
    if (press->second && !armed) result.presses.push_back({&shiftKey, nullptr, false});
    result.presses.push_back({press->key, press->pad, press->second || armed});
    armed = false;
  }
  return result;
}

std::u16string capName(const KeypadPress& press) {
  if (press.pad) return std::u16string(press.pad->logLabel);
  return collapsedSpaces(printedLabel(*press.key));
}

std::u16string pressLabel(const KeypadPress& press) {
  if (!press.second) return capName(press);
  if (press.key) return std::u16string(printedSecond(*press.key));
  // An arrow has no printed second label, so its 2nd function's id is used, or an empty string
  // when the map has none.
  const auto* pair = std::ranges::find(kCursorSecondaryKeys, press.pad->id, &KeyPair::key);
  return pair == kCursorSecondaryKeys.end() ? std::u16string() : std::u16string(pair->value);
}

std::u16string pressKeys(const KeypadPress& press) {
  return press.second ? std::u16string(kShiftKey) + u' ' + capName(press) : capName(press);
}

}  // namespace numeryx

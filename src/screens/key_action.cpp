/*
 * Translates a key's definition into a KeyAction: what to do, which identifier to send and what to
 * log. Nothing is sent or changed here; the caller passes in whether 2nd is armed and carries the
 * action out. Log entries are built as if 2nd were unused, and usedWithSecond() marks them
 * afterwards.
 */
#include "screens/key_action.h"

#include "state/controller/key_table.h"

namespace numeryx {

namespace {

QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString keysFor(std::u16string_view id, bool raw) {
  return raw ? QStringLiteral("raw:") + qs(id) : qs(id);
}

std::optional<detail::HistoryItem> entryFor(const KeyDefinition& key, std::u16string_view id,
                                            bool raw) {
  // 2nd is not logged: the entry of the key it arms shows it.
  if (key.tapId == kShiftKey) return std::nullopt;
  return detail::HistoryItem{qs(printedLabel(key)),
                             qs(printedSecond(key)),
                             key.kind == ButtonStyleKind::enter,
                             key.kind,
                             false,
                             keysFor(id, raw)};
}

}  // namespace

// Only ShiftTap::mapped leaves the switch: it sends the same identifier as a plain tap and leaves
// 2nd to the receiver. The id is a view into the definition, which must outlive the action.
KeyAction tapAction(const KeyDefinition& key, bool shift) {
  if (shift) {
    switch (key.shiftTap) {
      case ShiftTap::togglePanel:
        return {KeyAction::Kind::togglePanel, {}, false, std::nullopt};
      case ShiftTap::openManual:
        return {KeyAction::Kind::openManual, {}, false, std::nullopt};
      case ShiftTap::send:
        return {KeyAction::Kind::send, key.shiftTapId, false, entryFor(key, key.shiftTapId, false)};
      case ShiftTap::mapped:
        break;
    }
  }
  return {KeyAction::Kind::send, key.tapId, key.tapRaw, entryFor(key, key.tapId, key.tapRaw)};
}

// A key with a hold identifier sends it raw whether 2nd is armed or not; shift matters only for
// the fallback to a tap.
KeyAction holdAction(const KeyDefinition& key, bool shift) {
  if (key.holdId.empty()) return tapAction(key, shift);
  return {
      KeyAction::Kind::send, key.holdId, true,
      detail::HistoryItem{qs(key.holdLog), {}, false, key.kind, false, keysFor(key.holdId, true)}};
}

KeyAction padAction(const PadKeyDefinition& key) {
  return {KeyAction::Kind::send, key.id, false,
          detail::HistoryItem{
              qs(key.logLabel), {}, false, ButtonStyleKind::digit, false, keysFor(key.id, false)}};
}

// The entry takes the key's colour kind but never closes a log line, even for a key of the enter
// kind.
KeyAction keyboardAction(const KeyDefinition& key, std::u16string_view id,
                         std::u16string_view name) {
  return {KeyAction::Kind::send, id, false,
          detail::HistoryItem{qs(name), {}, false, key.kind, false, keysFor(id, false)}};
}

// Call it once per entry: "sin" becomes "2nd sin", and a second call would add another prefix.
detail::HistoryItem usedWithSecond(detail::HistoryItem item) {
  item.second = true;
  item.keys = qs(kShiftKey) + u' ' + item.keys;
  return item;
}

}  // namespace numeryx

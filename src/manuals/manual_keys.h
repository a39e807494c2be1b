#pragma once

#include <QString>
#include <optional>

#include "display/keypad/keypad_keys.h"
#include "screens/keyboard_map.h"

namespace numeryx {

// A key named in a manual: the keypad key (or cursor-pad arrow) and its colour class.
struct ManualKey {
  QString keyId;
  QString label;  // as the manuals print it
  ButtonStyleKind kind;
  bool second = false;  // typing the character needs 2nd first
};

inline QString fromView(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The manuals name a key by the label its key-log entry shows ("□/□", "sto→", "◄►≈"), the
// arrows by ▲ ▼ ◄ ►, and 2nd as "2nd".
inline std::optional<ManualKey> keyByLabel(const QString& label) {
  for (const KeyDefinition& key : kKeypadKeys) {
    const QString name = fromView(printedLabel(key));
    // The key log spaces "ln  log" wider than a manual's text does.
    if (name.simplified() == label.simplified()) {
      return ManualKey{fromView(key.keyId), name.simplified(), key.kind};
    }
  }
  for (const PadKeyDefinition& pad : kPadKeys) {
    if (fromView(pad.logLabel) == label) {
      return ManualKey{fromView(pad.keyId), label, ButtonStyleKind::digit};
    }
  }
  return std::nullopt;
}

// A character of an example typed as the keyboard types it: "7", "+", "×".
inline std::optional<ManualKey> keyByCharacter(QChar c) {
  const KeyboardBinding* binding = bindingForCharacter(c.unicode());
  if (!binding) return std::nullopt;
  for (const KeyDefinition& key : kKeypadKeys) {
    if (key.keyId == binding->keyId) {
      const QString name = fromView(printedLabel(key));
      return ManualKey{fromView(key.keyId), name.simplified(), key.kind, binding->withSecond};
    }
  }
  return std::nullopt;
}

}  // namespace numeryx

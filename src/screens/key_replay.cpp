#include "screens/key_replay.h"

#include "display/keypad/keypad_keys.h"
#include "screens/keyboard_map.h"

namespace numeryx {

namespace {

QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool replayKey(CalculatorScreen& screen, QStringView token) {
  if (token.startsWith(u"hold:")) return screen.holdKey(token.mid(5).toString());
  if (token.startsWith(u"btn_")) return screen.tapKey(token.toString());
  // A copied key log names raw keys, holds included, as numeryx-cli does.
  if (token.startsWith(u"raw:")) {
    const QStringView id = token.mid(4);
    for (const KeyDefinition& key : kKeypadKeys) {
      if (key.tapRaw && id == qs(key.tapId)) return screen.tapKey(qs(key.keyId));
      if (id == qs(key.holdId)) return screen.holdKey(qs(key.keyId));
    }
    return false;
  }
  for (const KeyDefinition& key : kKeypadKeys) {
    if (token == qs(key.tapId)) return screen.tapKey(qs(key.keyId));
  }
  // What a key sends in place of its tap while 2nd is armed (ncr, clearvar).
  for (const KeyDefinition& key : kKeypadKeys) {
    if (!key.shiftTapId.empty() && token == qs(key.shiftTapId)) return screen.tapKey(qs(key.keyId));
  }
  for (const PadKeyDefinition& key : kPadKeys) {
    if (token == qs(key.id)) return screen.tapKey(qs(key.keyId));
  }
  // The keyboard's own keys (the letters), which no keypad key sends.
  for (const KeyboardBinding& binding : kKeyboardBindings) {
    if (!binding.sends.empty() && token == qs(binding.sends)) {
      screen.useBinding(binding);
      return true;
    }
  }
  return false;
}

}  // namespace numeryx

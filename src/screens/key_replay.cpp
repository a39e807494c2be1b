#include "screens/key_replay.h"

#include "screens/keypad_keys.h"

namespace numeryx {

namespace {

QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

bool replayKey(CalculatorScreen& screen, QStringView token) {
  if (token.startsWith(u"hold:")) return screen.holdKey(token.mid(5).toString());
  if (token.startsWith(u"btn_")) return screen.tapKey(token.toString());
  for (const KeyDefinition& key : kKeypadKeys) {
    if (token == qs(key.tapId)) return screen.tapKey(qs(key.keyId));
  }
  for (const PadKeyDefinition& key : kPadKeys) {
    if (token == qs(key.id)) return screen.tapKey(qs(key.keyId));
  }
  return false;
}

}  // namespace numeryx

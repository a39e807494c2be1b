/*
 * Finds the binding for a keystroke or a pasted character, and the tooltip text for a keypad key,
 * by walking constant tables in order; the first match wins. The returned pointers lead into those
 * tables and stay valid throughout.
 */
#include "screens/keyboard_map.h"

#include <QStringList>

namespace numeryx {

namespace {

constexpr auto kPasteSigns = std::to_array<KeyboardBinding>({
    {0, u'−', u"btn_sub", false, u"−"},
    {0, u'×', u"btn_mul", false, u"×"},
    {0, u'÷', u"btn_div", false, u"÷"},
    {0, u'π', u"btn_pi", false, u"π"},
    {0, u'\n', u"btn_enter", false, u""},
});

QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

const KeyboardBinding* bindingFor(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  // Shift bindings are tried first, or Shift+Enter would end at plain Enter. Without one the
  // search goes on, so Shift+Up still finds Up.
  if (modifiers & Qt::ShiftModifier) {
    for (const KeyboardBinding& b : kKeyboardBindings) {
      if (b.qtKey == (kWithShift | qtKey)) return &b;
    }
  }
  for (const KeyboardBinding& b : kKeyboardBindings) {
    if (b.qtKey != 0 && b.qtKey == qtKey) return &b;
  }
  // Exactly one UTF-16 unit can match.
  if (text.size() != 1) return nullptr;
  for (const KeyboardBinding& b : kKeyboardBindings) {
    if (b.character != 0 && b.character == text.front().unicode()) return &b;
  }
  return nullptr;
}

const KeyboardBinding* bindingForCharacter(char16_t character) {
  // Bindings of named keys hold 0 here and would match it.
  if (character == 0) return nullptr;
  for (const KeyboardBinding& b : kKeyboardBindings) {
    if (b.character == character) return &b;
  }
  for (const KeyboardBinding& b : kPasteSigns) {
    if (b.character == character) return &b;
  }
  return nullptr;
}

QString keyboardHint(std::u16string_view keyId, std::u16string_view secondName) {
  QStringList plain;
  QStringList second;
  for (const KeyboardBinding& b : kKeyboardBindings) {
    // Unnamed bindings, such as the second Enter key, stay out: btn_enter with "entry" gives
    // "Keyboard: Enter; Shift+Enter for entry".
    if (b.keyId != keyId || b.name.empty()) continue;
    (b.withSecond ? second : plain) << qs(b.name);
  }
  if (plain.isEmpty() && second.isEmpty()) return {};
  QString hint = QStringLiteral("Keyboard: ") + plain.join(QStringLiteral(", "));
  if (!second.isEmpty()) {
    hint += (plain.isEmpty() ? QString() : QStringLiteral("; ")) + second.join(u", ") +
            QStringLiteral(" for ") + qs(secondName);
  }
  return hint;
}

}  // namespace numeryx

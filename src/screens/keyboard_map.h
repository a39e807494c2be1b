#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <optional>
#include <string_view>

namespace numeryx {

// One physical key and the keypad key it uses, as a tap; `withSecond` arms 2nd first.
struct KeyboardBinding {
  int qtKey;           // a Qt::Key, or 0 when the typed character decides
  char16_t character;  // the typed character, or 0 when the Qt key decides
  std::u16string_view keyId;
  bool withSecond;
  std::u16string_view name;  // as tooltips and the README name it
  // The controller key sent instead of the keypad key's own, which only lights up: a letter
  // names its variable, where the variable key would cycle to it.
  std::u16string_view sends = {};
};

// A named key held with Shift, as its qtKey: such a binding wins over the key's own.
inline constexpr int kWithShift = static_cast<int>(Qt::ShiftModifier);

inline constexpr auto kKeyboardBindings = std::to_array<KeyboardBinding>({
    {0, u'0', u"btn_0", false, u"0"},
    {0, u'1', u"btn_1", false, u"1"},
    {0, u'2', u"btn_2", false, u"2"},
    {0, u'3', u"btn_3", false, u"3"},
    {0, u'4', u"btn_4", false, u"4"},
    {0, u'5', u"btn_5", false, u"5"},
    {0, u'6', u"btn_6", false, u"6"},
    {0, u'7', u"btn_7", false, u"7"},
    {0, u'8', u"btn_8", false, u"8"},
    {0, u'9', u"btn_9", false, u"9"},
    {0, u'.', u"btn_dot", false, u"."},
    {0, u',', u"btn_dot", false, u","},  // the decimal key of a German keyboard
    {0, u'+', u"btn_add", false, u"+"},
    {0, u'-', u"btn_sub", false, u"-"},
    {0, u'*', u"btn_mul", false, u"*"},
    {0, u'/', u"btn_div", false, u"/"},
    {0, u'^', u"btn_power", false, u"^"},
    {0, u'(', u"btn_lparen", false, u"("},
    {0, u')', u"btn_rparen", false, u")"},
    {0, u'!', u"btn_fact", false, u"!"},
    {0, u'E', u"btn_ee", false, u"E"},  // as results write the power of ten: 1.5E-7
    {0, u'x', u"btn_var", false, u"x", u"var:x"},
    {0, u'y', u"btn_var", false, u"y", u"var:y"},
    {0, u'z', u"btn_var", false, u"z", u"var:z"},
    {0, u't', u"btn_var", false, u"t", u"var:t"},
    {0, u'a', u"btn_var", false, u"a", u"var:a"},
    {0, u'b', u"btn_var", false, u"b", u"var:b"},
    {0, u'c', u"btn_var", false, u"c", u"var:c"},
    {0, u'd', u"btn_var", false, u"d", u"var:d"},
    {Qt::Key_Return, 0, u"btn_enter", false, u"Enter"},
    {Qt::Key_Enter, 0, u"btn_enter", false, u""},
    {kWithShift | Qt::Key_Return, 0, u"btn_enter", true, u"Shift+Enter"},  // 2nd enter (entry)
    {kWithShift | Qt::Key_Enter, 0, u"btn_enter", true, u""},
    {Qt::Key_Backspace, 0, u"btn_delete", false, u"Backspace"},
    {Qt::Key_Delete, 0, u"btn_delete", false, u"Delete"},
    {Qt::Key_Insert, 0, u"btn_delete", true, u"Insert"},  // 2nd delete
    {Qt::Key_Up, 0, u"btn_up", false, u"Up"},
    {Qt::Key_Down, 0, u"btn_down", false, u"Down"},
    {Qt::Key_Left, 0, u"btn_left", false, u"Left"},
    {Qt::Key_Right, 0, u"btn_right", false, u"Right"},
    {Qt::Key_Escape, 0, u"btn_clear", false, u"Escape"},
    {Qt::Key_Tab, 0, u"btn_2nd", false, u"Tab"},
});

// The binding of a key press: named keys by their Qt key (with Shift when a binding asks for
// it), the rest by the character typed, so that "^" or "(" work on any keyboard layout.
const KeyboardBinding* bindingFor(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// Characters that pasting may type, beyond those of the bindings: the keypad's own signs, so
// that a copied result can be pasted back.
const KeyboardBinding* bindingForCharacter(char16_t character);

// "Keyboard: Backspace, Delete; Insert for insert", or "" for a key without bindings.
QString keyboardHint(std::u16string_view keyId, std::u16string_view secondName);

}  // namespace numeryx

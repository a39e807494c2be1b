#pragma once

#include <array>
#include <string_view>

#include "display/keypad/key_look.h"

namespace numeryx {

// What a key does with 2nd armed, read at the moment of the tap.
enum class ShiftTap {
  mapped,       // the tap identifier as usual; the controller applies its 2nd mapping
  send,         // `shiftTapId` through press instead of the tap identifier
  togglePanel,  // clearShift, open or close the key-log panel, log nothing
  openManual,   // clearShift, open the manual overlay, log nothing
};

struct KeyDefinition {
  std::u16string_view keyId;
  ButtonStyleKind kind;
  KeyFace face;
  std::u16string_view label;  // the face's text; the upper line of a stacked face
  std::u16string_view small;  // the lower line of a stacked face
  std::u16string_view secondLabel;
  SecondFace secondFace;
  // The names the key log, the manuals and the key reference print where they differ from the
  // face's: a drawn face ("□/□"), a 2nd label drawn as a picture or on the face ("theme",
  // "sin⁻¹"). Empty: the face's label and 2nd label; read them through printedLabel and
  // printedSecond.
  std::u16string_view logLabel;
  std::u16string_view logSecond;
  std::u16string_view tapId;
  bool tapRaw;
  ShiftTap shiftTap;
  std::u16string_view shiftTapId;
  std::u16string_view holdId;  // empty: a long press is a tap; else sent raw
  std::u16string_view holdLog;
};

constexpr std::u16string_view printedLabel(const KeyDefinition& key) {
  return key.logLabel.empty() ? key.label : key.logLabel;
}

constexpr std::u16string_view printedSecond(const KeyDefinition& key) {
  return key.logSecond.empty() ? key.secondLabel : key.logSecond;
}

namespace keypad_table {

using K = ButtonStyleKind;
using F = KeyFace;
using S = SecondFace;
using T = ShiftTap;

// The keypad from top to bottom, left to right: rows A and B (three keys each) beside the
// cursor pad, then seven rows of five keys.
inline constexpr auto kKeypadKeys = std::to_array<KeyDefinition>({
    // Row A.
    {u"btn_2nd", K::shift, F::label, u"2nd", u"", u"", S::none, u"", u"", u"2nd", false, T::mapped,
     u"", u"", u""},
    {u"btn_mode", K::function, F::label, u"mode", u"", u"quit", S::none, u"", u"", u"mode", false,
     T::mapped, u"", u"", u""},
    {u"btn_delete", K::function, F::label, u"delete", u"", u"insert", S::none, u"", u"", u"delete",
     false, T::mapped, u"", u"", u""},
    // Row B.
    {u"btn_lnlog", K::function, F::label, u"ln  log", u"", u"", S::none, u"", u"", u"lnlogcycle",
     true, T::mapped, u"", u"", u""},
    {u"btn_math", K::function, F::label, u"math", u"", u"", S::none, u"", u"", u"math", false,
     T::mapped, u"", u"", u""},
    {u"btn_data", K::function, F::label, u"data", u"", u"stat-reg/distr", S::none, u"", u"",
     u"data", false, T::mapped, u"", u"", u""},
    // Row 1.
    {u"btn_exp", K::function, F::expTen, u"", u"", u"", S::none, u"eˣ 10ˣ", u"", u"expcycle", true,
     T::mapped, u"", u"", u""},
    {u"btn_ee", K::function, F::label, u"EE", u"", u"", S::document, u"", u"", u"EE", false,
     T::openManual, u"", u"", u""},
    {u"btn_fact", K::function, F::factNcrNpr, u"", u"", u"random", S::none, u"! nCr nPr", u"",
     u"factcycle", true, T::send, u"ncr", u"", u""},
    {u"btn_table", K::function, F::label, u"table", u"", u"expr-eval", S::none, u"", u"", u"table",
     false, T::mapped, u"", u"", u""},
    {u"btn_clear", K::function, F::label, u"clear", u"", u"", S::none, u"", u"", u"clear", false,
     T::mapped, u"", u"", u""},
    // Row 2.
    {u"btn_pi", K::function, F::piEI, u"", u"", u"complex", S::none, u"π e i", u"", u"pi", false,
     T::mapped, u"", u"", u""},
    {u"btn_sin", K::function, F::stacked, u"sin", u"sin⁻¹", u"", S::none, u"", u"sin⁻¹", u"sin",
     false, T::mapped, u"", u"", u""},
    {u"btn_cos", K::function, F::stacked, u"cos", u"cos⁻¹", u"", S::none, u"", u"cos⁻¹", u"cos",
     false, T::mapped, u"", u"", u""},
    {u"btn_tan", K::function, F::stacked, u"tan", u"tan⁻¹", u"", S::none, u"", u"tan⁻¹", u"tan",
     false, T::mapped, u"", u"", u""},
    {u"btn_div", K::darkGray, F::label, u"÷", u"", u"%", S::none, u"", u"", u"/", false, T::mapped,
     u"", u"percent", u"%"},
    // Row 3.
    {u"btn_power", K::function, F::power, u"", u"", u"□√□", S::none, u"x□", u"", u"power", false,
     T::mapped, u"", u"nthroot", u"□√□"},
    {u"btn_frac", K::function, F::fraction, u"", u"", u"1/□", S::none, u"□/□", u"", u"frac", false,
     T::mapped, u"", u"", u""},
    {u"btn_lparen", K::function, F::label, u"(", u"", u"constants", S::none, u"", u"", u"(", false,
     T::mapped, u"", u"", u""},
    {u"btn_rparen", K::function, F::label, u")", u"", u"op", S::none, u"", u"", u")", false,
     T::mapped, u"", u"", u""},
    {u"btn_mul", K::darkGray, F::label, u"×", u"", u"set op", S::none, u"", u"", u"*", false,
     T::mapped, u"", u"", u""},
    // Row 4.
    {u"btn_square", K::function, F::label, u"x²", u"", u"√", S::none, u"", u"", u"square", false,
     T::mapped, u"", u"", u""},
    {u"btn_7", K::digit, F::label, u"7", u"", u"□□/□", S::none, u"", u"", u"7", false, T::mapped,
     u"", u"", u""},
    {u"btn_8", K::digit, F::label, u"8", u"", u"convert", S::none, u"", u"", u"8", false, T::mapped,
     u"", u"", u""},
    {u"btn_9", K::digit, F::label, u"9", u"", u"base n", S::none, u"", u"", u"9", false, T::mapped,
     u"", u"", u""},
    {u"btn_sub", K::darkGray, F::label, u"−", u"", u"", S::moon, u"", u"theme", u"-", false,
     T::mapped, u"", u"", u""},
    // Row 5.
    {u"btn_var", K::function, F::variable, u"", u"", u"clear var", S::none, u"x", u"", u"varcycle",
     true, T::send, u"clearvar", u"", u""},
    {u"btn_4", K::digit, F::label, u"4", u"", u"D", S::none, u"", u"", u"4", false, T::mapped, u"",
     u"", u""},
    {u"btn_5", K::digit, F::label, u"5", u"", u"E", S::none, u"", u"", u"5", false, T::mapped, u"",
     u"", u""},
    {u"btn_6", K::digit, F::label, u"6", u"", u"F", S::none, u"", u"", u"6", false, T::mapped, u"",
     u"", u""},
    {u"btn_add", K::darkGray, F::label, u"+", u"", u"▶▶", S::none, u"", u"", u"+", false,
     T::togglePanel, u"", u"", u""},
    // Row 6.
    {u"btn_sto", K::function, F::label, u"sto→", u"", u"recall", S::none, u"", u"", u"sto", false,
     T::mapped, u"", u"", u""},
    {u"btn_1", K::digit, F::label, u"1", u"", u"A", S::none, u"", u"", u"1", false, T::mapped, u"",
     u"", u""},
    {u"btn_2", K::digit, F::label, u"2", u"", u"B", S::none, u"", u"", u"2", false, T::mapped, u"",
     u"", u""},
    {u"btn_3", K::digit, F::label, u"3", u"", u"C", S::none, u"", u"", u"3", false, T::mapped, u"",
     u"", u""},
    {u"btn_toggle", K::darkGray, F::toggleApprox, u"", u"", u"f◄►d", S::none, u"◄►≈", u"",
     u"toggle_approx", false, T::send, u"fd_swap", u"", u""},
    // Row 7.
    {u"btn_on", K::function, F::label, u"on", u"", u"off", S::none, u"", u"", u"on", false,
     T::mapped, u"", u"", u""},
    {u"btn_0", K::digit, F::label, u"0", u"", u"reset", S::none, u"", u"", u"0", false, T::mapped,
     u"", u"", u""},
    {u"btn_dot", K::digit, F::label, u".", u"", u"", S::acute, u"", u",", u".", false, T::mapped,
     u"", u"", u""},
    {u"btn_neg", K::digit, F::label, u"(−)", u"", u"answer", S::none, u"", u"", u"neg", false,
     T::mapped, u"", u"ans", u"ans"},
    {u"btn_enter", K::enter, F::label, u"enter", u"", u"entry", S::none, u"", u"", u"enter", false,
     T::mapped, u"", u"", u""},
});

}  // namespace keypad_table

using keypad_table::kKeypadKeys;

inline constexpr int kTopRowKeys = 3;
inline constexpr int kTopRows = 2;
inline constexpr int kRowKeys = 5;
inline constexpr int kRows = 7;
static_assert(kKeypadKeys.size() == kTopRows * kTopRowKeys + kRows * kRowKeys);

enum class PadDirection { up, down, left, right };

struct PadKeyDefinition {
  std::u16string_view keyId;
  std::u16string_view id;
  std::u16string_view logLabel;
};

// In the order their glows' shadows are painted.
inline constexpr auto kPadKeys = std::to_array<PadKeyDefinition>({
    {u"btn_up", u"up", u"▲"},
    {u"btn_down", u"down", u"▼"},
    {u"btn_left", u"left", u"◄"},
    {u"btn_right", u"right", u"►"},
});

}  // namespace numeryx

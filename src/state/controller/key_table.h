#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace numeryx {

// What a key identifier does in the main view.
enum class MainKey {
  toggleShift,
  toggleTheme,
  insertText,  // the entry's text through the ordinary insertion
  binaryOperator,
  piCycle,
  squareRoot,
  square,
  power,
  nthRoot,
  trigCycle,
  lnLogCycle,
  expCycle,
  fraction,
  mixedFraction,
  reciprocal,
  factCycle,
  left,
  right,
  up,
  down,
  backspace,
  clear,
  allClear,
  off,
  enter,
  recallEntry,  // 2nd enter: a selected history entry's input line back for editing
  toggleApprox,
  fracDecSwap,
  sto,
  toggleInsertMode,
  varCycle,
  // Opens a view (menus, mode menu, data editor, ...) whose handler lives with that view; in
  // the main view alone the key changes nothing.
  otherView,
};

struct MainKeyEntry {
  std::u16string_view id;
  MainKey action;
  std::u16string_view text = {};  // what insertText, binaryOperator and trigCycle insert
};

// The 2nd key, which arms the second function of the next key.
inline constexpr std::u16string_view kShiftKey = u"2nd";

// Every identifier the keypad sends, in the order the main view tests them. Identifiers
// beginning with "lit:" insert the rest and are not listed.
inline constexpr auto kMainKeys = std::to_array<MainKeyEntry>({
    {kShiftKey, MainKey::toggleShift},
    {u"theme", MainKey::toggleTheme},
    {u"0", MainKey::insertText, u"0"},
    {u"1", MainKey::insertText, u"1"},
    {u"2", MainKey::insertText, u"2"},
    {u"3", MainKey::insertText, u"3"},
    {u"4", MainKey::insertText, u"4"},
    {u"5", MainKey::insertText, u"5"},
    {u"6", MainKey::insertText, u"6"},
    {u"7", MainKey::insertText, u"7"},
    {u"8", MainKey::insertText, u"8"},
    {u"9", MainKey::insertText, u"9"},
    {u".", MainKey::insertText, u"."},
    {u"+", MainKey::binaryOperator, u"+"},
    {u"-", MainKey::binaryOperator, u"-"},
    {u"*", MainKey::binaryOperator, u"*"},
    {u"/", MainKey::binaryOperator, u"/"},
    {u"(", MainKey::insertText, u"("},
    {u")", MainKey::insertText, u")"},
    {u"neg", MainKey::insertText, u"-"},
    {u"pi", MainKey::piCycle},
    {u"EE", MainKey::insertText, u"E"},
    {u"ans", MainKey::insertText, u"ans"},
    {u"sqrt", MainKey::squareRoot},
    {u"square", MainKey::square},
    {u"power", MainKey::power},
    {u"nthroot", MainKey::nthRoot},
    {u"sin", MainKey::trigCycle, u"sin"},
    {u"cos", MainKey::trigCycle, u"cos"},
    {u"tan", MainKey::trigCycle, u"tan"},
    {u"asin", MainKey::insertText, u"sin⁻¹("},
    {u"acos", MainKey::insertText, u"cos⁻¹("},
    {u"atan", MainKey::insertText, u"tan⁻¹("},
    {u"lnlogcycle", MainKey::lnLogCycle},
    {u"expcycle", MainKey::expCycle},
    {u"frac", MainKey::fraction},
    {u"mfrac", MainKey::mixedFraction},
    {u"reciprocal", MainKey::reciprocal},
    {u"factcycle", MainKey::factCycle},
    {u"percent", MainKey::insertText, u"%"},
    {u"left", MainKey::left},
    {u"right", MainKey::right},
    {u"up", MainKey::up},
    {u"down", MainKey::down},
    {u"delete", MainKey::backspace},
    {u"clear", MainKey::clear},
    {u"on", MainKey::allClear},
    {u"off", MainKey::off},
    {u"clearvar", MainKey::otherView},
    {u"enter", MainKey::enter},
    {u"entry", MainKey::recallEntry},
    {u"toggle_approx", MainKey::toggleApprox},
    {u"fd_swap", MainKey::fracDecSwap},
    {u"sto", MainKey::sto},
    {u"recall", MainKey::otherView},
    {u"mode", MainKey::otherView},
    {u"math", MainKey::otherView},
    {u"data", MainKey::otherView},
    {u"statdistr", MainKey::otherView},
    {u"quit", MainKey::otherView},
    {u"insert", MainKey::toggleInsertMode},
    {u"answer", MainKey::insertText, u"ans"},
    {u"reset", MainKey::otherView},
    {u"complex", MainKey::otherView},
    {u"random", MainKey::otherView},
    {u"expr-eval", MainKey::otherView},
    {u"table", MainKey::otherView},
    {u"varcycle", MainKey::varCycle},
    {u"constants", MainKey::otherView},
    {u"convert", MainKey::otherView},
    {u"basen", MainKey::otherView},
    {u"op", MainKey::otherView},
    {u"setop", MainKey::otherView},
});

inline constexpr std::u16string_view kLiteralPrefix = u"lit:";

// "var:x" … "var:d", the keyboard's letters: each writes its variable wherever the variable key
// writes one, and names it directly where the variable key cycles through them.
inline constexpr std::u16string_view kVariablePrefix = u"var:";

struct KeyPair {
  std::u16string_view key;
  std::u16string_view value;
};

// The one map of 2nd functions: what each key of the keypad stands for while 2nd is armed
// (its 2nd label). A key not listed keeps its own identifier. "ncr" is the name the factorial
// key goes by under 2nd, since its own tap goes through pressRaw.
inline constexpr auto kSecondaryKeys = std::to_array<KeyPair>({
    {u"mode", u"quit"}, {u"delete", u"insert"},  {u"sin", u"asin"},        {u"cos", u"acos"},
    {u"tan", u"atan"},  {u"square", u"sqrt"},    {u"power", u"nthroot"},   {u"frac", u"reciprocal"},
    {u"/", u"percent"}, {u"ncr", u"random"},     {u"sto", u"recall"},      {u"pi", u"complex"},
    {u")", u"op"},      {u"*", u"setop"},        {u"(", u"constants"},     {u"-", u"theme"},
    {u"on", u"off"},    {u"0", u"reset"},        {u"neg", u"answer"},      {u".", u"lit:,"},
    {u"1", u"lit:A"},   {u"2", u"lit:B"},        {u"3", u"lit:C"},         {u"4", u"lit:D"},
    {u"5", u"lit:E"},   {u"6", u"lit:F"},        {u"7", u"mfrac"},         {u"8", u"convert"},
    {u"9", u"basen"},   {u"data", u"statdistr"}, {u"table", u"expr-eval"}, {u"enter", u"entry"},
});

// The cursor pad shows no 2nd labels: its 2nd functions reach only a view whose 2nd policy
// names the arrows (the data editor's jumps to the first row and to the empty last one).
inline constexpr auto kCursorSecondaryKeys = std::to_array<KeyPair>({
    {u"left", u"home"},
    {u"right", u"end"},
});

// A digit pressed while a store target is awaited stores ans under this name; 8 and 9 name no
// variable and are typed as digits.
inline constexpr auto kStoreShortcuts = std::to_array<KeyPair>({
    {u"1", u"x"},
    {u"2", u"y"},
    {u"3", u"z"},
    {u"4", u"a"},
    {u"5", u"b"},
    {u"6", u"c"},
    {u"7", u"d"},
});

// The user variables in the order of the variable key's cycle and the store-target cycle.
inline constexpr auto kUserVariables =
    std::to_array<std::u16string_view>({u"x", u"y", u"z", u"t", u"a", u"b", u"c", u"d"});

const MainKeyEntry* findMainKey(std::u16string_view id);
// The 2nd function of a keypad key, or the key itself.
std::u16string_view secondaryFor(std::u16string_view key);
// The same, the cursor pad's 2nd functions included.
std::u16string_view secondaryForAnyKey(std::u16string_view key);
std::optional<std::u16string_view> storeShortcutFor(std::u16string_view key);
// The user variable a "var:" key names, or none for any other key.
std::optional<std::u16string_view> typedVariable(std::u16string_view key);

}  // namespace numeryx

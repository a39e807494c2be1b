/*
 * Runs the mode grid: moves a cursor over the option rows and applies the option under it to the
 * state's settings. handleModeMenuKey takes the options from the mode table and passes the chosen
 * token to applyModeToken, which tries the token lists in turn until one matches. The cursor lives
 * in state.modeMenu and is separate from the settings, so moving it changes none of them. Only a
 * display-mode token also clears the entry being typed.
 */
#include "state/views/mode/mode_menu.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "state/views/mode/mode_table.h"

namespace numeryx {
namespace {

// Adding count before the second % brings a negative remainder back into range: -1 among 6 rows
// gives 5. count must be above zero.
int wrapped(int index, int count) { return ((index % count) + count) % count; }

// Clears the typed line together with everything that refers to it, such as cursor, result, exact
// form and pending store, so none of these outlives the text. The history is left as it is.
void resetEntryAfterModeChange(CalculatorState& state) {
  state.input.clear();
  state.cursor = 0;
  state.result.clear();
  state.exactForm.reset();
  state.insertMode = false;
  state.main.recallIndex = 0;
  state.main.line.exitedExp = false;
  state.main.stoActive = false;
  state.main.stoTarget.reset();
  state.main.stoPending = false;
}

template <typename Mode>
struct ModeToken {
  std::u16string_view token;
  Mode mode;
};

constexpr auto kAngleTokens = std::to_array<ModeToken<AngleMode>>(
    {{u"DEG", AngleMode::deg}, {u"RAD", AngleMode::rad}, {u"GRAD", AngleMode::grad}});
constexpr auto kNotationTokens = std::to_array<ModeToken<NotationMode>>(
    {{u"NORM", NotationMode::norm}, {u"SCI", NotationMode::sci}, {u"ENG", NotationMode::eng}});
constexpr auto kBaseTokens = std::to_array<ModeToken<NumberBase>>({{u"DEC", NumberBase::dec},
                                                                   {u"HEX", NumberBase::hex},
                                                                   {u"BIN", NumberBase::bin},
                                                                   {u"OCT", NumberBase::oct}});
constexpr auto kComplexTokens = std::to_array<ModeToken<ComplexMode>>(
    {{u"REAL", ComplexMode::real}, {u"CRECT", ComplexMode::rect}, {u"CPOLAR", ComplexMode::polar}});

// Writes mode only on a match. The return value lets applyModeToken go on to the next list when
// the token is not in this one.
template <typename Mode, std::size_t N>
bool applyFrom(const std::array<ModeToken<Mode>, N>& tokens, std::u16string_view token,
               Mode& mode) {
  for (const auto& entry : tokens) {
    if (entry.token == token) {
      mode = entry.mode;
      return true;
    }
  }
  return false;
}

// "F" and a count of decimals; anything else after the F is FLOAT.
int fixDigitsOf(std::u16string_view digits) {
  std::string ascii;
  for (const char16_t c : digits) {
    // Narrowing could turn another character into a digit: 0x0133 would be cut to 0x33, which is
    // 3.
    if (c > 0x7F) return -1;
    ascii += static_cast<char>(c);
  }
  int value = -1;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  // The whole text must be a number: 3 gives 3, while 2x stops early and an empty text is an
  // error, so both give -1.
  if (error != std::errc{} || end != ascii.data() + ascii.size()) return -1;
  return value;
}

void closeModeMenu(CalculatorState& state) {
  state.view = CalcView::main;
  state.shift = false;
}

}  // namespace

void openModeMenu(CalculatorState& state) {
  state.modeMenu = ModeMenuState{};
  state.view = CalcView::modeMenu;
}

void applyModeToken(CalculatorState& state, std::u16string_view token) {
  ModeSettings& modes = state.modes;
  if (applyFrom(kAngleTokens, token, modes.angleMode)) return;
  if (applyFrom(kNotationTokens, token, modes.notationMode)) return;
  // The full words are compared before the test for a leading F. FOLIO would otherwise be read as
  // a count of decimals and set FLOAT instead of the display mode.
  if (token == u"FLOAT") {
    modes.fixDigits = -1;
  } else if (applyFrom(kBaseTokens, token, modes.numberBase)) {
  } else if (token == u"CLASSIC" || token == u"FOLIO") {
    modes.displayMode = token == u"CLASSIC" ? DisplayMode::classic : DisplayMode::folio;
    resetEntryAfterModeChange(state);
  } else if (applyFrom(kComplexTokens, token, modes.complexMode)) {
  } else if (token.starts_with(u'F')) {
    modes.fixDigits = fixDigitsOf(token.substr(1));
  }
}

void handleModeMenuKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  ModeMenuState& menu = state.modeMenu;
  menu.row = wrapped(menu.row, kModeRowCount);
  const auto columnsOf = [](int row) { return static_cast<int>(modeRowOptions(row).size()); };
  menu.column = std::clamp(menu.column, 0, columnsOf(menu.row) - 1);
  if (key == u"left" || key == u"right") {
    menu.column = wrapped(menu.column + (key == u"left" ? -1 : 1), columnsOf(menu.row));
  } else if (key == u"up" || key == u"down") {
    menu.row = wrapped(menu.row + (key == u"up" ? -1 : 1), kModeRowCount);
    // Rows differ in length: going down from decimals option 9, column 10, to the complex row with
    // three options lands on column 2.
    menu.column = std::min(menu.column, columnsOf(menu.row) - 1);
  } else if (key == u"enter") {
    applyModeToken(state, modeRowOptions(menu.row)[static_cast<std::size_t>(menu.column)].token);
  } else if (key == u"clear" || key == u"on" || key == u"quit" || key == u"delete") {
    closeModeMenu(state);
  }
  return;
}

}  // namespace numeryx

/*
 * Builds the status line from the state's flags and modes. Each becomes a short token, empty when
 * a flag is off or the mode needs no mark, and the tokens that are not empty are joined by blanks.
 * With shift, radians, SCI and two fixed digits the text is "2ND RAD SCI FIX 2".
 */
#include "display/frame/status_bar.h"

#include <string_view>
#include <vector>

namespace numeryx {
namespace {

std::u16string_view angleToken(AngleMode mode) {
  switch (mode) {
    case AngleMode::deg:
      return u"DEG";
    case AngleMode::rad:
      return u"RAD";
    case AngleMode::grad:
      return u"GRAD";
  }
  return u"DEG";
}

std::u16string_view notationToken(NotationMode mode) {
  switch (mode) {
    case NotationMode::norm:
      return u"";
    case NotationMode::sci:
      return u"SCI";
    case NotationMode::eng:
      return u"ENG";
  }
  return u"";
}

std::u16string_view baseToken(NumberBase base) {
  switch (base) {
    case NumberBase::dec:
      return u"";
    case NumberBase::hex:
      return u"H";
    case NumberBase::bin:
      return u"B";
    case NumberBase::oct:
      return u"O";
  }
  return u"";
}

}  // namespace

std::u16string statusBarText(const CalculatorState& state) {
  std::u16string fix;
  // Digits outside 0 to 9 give no token, and the bound keeps the sum below a single digit
  // character: '0' + 3 is '3'.
  if (state.modes.fixDigits >= 0 && state.modes.fixDigits <= 9) {
    fix = u"FIX ";
    fix += static_cast<char16_t>(u'0' + state.modes.fixDigits);
  }
  // fix is viewed here, not copied, so it must stay unchanged until the loop is done.
  const std::u16string_view tokens[] = {state.shift ? u"2ND" : u"",
                                        state.main.stoPending ? u"STO" : u"",
                                        state.insertMode ? u"INS" : u"",
                                        angleToken(state.modes.angleMode),
                                        notationToken(state.modes.notationMode),
                                        fix,
                                        baseToken(state.modes.numberBase)};
  std::u16string text;
  for (std::u16string_view token : tokens) {
    if (token.empty()) continue;
    if (!text.empty()) text += u' ';
    text += token;
  }
  return text;
}

}  // namespace numeryx

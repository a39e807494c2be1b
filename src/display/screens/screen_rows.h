#pragma once

#include <string>
#include <vector>

#include "display/screens/screen.h"

namespace numeryx {

// Text rows have no width, so the error screen's message wraps at the cells of a row whose text
// size the width sets, as at the display's preferred size; a display of another shape may wrap
// it elsewhere.
inline constexpr int kScreenRowsErrorCells = 15;

// What a screen shows, one text per drawn row from top to bottom, the status bar left out: the
// cells of a row joined by one blank, an inverse cell or row wrapped in « », the blinking
// cursor's cell in ⟦ ⟧ (the blink phase taken as on), "↑" ending the top row and "↓" the bottom
// one where the scroll marks are drawn, expressions in input-line syntax. The main view gives
// its rows as shown (an entry's input and result, "n=" and the run number of an operation's
// run, the line being typed); the off view has none. The command line prints these rows, and
// the tests read the screens through them.
std::vector<std::u16string> screenRows(const Screen& screen);

}  // namespace numeryx

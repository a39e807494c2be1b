#pragma once

#include <string>
#include <variant>

#include "display/screens/main_view.h"
#include "display/screens/row_screen.h"
#include "state/controller/calculator_state.h"

// What the display shows below its status bar, as data: the widget paints it, the command line
// prints its rows. Built from the controller's state alone.
namespace numeryx {

// The off view: the LCD stays empty, without even the status bar.
struct BlankScreen {};

// The error screen of the message; its rows depend on how many cells a row holds, which only
// the painter knows (errorScreenRows).
struct ErrorScreen {
  std::u16string message;
};

using Screen = std::variant<MainView, ErrorScreen, RowScreen, BlankScreen>;

// One case per view, in the order of the controller's key handlers. A message replaces the
// main view's rows with the error screen; the other views keep their own screens while it is set.
Screen buildScreen(const CalculatorState& state);

}  // namespace numeryx

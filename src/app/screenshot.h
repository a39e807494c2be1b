#pragma once

#include "app/app_options.h"
#include "screens/calculator_screen.h"

namespace numeryx {

// Uses the options' keys on `screen`, lets the key glows settle, and saves one frame of the
// window to options.screenshot. Returns the exit code; errors go to stderr.
int renderScreenshot(CalculatorScreen& screen, CalculatorController& controller,
                     const AppOptions& options);

}  // namespace numeryx

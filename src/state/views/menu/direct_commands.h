#pragma once

#include "state/controller/key_context.h"

namespace numeryx {

// The math menu's two commands that run at once on the line (ans when it is empty): the result
// and a history entry show the outcome, and the line empties. A failure keeps the line and
// shows the command's name before the message.

// The value in degrees, minutes and seconds: 30.5 gives 30°30'0.00".
void runDmsConvert(KeyContext& context);
// The prime factors of a whole number up to 1e9 in magnitude: 360 gives 2*2*2*3*3*5.
void runPfactor(KeyContext& context);

}  // namespace numeryx

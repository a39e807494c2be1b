#pragma once

#include "engine/messages/message_id.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// A key the place cannot take changes nothing there, and the error screen says why until the
// next key, which acts as usual.
void refuseKey(CalculatorState& state, MessageId why = MessageId::keyNotHere);

}  // namespace numeryx

/*
 * Sets only the error text; the view, line and armed 2nd stay.
 */
#include "state/controller/refused_key.h"

#include "engine/messages/message_catalog.h"

namespace numeryx {

void refuseKey(CalculatorState& state, MessageId why) { state.errorMessage = messageText(why); }

}  // namespace numeryx

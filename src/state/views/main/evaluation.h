#pragma once

#include "state/controller/key_context.h"

namespace numeryx {

// Enter: with a history entry selected, its result is inserted at the cursor, written so that
// it reads back as the value shown; otherwise the line (on a blank line the last rand line, if
// any) is evaluated, its result shown and added to the history, and the line emptied. A failure
// leaves the line and sets errorMessage.
void evaluateAndPush(KeyContext& context);
// 2nd enter: with a history entry selected, its input line comes back for editing, cursor at the
// end; without a selection it is enter.
void recallEntryOrEvaluate(KeyContext& context);
// The clear key: after a failure it keeps the line and puts the cursor on the part to correct;
// else it empties the line, or on an empty line hides the history.
void clearEntry(CalculatorState& state);

}  // namespace numeryx

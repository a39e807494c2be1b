#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/complex.h"
#include "state/controller/key_context.h"
#include "state/views/main/line_evaluation.h"

namespace numeryx {

// Enter: with a history entry selected, its result is inserted at the cursor as resultAsInput
// writes it; otherwise the line (on a blank line the last rand line, if
// any) is evaluated, its result shown and added to the history, and the line emptied. A failure
// leaves the line and sets errorMessage.
void evaluateAndPush(KeyContext& context);
// The modes a line of the main view is evaluated and shown with.
LineSettings lineSettings(const CalculatorState& state);
// The text a shown result goes into a line as: its shown form when that reads back as the value
// to within its last bits (an exact form, a base-N integer, a decimal shown in full), else the
// value's own digits (valueAsInput). Without a value, the shown form.
std::u16string resultAsInput(KeyContext& context, std::u16string_view shown,
                             std::optional<Complex> value);
// 2nd enter: with a history entry selected, its input line comes back for editing, cursor at the
// end; without a selection it is enter.
void recallEntryOrEvaluate(KeyContext& context);
// The clear key: after a failure it keeps the line and puts the cursor on the part to correct;
// else it empties the line, or on an empty line hides the history.
void clearEntry(CalculatorState& state);

}  // namespace numeryx

#pragma once

#include "state/editor/line_editor.h"

namespace numeryx {

// ◄ (delta -1) and ► (delta +1): the cursor steps from part to part of the templates, jumps
// over the "^" of powers and treats an empty slot as one position.
void moveCursor(LineEditor& editor, int delta);
// ▲ (direction -1) and ▼ (+1): the stacked part above or below the cursor in the fractions
// around it. False, the cursor unmoved, when there is none.
bool moveToStackedPart(LineEditor& editor, int direction);

}  // namespace numeryx

#pragma once

#include "state/editor/line_editor.h"

namespace numeryx {

// The delete key: removes what stands before the cursor — a whole empty power, a whole
// physical constant, else one character; in a Σ/Π slot it never removes a separator and gives
// an emptied slot its placeholder back.
void deleteBeforeCursor(LineEditor& editor);

}  // namespace numeryx

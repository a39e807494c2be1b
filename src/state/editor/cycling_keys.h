#pragma once

#include <string_view>

#include "state/editor/line_editor.h"

namespace numeryx {

// The cycling keys: pressed again without moving the cursor, a key replaces what it just
// inserted by the next entry of its list.

// sin( → sin⁻¹( → sinh( → sinh⁻¹( for `name` sin, cos or tan.
void cycleTrig(LineEditor& editor, std::u16string_view name);
void cyclePiEI(LineEditor& editor);
void cycleExpTen(LineEditor& editor);
void cycleFact(LineEditor& editor);
void cycleVariable(LineEditor& editor);
// ln( → log( → the logarithm to a base with the cursor on the base.
void cycleLnLog(LineEditor& editor);
// Ends every cycle but the one of `key`.
void forgetCycleStates(EditorMemory& memory, std::u16string_view key);

}  // namespace numeryx

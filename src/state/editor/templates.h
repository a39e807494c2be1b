#pragma once

#include "state/editor/line_editor.h"

namespace numeryx {

// The template keys of the main view. In the two-dimensional mode they write a template with
// empty slots and put the cursor into its first part to fill (never deeper than four nested
// templates or powers); in the classic mode they write the one-line form.

void insertSquare(LineEditor& editor);
void insertFraction(LineEditor& editor);
void insertReciprocal(LineEditor& editor);
void insertMixedFraction(LineEditor& editor);
void insertSquareRoot(LineEditor& editor);
void insertNthRoot(LineEditor& editor);
void insertPower(LineEditor& editor);
// Σ or Π, as the math menu inserts them.
void insertMathTemplate(LineEditor& editor, char16_t symbol);
void insertAbs(LineEditor& editor);

}  // namespace numeryx

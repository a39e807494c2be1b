#pragma once

#include "state/controller/calculator_state.h"

namespace numeryx {

// The template keys of the main view. In the two-dimensional mode they write a template with
// empty slots and put the cursor into its first part to fill (never deeper than four nested
// templates or powers); in the classic mode they write the one-line form.

void insertSquare(CalculatorState& state);
void insertFraction(CalculatorState& state);
void insertReciprocal(CalculatorState& state);
void insertMixedFraction(CalculatorState& state);
void insertSquareRoot(CalculatorState& state);
void insertNthRoot(CalculatorState& state);
void insertPower(CalculatorState& state);
// Σ or Π, as the math menu inserts them.
void insertMathTemplate(CalculatorState& state, char16_t symbol);
void insertAbs(CalculatorState& state);

}  // namespace numeryx

#pragma once

#include <string>
#include <string_view>

#include "engine/complex.h"
#include "state/format/modes.h"

namespace numeryx {

// A shown result written as input-line text that reads back as the same value: the lower-case
// exponent of the ENG, FIX and full decimal forms becomes the calculator's "E" (a lone "e" is
// Euler's number). Outside the decimal base every decimal number carries the "d" mark, so that
// its digits are not read in the base, and is written without exponent, where "E" would be a
// digit. Base-N results keep their own suffix.
std::u16string shownValueAsInput(std::u16string_view shown, NumberBase base);

// The one text by which a value enters an input line: its shortest round-trip digits, written
// as shownValueAsInput writes a shown result, so that the line reads back exactly this value in
// every base whatever the display format. A complex value is put in parentheses as (a+bi), so
// that it stays one operand wherever it is inserted. Nothing for a value that is not finite.
std::u16string valueAsInput(Complex value, NumberBase base);

}  // namespace numeryx

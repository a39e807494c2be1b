#pragma once

#include <string>
#include <string_view>

#include "engine/angle_mode.h"
#include "state/format/modes.h"

namespace numeryx {

// Rewrites an input line (templates, display symbols, base suffixes, conversion keys, markers,
// implicit products) into the engine's syntax. Never fails: text it does not recognise passes
// through for the engine to reject. Numbers without suffix are read in `base`; angle marks
// (30°15'30", 2r, 100g) are converted to `angleMode`. Linear in the length of the text, up to
// chains of infix combinatorics that take the previous result as operand. Outside the one-line
// `classic` reading every exponent is put in parentheses, so that what is drawn raised is
// exactly what raises.
std::u16string normalize(std::u16string_view text, NumberBase base, AngleMode angleMode,
                         bool classic = false);

}  // namespace numeryx

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/angle_mode.h"
#include "engine/complex.h"
#include "state/format/modes.h"

namespace numeryx {

// The display settings every number formatter reads.
struct FormatOptions {
  NotationMode notation = NotationMode::norm;
  int fixDigits = -1;  // fixed decimals 0..9; -1 is FLOAT
};

// The one formatter of results: "Fehler" for NaN and ±∞, then the notation; tiny values are shown
// as they are (the engine has already turned rounding noise into 0). All rounding works on the
// value's shortest decimal text, halves away from zero.
std::u16string formatNumber(double x, const FormatOptions& options);
// The longer decimal form shown when an exact result is toggled to a decimal.
std::u16string formatNumberFull(double x, const FormatOptions& options);
// x as m.dddde±k with k a multiple of 3 and 1 <= |m| < 1000 after rounding to the decimals.
std::u16string toEngineering(int decimals, double x);
// 1.234500e+3 -> 1.2345E3: trailing zeros of the mantissa dropped, the exponent plain.
std::u16string toUpperENotation(std::u16string_view text);

// A whole result in base 16, 2 or 8 with its suffix letter ("FFh", "101b", "10o"); negative
// values show their low 32 bits. The decimal base formats as formatNumber.
std::u16string formatBaseN(NumberBase format, double x, const FormatOptions& options);
// The base a result is shown in: an explicit marker (►Hex, ►Bin, ►Oct, ►Dec), else the current
// base for lines with bit logic, else none (decimal).
std::optional<NumberBase> detectBaseNResultFormat(std::u16string_view input, NumberBase numberBase);

// A complex result in the complex mode; the polar angle is in the angle mode. Throws
// ComplexError in the real mode when the imaginary part is not negligible.
std::u16string formatComplex(Complex value, ComplexMode mode, AngleMode angleMode,
                             const FormatOptions& options);

}  // namespace numeryx

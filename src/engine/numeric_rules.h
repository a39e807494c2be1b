#pragma once

#include <cstdint>

namespace numeryx {

// n! for whole n in 0..170; throws EvalError otherwise.
double factorial(double x);

// Rounds halves away from zero, saturates to the signed 64-bit range and keeps the low 32 bits
// as a signed number: the operand of every bit operation. Throws EvalError ("Mathematischer
// Fehler") for NaN and ±∞.
std::int32_t toInt32(double x);

// Whole-number arguments: rounded halves away from zero, or truncated toward zero, then
// saturated to the signed 64-bit range. Both throw EvalError ("Mathematischer Fehler") for NaN
// and ±∞, which have no integer value.
std::int64_t roundToInt64(double x);
std::int64_t truncateToInt64(double x);

// a + b, except that a sum of operands that are not both whole numbers and that cancels to below
// 1e-12 of its larger operand is 0: what is left there is the rounding of the operands
// (1 - 0.9 - 0.1, √2² - 2), not a value. 10^15 + 1 - 10^15 stays 1.
double sumWithoutNoise(double a, double b);

// a^b as the calculator's "^" computes it: the small exponents 0 to 3 and base 1 are exact
// products, 0.5 is a square root, everything else the IEEE power function.
double power(double a, double b);

}  // namespace numeryx

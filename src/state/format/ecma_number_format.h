#pragma once

#include <string>

namespace numeryx {

// Which decimal expansion of a double the fixed, exponential and significant forms round.
enum class RoundingSource {
  // The exact value of the binary double, as the ECMAScript Number methods round it: 1.005 with
  // two decimals is 1.00, because the double lies just below 1.005.
  binaryValue,
  // The shortest text that reads back as the double, as a person rounds what they see: 1.005
  // with two decimals is 1.01.
  shortestText,
};

// The ECMAScript number texts (ASCII). Halves round away from zero in every form. Counts outside
// 0..100 (1..100 for significant digits) are clamped to that range.

// Number::toString: the shortest round-trip digits, exponential below 1e-6 and from 1e21 on.
std::string shortestNumberText(double x);
// The power of ten of the first significant digit of the shortest text of a finite x != 0:
// 2 for 999.9999999, 3 for 1000, -7 for 1.5e-7.
int decimalExponent(double x);
// toFixed: exactly `decimals` digits after the point; from 1e21 on the shortest text instead.
std::string fixedForm(double x, int decimals, RoundingSource source);
// toExponential: one digit before the point, `decimals` after it, then e and a signed exponent.
std::string exponentialForm(double x, int decimals, RoundingSource source);
// toPrecision: `digits` significant digits, exponential below 1e-6 and from 10^digits on.
std::string significantForm(double x, int digits, RoundingSource source);

}  // namespace numeryx

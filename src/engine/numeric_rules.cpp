/*
 * Implements the calculator's rounding, integer conversion, factorial, sum and power rules. The
 * integer conversions share one helper that rejects NaN and infinity and clamps the rest before
 * the cast, because casting a double outside the target range is undefined in C++.
 */
#include "numeric_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc_error.h"

namespace numeryx {
namespace {

constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kCancellation = 1e-12;

std::int64_t saturateToInt64(double wholeValue) {
  if (!std::isfinite(wholeValue)) throw EvalError(MessageId::mathError);
  // The bound itself must clamp: 2^63 is one above the largest int64, whereas -2^63 still fits.
  if (wholeValue >= kTwoPow63) return std::numeric_limits<std::int64_t>::max();
  if (wholeValue < -kTwoPow63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(wholeValue);
}

}  // namespace

double factorial(double x) {
  if (std::isnan(x) || x < 0 || x != std::round(x)) {
    throw EvalError(MessageId::factorialNeedsWholeNumber);
  }
  // Infinity equals its own rounding, so it passes the check above and is caught here.
  if (x > 170) throw EvalError(MessageId::valueTooLarge);
  double product = 1;
  for (int factor = 2; factor <= static_cast<int>(x); ++factor) product *= factor;
  return product;
}

std::int64_t roundToInt64(double x) { return saturateToInt64(std::round(x)); }

std::int64_t truncateToInt64(double x) { return saturateToInt64(std::trunc(x)); }

std::int32_t toInt32(double x) {
  // 1e20 saturates to 2^63 - 1, whose low 32 bits are all ones, giving -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(roundToInt64(x)));
}

double sumWithoutNoise(double a, double b) {
  const double sum = a + b;
  // Whole operands carry no rounding of earlier steps.
  if (a == std::trunc(a) && b == std::trunc(b)) return sum;
  return std::fabs(sum) < kCancellation * std::max(std::fabs(a), std::fabs(b)) ? 0.0 : sum;
}

double power(double a, double b) {
  if (b == 0) return 1;
  if (b == 1) return a;
  if (b == 2) return a * a;
  if (b == 3) return a * a * a;
  if (a == 1) return 1;
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
  // The square root of -∞ is NaN but pow(-∞, 0.5) is +∞, so that base goes to pow.
  if (b == 0.5 && a != -std::numeric_limits<double>::infinity()) {
    return a == 0 ? 0 : std::sqrt(a);
  }
  return std::pow(a, b);
}

}  // namespace numeryx

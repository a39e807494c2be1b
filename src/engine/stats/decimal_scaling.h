#pragma once

#include <span>

namespace numeryx::stats_detail {

// Values typed as short decimals (1000000.2, 0.1) are not exact in binary, and that rounding
// alone moves a standard deviation of 0.1 among values near 10^6 in the tenth digit. When every
// value has at most 15 decimals and stays below 2^50 once multiplied by 10^decimals, the
// products, rounded, are the exact whole numbers the decimals stand for, and sums of their
// differences lose nothing. For other data (results like 1/3, NaN, ±∞, huge values) the scale
// is 1 and the values stay as they are.
double decimalScale(std::span<const double> values);

// The nearest whole number of |v| < 2^51: adding 1.5·2^52 leaves no bits below the units.
// (The library's round is a call on this target, and this runs for every value.)
inline double nearestWhole(double v) {
  constexpr double kShift = 0x1.8p52;
  return (v + kShift) - kShift;
}

// The value times a scale from decimalScale: the whole number it stands for.
inline double scaled(double value, double scale) {
  return scale == 1 ? value : nearestWhole(value * scale);
}

}  // namespace numeryx::stats_detail

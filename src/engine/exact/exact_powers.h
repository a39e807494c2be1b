#pragma once

#include <optional>

#include "engine/exact/exact_number.h"

namespace numeryx {

// x^y where y is a whole number, or y = p/r with a rational x ≥ 0 whose r-th root is a rational
// or (r = 2) a multiple of a square root; none otherwise and beyond the bounds.
std::optional<ExactNumber> exactPower(const ExactNumber& base, const ExactNumber& exponent);
// √x of a rational x ≥ 0 as k·√m: √(a/b) = √(a·b)/b.
std::optional<ExactNumber> exactSquareRoot(const ExactNumber& x);
// The index-th root of a rational that is a perfect power (an odd root keeps the sign).
std::optional<ExactNumber> exactNthRoot(const ExactNumber& index, const ExactNumber& x);

}  // namespace numeryx

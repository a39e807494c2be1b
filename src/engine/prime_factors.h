#pragma once

#include <cstdint>
#include <vector>

namespace numeryx {

// The prime factors of n in ascending order, repeated as often as they divide it. A negative n
// factors its absolute value and gives the sign to the first factor (-12: -2, 2, 3); n = 0 and
// n = ±1 are their own single factor.
std::vector<std::int64_t> primeFactors(std::int64_t n);

}  // namespace numeryx

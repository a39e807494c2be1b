#pragma once

#include <optional>

#include "engine/exact/exact_number.h"

namespace numeryx {

// n!, n nCr r and n nPr r of whole numbers n, r ≥ 0 as big integers (a choice of more than n is
// 0 ways); none for other arguments and for products of more factors than a result in the
// double's range can need.
std::optional<ExactNumber> exactFactorial(const ExactNumber& n);
std::optional<ExactNumber> exactCombinations(const ExactNumber& n, const ExactNumber& r);
std::optional<ExactNumber> exactPermutations(const ExactNumber& n, const ExactNumber& r);

}  // namespace numeryx

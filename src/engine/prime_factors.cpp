#include "engine/prime_factors.h"

namespace numeryx {

std::vector<std::int64_t> primeFactors(std::int64_t n) {
  // Factoring the magnitude of INT64_MIN would overflow; callers keep n far inside the range.
  const bool negative = n < 0;
  std::int64_t rest = negative ? -n : n;
  std::vector<std::int64_t> factors;
  if (rest < 2) {
    factors.push_back(n);
    return factors;
  }
  for (std::int64_t d = 2; d * d <= rest; ++d) {
    while (rest % d == 0) {
      factors.push_back(d);
      rest /= d;
    }
  }
  if (rest > 1) factors.push_back(rest);
  if (negative) factors.front() = -factors.front();
  return factors;
}

}  // namespace numeryx

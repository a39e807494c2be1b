#pragma once

#include <cmath>

#include "engine/stats/weighted_data.h"

namespace numeryx::stats_detail {

// Sum with a running compensation of the rounding error, so that sums of many terms of mixed
// magnitude stay correct to the last digits. Each addition recovers its exact error without a
// branch (Knuth's two-sum), which keeps long sums fast.
class CompensatedSum {
 public:
  void add(double term) {
    const double t = sum_ + term;
    const double termPart = t - sum_;
    compensation_ += (sum_ - (t - termPart)) + (term - termPart);
    sum_ = t;
  }
  // Once the sum is infinite or NaN the compensation is meaningless (inf - inf).
  double value() const { return std::isfinite(sum_) ? sum_ + compensation_ : sum_; }

 private:
  double sum_ = 0;
  double compensation_ = 0;
};

// Σw·term(i) over the elements of nonzero weight, compensated.
template <typename Term>
double weightedSum(const WeightedData& data, Term&& term) {
  CompensatedSum sum;
  data.forEach([&](std::size_t i, double w) { sum.add(w * term(i)); });
  return sum.value();
}

// Σw, the count n.
inline double totalWeight(const WeightedData& data) {
  return weightedSum(data, [](std::size_t) { return 1.0; });
}

}  // namespace numeryx::stats_detail

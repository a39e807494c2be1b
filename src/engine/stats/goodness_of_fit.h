#pragma once

#include <cmath>

#include "engine/stats/centred_list.h"
#include "engine/stats/stable_sums.h"
#include "engine/stats/weighted_data.h"

namespace numeryx::stats_detail {

// R² = 1 − Σw·(y − ŷ)² / Σw·(y − ȳ)² over the pairs, with ȳ the weighted mean of y. Data
// whose y are all equal is fitted perfectly by every model: R² = 1.
template <typename Model>
double coefficientOfDetermination(const WeightedData& pairs, Model&& predict) {
  const double total = CentredList(pairs, pairs.ys(), totalWeight(pairs)).squares();
  if (total == 0) return 1.0;
  const double residual = weightedSum(pairs, [&](std::size_t i) {
    const double error = pairs.ys()[i] - predict(pairs.xs()[i]);
    return error * error;
  });
  return 1.0 - residual / total;
}

// r as the square root of R², 0 for a negative R² (a fit worse than the mean) or NaN.
inline double correlationFromDetermination(double r2) { return r2 >= 0 ? std::sqrt(r2) : 0.0; }

}  // namespace numeryx::stats_detail

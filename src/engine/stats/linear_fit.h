#pragma once

#include "engine/stats/weighted_data.h"

namespace numeryx::stats_detail {

// The weighted least-squares line y = slope·x + intercept with the centred sums it rests on.
struct LinearFit {
  double n = 0;
  double sumX = 0;
  double sumY = 0;
  double sumX2 = 0;
  double sumY2 = 0;
  double sumXY = 0;
  double meanX = 0;
  double meanY = 0;
  double sxx = 0;
  double syy = 0;
  double sxy = 0;
  double slope = 0;
  double intercept = 0;
  double r = 0;
  double r2 = 0;
};

// Throws "n = 0" when the weights add up to 0 or less (a NaN sum passes). The slope is 0 for
// all-equal x; r² is then not finite, r is 0.
LinearFit fitLine(const WeightedData& pairs);

// fitLine over the pairs of two lists, after the tests of two-variable statistics: "L1 und L2
// benoetigt" for an empty list, then the weights.
struct CheckedLinearFit {
  WeightedData pairs;
  LinearFit line;
};
CheckedLinearFit fitLineToLists(std::span<const double> xs, std::span<const double> ys,
                                std::span<const double> freqs);

}  // namespace numeryx::stats_detail

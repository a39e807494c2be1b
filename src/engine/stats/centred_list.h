#pragma once

#include <span>

#include "engine/stats/weighted_data.h"

namespace numeryx::stats_detail {

// One list of weighted data ready for its sums and the sums of its deviations from its mean.
// Deviations are summed themselves (two passes, corrected for their own rounding), never as
// differences of large nearly equal sums, and short decimals are summed as the exact whole
// numbers they stand for, so that data entered as 1000000.1, 1000000.2, … has exactly the
// spread the user typed.
class CentredList {
 public:
  // values is data.xs() or data.ys(); n is the sum of the weights. data must outlive the list.
  CentredList(const WeightedData& data, std::span<const double> values, double n);

  double mean() const { return scaledMean_ / scale_; }
  // Σw·u, exact for short decimals up to its last rounding, like every sum here.
  double sum() const;
  // Σw·u·v of two lists of the same data.
  friend double productSum(const CentredList& u, const CentredList& v);
  // Σw·(u − ū)², never negative (NaN stays NaN).
  double squares() const;
  // Σw·(u − ū)·(v − v̄) of two lists of the same data.
  friend double centredProducts(const CentredList& u, const CentredList& v);

 private:
  double at(std::size_t i) const;

  const WeightedData& data_;
  std::span<const double> values_;
  double n_;
  double scale_;
  double scaledMean_;
};

}  // namespace numeryx::stats_detail

#include "engine/stats/linear_fit.h"

#include <cmath>
#include <string>

#include "engine/calc_error.h"
#include "engine/stats/centred_list.h"
#include "engine/stats/stable_sums.h"

namespace numeryx::stats_detail {

LinearFit fitLine(const WeightedData& pairs) {
  LinearFit fit;
  fit.n = totalWeight(pairs);
  if (fit.n <= 0) throw StatComputeError(MessageId::noWeight);
  const CentredList xs(pairs, pairs.xs(), fit.n);
  const CentredList ys(pairs, pairs.ys(), fit.n);
  fit.sumX = xs.sum();
  fit.sumY = ys.sum();
  fit.sumX2 = productSum(xs, xs);
  fit.sumY2 = productSum(ys, ys);
  fit.sumXY = productSum(xs, ys);
  fit.meanX = xs.mean();
  fit.meanY = ys.mean();
  fit.sxx = xs.squares();
  fit.syy = ys.squares();
  fit.sxy = centredProducts(xs, ys);
  fit.slope = fit.sxx != 0 ? fit.sxy / fit.sxx : 0.0;
  fit.intercept = fit.meanY - fit.slope * fit.meanX;
  // Products of the sums overflow or vanish for very large or very small data; then the
  // quotients are taken one by one. A zero Sxx or Syy still gives a non-finite r².
  const double product = fit.sxx * fit.syy;
  const bool productUsable = std::isnormal(product);
  fit.r2 = productUsable ? fit.sxy * fit.sxy / product : (fit.sxy / fit.sxx) * (fit.sxy / fit.syy);
  if (fit.sxx > 0 && fit.syy > 0) {
    fit.r =
        fit.sxy / (productUsable ? std::sqrt(product) : std::sqrt(fit.sxx) * std::sqrt(fit.syy));
  }
  return fit;
}

CheckedLinearFit fitLineToLists(std::span<const double> xs, std::span<const double> ys,
                                std::span<const double> freqs) {
  if (xs.empty() || ys.empty()) {
    throw StatComputeError(MessageId::needTwoLists);
  }
  CheckedLinearFit result{WeightedData::pairs(xs, ys, freqs), {}};
  result.line = fitLine(result.pairs);
  return result;
}

}  // namespace numeryx::stats_detail

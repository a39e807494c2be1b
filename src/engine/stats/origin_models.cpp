/*
 * Both models share one weighted fit with a single coefficient and differ in the transform u
 * passed to it, in their error messages and in how the result is labelled. The public functions
 * test the raw lists first, then let fitThroughOrigin fill in the values, and add entries, title
 * and kind last.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_error.h"
#include "engine/stats/goodness_of_fit.h"
#include "engine/stats/regression.h"
#include "engine/stats/stable_sums.h"

// The models through the origin, y = a·u with u = x or u = 1/x.

namespace numeryx {

namespace {

const std::vector<StatVarEntry> kRecipEntries = {{u"a", u"a"}, {u"r\u00B2", u"r2"}, {u"r", u"r"}};
const std::vector<StatVarEntry> kPropEntries = {{u"a", u"a"}};

void requireTwoLists(std::span<const double> xs, std::span<const double> ys) {
  if (xs.empty() || ys.empty()) {
    throw StatComputeError(MessageId::needTwoLists);
  }
}

// Least squares through the origin: a = Σw·u·y / Σw·u².
template <typename Transform>
StatComputation fitThroughOrigin(const stats_detail::WeightedData& pairs, Transform&& u,
                                 MessageId zeroSumMessage) {
  const auto xs = pairs.xs();
  const auto ys = pairs.ys();
  // This sum is the divisor of a. It is 0 when, for example, all weights are 0 or, with u = x, all
  // x are 0.
  const double squares = stats_detail::weightedSum(pairs, [&](std::size_t i) {
    const double ui = u(xs[i]);
    return ui * ui;
  });
  if (squares == 0) throw StatComputeError(zeroSumMessage);
  const double products =
      stats_detail::weightedSum(pairs, [&](std::size_t i) { return u(xs[i]) * ys[i]; });
  const double a = products / squares;
  // Without an intercept the fit can be worse than the mean: u = x with points (1, 2) and (2, 1)
  // gives a = 4/5 and r2 = 1 - 1.8/0.5 = -2.6, so r becomes 0. A negative a does not make r
  // negative.
  const double r2 =
      stats_detail::coefficientOfDetermination(pairs, [&](double x) { return a * u(x); });

  StatComputation result;
  result.values.set(u"n", stats_detail::totalWeight(pairs));
  result.values.set(u"a", a);
  result.values.set(u"r2", r2);
  result.values.set(u"r", stats_detail::correlationFromDetermination(r2));
  return result;
}

}  // namespace

StatComputation recipReg(std::span<const double> xs, std::span<const double> ys,
                         std::span<const double> freqs) {
  requireTwoLists(xs, ys);
  // Must precede the fit, which divides by x. The comparison also matches -0.0, and a zero counts
  // even at weight 0 or beyond the shorter list.
  if (std::ranges::find(xs, 0.0) != xs.end()) {
    throw StatComputeError(MessageId::recipRegZeroX);
  }
  StatComputation result = fitThroughOrigin(
      stats_detail::WeightedData::pairs(xs, ys, freqs), [](double x) { return 1 / x; },
      MessageId::recipRegZeroSum);
  result.entries = kRecipEntries;
  result.title = u"RecipReg a/x";
  result.kind = u"recipreg";
  return result;
}

StatComputation propReg(std::span<const double> xs, std::span<const double> ys,
                        std::span<const double> freqs) {
  requireTwoLists(xs, ys);
  StatComputation result = fitThroughOrigin(
      stats_detail::WeightedData::pairs(xs, ys, freqs), [](double x) { return x; },
      MessageId::propRegZeroSum);
  // r2 and r are still among the values; only the entries leave them out.
  result.entries = kPropEntries;
  result.title = u"PropReg ax";
  result.kind = u"propreg";
  return result;
}

}  // namespace numeryx

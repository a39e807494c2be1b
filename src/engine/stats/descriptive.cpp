/*
 * Turns lists and optional weights into a StatComputation: numbers stored under keys, a table of
 * entries, a title and a kind. The one-variable path takes sums and deviations from a CentredList
 * and the order statistics from a separately expanded list, while the two-variable path reads its
 * sums and line from one fit and adds the extremes. Both turn centred squares into sample
 * deviations through the same helper.
 */
#include "engine/stats/descriptive.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/calc_error.h"
#include "engine/stats/centred_list.h"
#include "engine/stats/linear_fit.h"
#include "engine/stats/order_statistics.h"
#include "engine/stats/stable_sums.h"
#include "engine/stats/weighted_data.h"

namespace numeryx {

namespace {

using stats_detail::CentredList;
using stats_detail::ExpandedList;
using stats_detail::Extremes;

// Each row pairs a label with a key, and the key must match the one passed to values.set in
// compute1Var.
const std::vector<StatVarEntry> kOneVarEntries = {
    {u"n", u"n"},          {u"x\u0304", u"meanx"},
    {u"Sx", u"sx"},        {u"\u03C3x", u"sigmax"},
    {u"\u03A3x", u"sumx"}, {u"\u03A3x\u00B2", u"sumx2"},
    {u"minX", u"minx"},    {u"Q1", u"q1"},
    {u"Med", u"med"},      {u"Q3", u"q3"},
    {u"maxX", u"maxx"},
};

// The keys ending in an open parenthesis, xpr( and ypr(, have no number stored by compute2Var.
const std::vector<StatVarEntry> kTwoVarEntries = {
    {u"n", u"n"},
    {u"x\u0304", u"meanx"},
    {u"Sx", u"sx"},
    {u"\u03C3x", u"sigmax"},
    {u"\u0233", u"meany"},
    {u"Sy", u"sy"},
    {u"\u03C3y", u"sigmay"},
    {u"\u03A3x", u"sumx"},
    {u"\u03A3x\u00B2", u"sumx2"},
    {u"\u03A3y", u"sumy"},
    {u"\u03A3y\u00B2", u"sumy2"},
    {u"\u03A3xy", u"sumxy"},
    {u"a", u"a"},
    {u"b", u"b"},
    {u"r\u00B2", u"r2"},
    {u"r", u"r"},
    {u"x'(", u"xpr("},
    {u"y'(", u"ypr("},
    {u"minX", u"minx"},
    {u"maxX", u"maxx"},
    {u"minY", u"miny"},
    {u"maxY", u"maxy"},
};

// Divides by n - 1, where n is the total weight, not the list length. Values 1, 2, 3 of weight 1
// have centred squares 2, so the result is sqrt(2 / 2) = 1. At n = 1 the divisor would be 0, hence
// the fixed 0.
double sampleDeviation(double centredSquares, double n) {
  return n > 1 ? std::sqrt(centredSquares / (n - 1)) : 0.0;
}

// Reads the front as the minimum, so the list must be in ascending order; an empty list gives 0.
double smallest(const ExpandedList& sorted) { return sorted.empty() ? 0.0 : sorted.front(); }
double largest(const ExpandedList& sorted) { return sorted.empty() ? 0.0 : sorted.back(); }

}  // namespace

StatComputation compute1Var(std::span<const double> xs, std::span<const double> freqs) {
  if (xs.empty()) throw StatComputeError(MessageId::emptyList);
  const auto data = stats_detail::WeightedData::values(xs, freqs);
  const double n = stats_detail::totalWeight(data);
  // Weights that are all 0 pass the empty check but end here, before sigmax divides by n.
  if (n <= 0) throw StatComputeError(MessageId::noWeight);
  const CentredList centred(data, data.xs(), n);
  const double mean = centred.mean();
  const double squares = centred.squares();
  const ExpandedList sorted(xs, freqs);

  StatComputation result;
  StatValues& values = result.values;
  values.set(u"n", n);
  values.set(u"meanx", mean);
  values.set(u"sumx", centred.sum());
  values.set(u"sumx2", productSum(centred, centred));
  values.set(u"sx", sampleDeviation(squares, n));
  values.set(u"sigmax", std::sqrt(squares / n));
  values.set(u"varx", n > 1 ? squares / (n - 1) : squares);
  values.set(u"minx", smallest(sorted));
  values.set(u"q1", stats_detail::quartile(sorted, 1));
  values.set(u"med", stats_detail::median(sorted));
  values.set(u"q3", stats_detail::quartile(sorted, 3));
  values.set(u"maxx", largest(sorted));
  result.entries = kOneVarEntries;
  result.title = u"1-Var Stats";
  result.kind = u"1var";
  return result;
}

StatComputation compute2Var(std::span<const double> xs, std::span<const double> ys,
                            std::span<const double> freqs) {
  // The fit must come first: the divisions by line.n below have no check of their own and rely on
  // it to reject a zero total weight.
  const stats_detail::LinearFit line = stats_detail::fitLineToLists(xs, ys, freqs).line;
  // Taken from the full lists, not the pairs: with xs 1, 2, 9 and ys 4, 5, sumx is 3 but maxx is
  // 9.
  const Extremes rangeX = stats_detail::extremesOfExpanded(xs, freqs);
  const Extremes rangeY = stats_detail::extremesOfExpanded(ys, freqs);

  StatComputation result;
  StatValues& values = result.values;
  values.set(u"n", line.n);
  values.set(u"meanx", line.meanX);
  values.set(u"meany", line.meanY);
  values.set(u"sumx", line.sumX);
  values.set(u"sumy", line.sumY);
  values.set(u"sumx2", line.sumX2);
  values.set(u"sumy2", line.sumY2);
  values.set(u"sumxy", line.sumXY);
  values.set(u"sx", sampleDeviation(line.sxx, line.n));
  values.set(u"sy", sampleDeviation(line.syy, line.n));
  values.set(u"sigmax", std::sqrt(line.sxx / line.n));
  values.set(u"sigmay", std::sqrt(line.syy / line.n));
  values.set(u"a", line.slope);
  values.set(u"b", line.intercept);
  values.set(u"r", line.r);
  values.set(u"r2", line.r2);
  values.set(u"minx", rangeX.min);
  values.set(u"maxx", rangeX.max);
  values.set(u"miny", rangeY.min);
  values.set(u"maxy", rangeY.max);
  values.set(u"_regtype", 1.0);
  result.entries = kTwoVarEntries;
  result.title = u"2-Var Stats";
  result.kind = u"2var";
  return result;
}

}  // namespace numeryx

/*
 * Builds the views that the weighted sums run over. Both factories end in the one constructor, and
 * the spans own nothing, so the caller's lists must outlive the object.
 */
#include "engine/stats/weighted_data.h"

#include <algorithm>
#include <string>

#include "engine/calc_error.h"

namespace numeryx::stats_detail {

WeightedData::WeightedData(std::span<const double> xs, std::span<const double> ys,
                           std::span<const double> freqs)
    : xs_(xs), ys_(ys), freqs_(freqs.first(std::min(freqs.size(), xs.size()))) {
  // Runs on the trimmed frequencies, so surplus ones are not checked: two elements with
  // frequencies 1, 1, -1 do not throw.
  if (std::ranges::any_of(freqs_, [](double w) { return w < 0; })) {
    throw StatComputeError(MessageId::negativeFrequency);
  }
}

WeightedData WeightedData::pairs(std::span<const double> xs, std::span<const double> ys,
                                 std::span<const double> freqs) {
  const std::size_t count = std::min(xs.size(), ys.size());
  return WeightedData(xs.first(count), ys.first(count), freqs);
}

WeightedData WeightedData::values(std::span<const double> xs, std::span<const double> freqs) {
  return WeightedData(xs, {}, freqs);
}

}  // namespace numeryx::stats_detail

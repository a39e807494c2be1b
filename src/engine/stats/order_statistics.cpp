#include "engine/stats/order_statistics.h"

#include <algorithm>
#include <cmath>

#include "engine/stats/weighted_data.h"

namespace numeryx::stats_detail {

namespace {

// NaN goes after every number, so that the order is total (sorting with a plain < is undefined
// behaviour once NaN occurs).
bool before(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

// Rounded half away from zero, a weight gives at least one copy from 0.5 on.
bool hasCopies(std::span<const double> freqs, std::size_t i) { return weightAt(freqs, i) >= 0.5; }

double midpoint(double a, double b) {
  const double sum = a + b;
  return std::isfinite(sum) ? sum / 2 : a / 2 + b / 2;
}

// The median of the count elements from position first on.
double medianOfRange(const ExpandedList& sorted, double first, double count) {
  if (!(count > 0)) return 0.0;
  const double half = std::floor(count / 2);
  if (std::fmod(count, 2.0) == 1.0) return sorted.at(first + half);
  return midpoint(sorted.at(first + half - 1), sorted.at(first + half));
}

}  // namespace

ExpandedList::ExpandedList(std::span<const double> xs, std::span<const double> freqs) {
  runs_.reserve(xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // The end is the run's own count until the runs are in order.
    if (hasCopies(freqs, i)) runs_.push_back({xs[i], std::round(weightAt(freqs, i))});
  }
  const auto numbersEnd = std::partition(runs_.begin(), runs_.end(),
                                         [](const Run& run) { return !std::isnan(run.value); });
  std::sort(runs_.begin(), numbersEnd,
            [](const Run& a, const Run& b) { return a.value < b.value; });
  double end = 0;
  for (Run& run : runs_) {
    end += run.end;
    run.end = end;
  }
}

double ExpandedList::at(double position) const {
  const auto it = std::ranges::upper_bound(runs_, position, {}, &Run::end);
  return it == runs_.end() ? runs_.back().value : it->value;
}

Extremes extremesOfExpanded(std::span<const double> xs, std::span<const double> freqs) {
  Extremes result;
  bool any = false;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (!hasCopies(freqs, i)) continue;
    if (!any || before(xs[i], result.min)) result.min = xs[i];
    if (!any || before(result.max, xs[i])) result.max = xs[i];
    any = true;
  }
  return result;
}

double median(const ExpandedList& sorted) { return medianOfRange(sorted, 0, sorted.size()); }

double quartile(const ExpandedList& sorted, int which) {
  const double m = sorted.size();
  const double half = std::floor(m / 2);
  if (which == 1) return medianOfRange(sorted, 0, half);
  const double first = std::fmod(m, 2.0) == 1.0 ? half + 1 : half;
  return medianOfRange(sorted, first, m - first);
}

}  // namespace numeryx::stats_detail

#pragma once

#include <span>
#include <vector>

namespace numeryx::stats_detail {

// A data list in which every element occurs as often as its weight rounded half away from zero,
// sorted ascending with NaN after every number. Equal copies are kept as one run with a count,
// so a huge frequency costs neither memory nor time; counts and positions are whole numbers
// held in doubles.
class ExpandedList {
 public:
  ExpandedList(std::span<const double> xs, std::span<const double> freqs);

  double size() const { return runs_.empty() ? 0.0 : runs_.back().end; }
  bool empty() const { return runs_.empty(); }
  // The element at a position in 0..size()-1; a position past the end (only possible when the
  // counts are no longer exact) gives the last element.
  double at(double position) const;
  double front() const { return runs_.front().value; }
  double back() const { return runs_.back().value; }

 private:
  struct Run {
    double value;
    double end;  // the count of copies up to and including this run
  };
  std::vector<Run> runs_;
};

// The first and last element of the expanded list, without sorting; 0 and 0 when it is empty.
struct Extremes {
  double min = 0;
  double max = 0;
};
Extremes extremesOfExpanded(std::span<const double> xs, std::span<const double> freqs);

// Median and quartiles of the sorted list, 0 for an empty one. For an odd count the middle
// element belongs to neither half: Q1 is the median of the lower half, Q3 of the upper half.
double median(const ExpandedList& sorted);
double quartile(const ExpandedList& sorted, int which);

}  // namespace numeryx::stats_detail

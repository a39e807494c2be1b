#pragma once

#include <cstddef>
#include <span>

namespace numeryx::stats_detail {

// The weight of element i: its frequency, or 1 where the frequency list has no element i (an
// empty frequency list therefore weighs every element 1).
inline double weightAt(std::span<const double> freqs, std::size_t i) {
  return i < freqs.size() ? freqs[i] : 1.0;
}

// The first min(|xs|, |ys|) pairs of two lists, or all elements of one list, with their weights:
// a view, so that large lists are not copied.
class WeightedData {
 public:
  // Throw "Haeufigkeit muss >= 0 sein" for a negative weight (a NaN weight passes).
  static WeightedData pairs(std::span<const double> xs, std::span<const double> ys,
                            std::span<const double> freqs);
  static WeightedData values(std::span<const double> xs, std::span<const double> freqs);

  std::size_t size() const { return xs_.size(); }
  std::span<const double> xs() const { return xs_; }
  std::span<const double> ys() const { return ys_; }
  double weight(std::size_t i) const { return weightAt(freqs_, i); }

  // Calls visit(i, w) for every element of nonzero weight w. Elements of weight 0 add nothing to
  // any sum, and a NaN or infinite value of theirs must not turn every sum into NaN.
  template <typename Visit>
  void forEach(Visit&& visit) const {
    for (std::size_t i = 0; i < xs_.size(); ++i) {
      const double w = weight(i);
      if (w != 0) visit(i, w);
    }
  }

 private:
  WeightedData(std::span<const double> xs, std::span<const double> ys,
               std::span<const double> freqs);

  std::span<const double> xs_;
  std::span<const double> ys_;  // empty for one list
  std::span<const double> freqs_;
};

}  // namespace numeryx::stats_detail

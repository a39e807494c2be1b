#include "engine/stats/decimal_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace numeryx::stats_detail {

namespace {

constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Below this bound a product x·10^p is off its decimal's whole number by less than 1/4 (the
// rounding of x plus that of the product), so rounding it gives that whole number exactly.
constexpr double kWholeLimit = 0x1p50;

}  // namespace

double decimalScale(std::span<const double> values) {
  std::size_t decimals = 0;
  double largest = 0;
  for (const double x : values) {
    // A value that has a short form with p decimals has one with every larger p, too.
    for (;;) {
      const double product = x * kPowersOfTen[decimals];
      if (!(std::fabs(product) < kWholeLimit)) return 1.0;
      if (nearestWhole(product) / kPowersOfTen[decimals] == x) break;
      if (++decimals == kPowersOfTen.size()) return 1.0;
    }
    largest = std::max(largest, std::fabs(x));
  }
  if (!(largest * kPowersOfTen[decimals] < kWholeLimit)) return 1.0;
  return kPowersOfTen[decimals];
}

}  // namespace numeryx::stats_detail

/*
 * Computes weighted sums and centred products of lists. The constructor fixes each list's scale
 * and scaled mean; the sums then work on scaled values and divide by the scale only after adding
 * up.
 */
#include "engine/stats/centred_list.h"

#include <cmath>

#include "engine/stats/decimal_scaling.h"
#include "engine/stats/stable_sums.h"

namespace numeryx::stats_detail {

CentredList::CentredList(const WeightedData& data, std::span<const double> values, double n)
    : data_(data), values_(values), n_(n), scale_(decimalScale(values)) {
  // Deviations from one of the values: equal values give exactly that value as their mean.
  double shift = 0;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (data.weight(i) != 0 && std::isfinite(at(i))) {
      shift = at(i);
      break;
    }
  }
  // Scaled values 5 and 7 with weights 1 and 3 (n = 4) use shift 5: 5 + 6 / 4 = 6.5.
  scaledMean_ = shift + weightedSum(data, [&](std::size_t i) { return at(i) - shift; }) / n;
}

double CentredList::at(std::size_t i) const { return scaled(values_[i], scale_); }

double CentredList::sum() const {
  return weightedSum(data_, [&](std::size_t i) { return at(i); }) / scale_;
}

double productSum(const CentredList& u, const CentredList& v) {
  return weightedSum(u.data_, [&](std::size_t i) { return u.at(i) * v.at(i); }) / u.scale_ /
         v.scale_;
}

double CentredList::squares() const {
  const double sum = centredProducts(*this, *this);
  // A negative total becomes 0, while NaN passes through because the comparison is false.
  return sum < 0 ? 0.0 : sum;
}

double centredProducts(const CentredList& u, const CentredList& v) {
  CompensatedSum products;
  CompensatedSum deviationsU;
  CompensatedSum deviationsV;
  u.data_.forEach([&](std::size_t i, double w) {
    const double du = u.at(i) - u.scaledMean_;
    const double dv = v.at(i) - v.scaledMean_;
    products.add(w * du * dv);
    deviationsU.add(w * du);
    deviationsV.add(w * dv);
  });
  // With exact means the deviations would sum to zero; subtracting the product of their actual
  // sums over n removes the error left by rounded means.
  const double scaledSum = products.value() - deviationsU.value() * deviationsV.value() / u.n_;
  return scaledSum / u.scale_ / v.scale_;
}

}  // namespace numeryx::stats_detail

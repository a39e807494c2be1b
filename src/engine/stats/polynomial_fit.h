#pragma once

#include <vector>

#include "engine/stats/weighted_data.h"

namespace numeryx::stats_detail {

// A weighted least-squares polynomial. It is solved in the variable t = (x − centre)·2^−scale,
// which keeps the problem well conditioned for data far from 0 (years, say), and converted to
// ordinary coefficients afterwards.
class PolynomialFit {
 public:
  // Throws "Lineares System nicht eindeutig loesbar" when the data has no unique fit: fewer
  // distinct x than coefficients, or x so close together that doubles cannot tell the fit.
  PolynomialFit(const WeightedData& pairs, int degree);

  // a, b, c, … of a·x^degree + b·x^(degree−1) + …
  const std::vector<double>& coefficients() const { return coefficients_; }
  // The fitted value, computed from the well-conditioned form.
  double valueAt(double x) const;

 private:
  double centre_ = 0;
  int scale_ = 0;
  std::vector<double> centredCoefficients_;  // lowest power of t first
  std::vector<double> coefficients_;
};

}  // namespace numeryx::stats_detail

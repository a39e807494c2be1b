#include "engine/stats/polynomial_fit.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/calc_error.h"
#include "engine/stats/centred_list.h"
#include "engine/stats/stable_sums.h"
#include "engine/stats/weighted_data.h"

namespace numeryx::stats_detail {

namespace {

// A diagonal element of R this small against its column means the columns are dependent in
// double precision; the solution would have no correct digit.
constexpr double kRankTolerance = 1e-13;

[[noreturn]] void throwSingular() { throw StatComputeError(MessageId::singularSystem); }

// Whether the x of nonzero weight take at least `wanted` different values (NaN counts as one).
bool hasDistinctX(const WeightedData& pairs, std::size_t wanted) {
  std::vector<double> seen;
  const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  for (std::size_t i = 0; i < pairs.size() && seen.size() < wanted; ++i) {
    const double x = pairs.xs()[i];
    if (pairs.weight(i) == 0) continue;
    if (std::ranges::none_of(seen, [&](double s) { return same(s, x); })) seen.push_back(x);
  }
  return seen.size() >= wanted;
}

double columnNorm(std::span<const double> column, std::size_t from) {
  double largest = 0;
  for (std::size_t i = from; i < column.size(); ++i) {
    largest = std::max(largest, std::fabs(column[i]));
  }
  if (!(largest > 0)) return largest;
  double sum = 0;
  for (std::size_t i = from; i < column.size(); ++i) {
    const double scaled = column[i] / largest;
    sum += scaled * scaled;
  }
  return largest * std::sqrt(sum);
}

// Least squares min ‖A·g − b‖ by Householder reflections. The matrix holds the columns of A and
// then b, each of `rows` elements.
std::vector<double> solveByQr(std::vector<double> matrix, std::size_t rows, std::size_t unknowns) {
  const auto column = [&](std::size_t k) { return std::span(matrix).subspan(k * rows, rows); };
  std::vector<double> diagonal(unknowns);
  for (std::size_t j = 0; j < unknowns; ++j) {
    const std::span<double> v = column(j);
    // What is left of the column outside the span of the earlier ones.
    const double norm = columnNorm(v, j);
    if (norm <= kRankTolerance * columnNorm(v, 0)) throwSingular();
    const double alpha = v[j] > 0 ? -norm : norm;
    v[j] -= alpha;
    double vv = 0;
    for (std::size_t i = j; i < rows; ++i) vv += v[i] * v[i];
    for (std::size_t k = j + 1; k <= unknowns; ++k) {
      const std::span<double> c = column(k);
      double dot = 0;
      for (std::size_t i = j; i < rows; ++i) dot += v[i] * c[i];
      const double factor = 2 * dot / vv;
      for (std::size_t i = j; i < rows; ++i) c[i] -= factor * v[i];
    }
    diagonal[j] = alpha;
  }
  std::vector<double> solution(unknowns);
  for (std::size_t j = unknowns; j-- > 0;) {
    double sum = column(unknowns)[j];
    for (std::size_t k = j + 1; k < unknowns; ++k) sum -= column(k)[j] * solution[k];
    solution[j] = sum / diagonal[j];
  }
  return solution;
}

}  // namespace

PolynomialFit::PolynomialFit(const WeightedData& pairs, int degree) {
  const auto terms = static_cast<std::size_t>(degree) + 1;
  if (!hasDistinctX(pairs, terms)) throwSingular();
  centre_ = CentredList(pairs, pairs.xs(), totalWeight(pairs)).mean();
  double spread = 0;
  std::size_t rows = 0;
  pairs.forEach([&](std::size_t i, double) {
    spread = std::max(spread, std::fabs(pairs.xs()[i] - centre_));
    ++rows;
  });
  if (std::isfinite(spread)) std::frexp(spread, &scale_);

  // Each row is multiplied by √w, which weighs its squared residual by w.
  std::vector<double> matrix((terms + 1) * rows);
  std::size_t row = 0;
  pairs.forEach([&](std::size_t i, double w) {
    const double root = std::sqrt(w);
    const double t = std::ldexp(pairs.xs()[i] - centre_, -scale_);
    double power = root;
    for (std::size_t k = 0; k < terms; ++k) {
      matrix[k * rows + row] = power;
      power *= t;
    }
    matrix[terms * rows + row] = root * pairs.ys()[i];
    ++row;
  });
  centredCoefficients_ = solveByQr(std::move(matrix), rows, terms);

  // Expand Σ g_k·2^(−scale·k)·(x − centre)^k into powers of x: Horner's rule on polynomials.
  std::vector<double> lowestFirst(terms, 0.0);
  for (std::size_t k = terms; k-- > 0;) {
    for (std::size_t i = terms - 1; i > 0; --i) {
      lowestFirst[i] = lowestFirst[i - 1] - centre_ * lowestFirst[i];
    }
    lowestFirst[0] = std::ldexp(centredCoefficients_[k], -scale_ * static_cast<int>(k)) -
                     centre_ * lowestFirst[0];
  }
  coefficients_.assign(lowestFirst.rbegin(), lowestFirst.rend());
}

double PolynomialFit::valueAt(double x) const {
  const double t = std::ldexp(x - centre_, -scale_);
  double value = 0;
  for (auto it = centredCoefficients_.rbegin(); it != centredCoefficients_.rend(); ++it) {
    value = value * t + *it;
  }
  return value;
}

}  // namespace numeryx::stats_detail

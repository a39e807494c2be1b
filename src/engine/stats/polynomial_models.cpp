/*
 * Quadratic and cubic regression run through one routine driven by a small description of the
 * model. It checks the number of pairs, has PolynomialFit solve for the coefficients, and stores
 * them under letter keys together with n and r2; unlike the line models, it sets no r.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_error.h"
#include "engine/stats/goodness_of_fit.h"
#include "engine/stats/polynomial_fit.h"
#include "engine/stats/regression.h"
#include "engine/stats/stable_sums.h"

namespace numeryx {

namespace {

const std::vector<StatVarEntry> kQuadraticEntries = {
    {u"a", u"a"}, {u"b", u"b"}, {u"c", u"c"}, {u"R\u00B2", u"r2"}};
const std::vector<StatVarEntry> kCubicEntries = {
    {u"a", u"a"}, {u"b", u"b"}, {u"c", u"c"}, {u"d", u"d"}, {u"R\u00B2", u"r2"}};

// In the order of PolynomialFit::coefficients(), highest power first. A degree above 3 would index
// past the end, so a new model needs more keys here.
constexpr std::u16string_view kCoefficientKeys[] = {u"a", u"b", u"c", u"d"};

struct PolynomialModel {
  int degree;
  MessageId tooFewMessage;
  std::u16string_view title;
  std::u16string_view kind;
  double regressionType;
  // A reference, so the vector must outlive the model; the ones used here live at namespace scope.
  const std::vector<StatVarEntry>& entries;
};

StatComputation fitPolynomialModel(const PolynomialModel& model, std::span<const double> xs,
                                   std::span<const double> ys, std::span<const double> freqs) {
  // Counted in pairs, not weights: frequencies cannot stand in for missing points.
  if (std::min(xs.size(), ys.size()) < static_cast<std::size_t>(model.degree) + 1) {
    // Empty lists end here too. Enough pairs with too few distinct x, such as x = 1, 1, 2 for a
    // quadratic, pass this test and make the PolynomialFit constructor throw instead.
    throw StatComputeError(model.tooFewMessage);
  }
  const auto pairs = stats_detail::WeightedData::pairs(xs, ys, freqs);
  const stats_detail::PolynomialFit fit(pairs, model.degree);

  StatComputation result;
  result.values.set(u"n", stats_detail::totalWeight(pairs));
  for (std::size_t k = 0; k < fit.coefficients().size(); ++k) {
    result.values.set(kCoefficientKeys[k], fit.coefficients()[k]);
  }
  // Predictions go through valueAt because the expanded coefficients can lose digits by
  // cancellation when x lies far from 0.
  result.values.set(u"r2", stats_detail::coefficientOfDetermination(
                               pairs, [&](double x) { return fit.valueAt(x); }));
  result.values.set(u"_regtype", model.regressionType);
  result.entries = model.entries;
  result.title = model.title;
  result.kind = model.kind;
  return result;
}

}  // namespace

StatComputation quadraticReg(std::span<const double> xs, std::span<const double> ys,
                             std::span<const double> freqs) {
  return fitPolynomialModel(
      {2, MessageId::quadraticTooFewPoints, u"QuadraticReg", u"quadreg", 2.0, kQuadraticEntries},
      xs, ys, freqs);
}

StatComputation cubicReg(std::span<const double> xs, std::span<const double> ys,
                         std::span<const double> freqs) {
  return fitPolynomialModel(
      {3, MessageId::cubicTooFewPoints, u"CubicReg", u"cubreg", 3.0, kCubicEntries}, xs, ys, freqs);
}

}  // namespace numeryx

/*
 * Data is moved to logarithms where the model needs it, a weighted straight line is fitted there,
 * and the line's intercept and slope are turned back into the a and b of the curve. The curve is
 * then judged against the original pairs, so r2 measures errors in y itself, not in ln y. linReg
 * stands apart: it takes its values from compute2Var and replaces only the entries, title and
 * kind. Sign tests must run before the logarithms; empty lists pass them and are rejected later,
 * in fitLineToLists.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_error.h"
#include "engine/stats/descriptive.h"
#include "engine/stats/goodness_of_fit.h"
#include "engine/stats/linear_fit.h"
#include "engine/stats/regression.h"

// The models that are straight lines after taking logarithms of x, y or both.

namespace numeryx {

namespace {

using stats_detail::CheckedLinearFit;

const std::vector<StatVarEntry> kLineEntries = {
    {u"a", u"a"}, {u"b", u"b"}, {u"r\u00B2", u"r2"}, {u"r", u"r"}};

// An empty regressionType leaves "_regtype" out of the result, as expRegE needs.
struct ModelName {
  std::u16string_view title;
  std::u16string_view kind;
  std::optional<double> regressionType;
};

// Looks at the whole list, including elements beyond the shorter list or with weight 0. NaN passes
// because NaN <= 0 is false, and so does an empty list.
void requirePositive(std::span<const double> values, MessageId message) {
  if (std::ranges::any_of(values, [](double v) { return v <= 0; })) {
    throw StatComputeError(message);
  }
}

std::vector<double> logarithms(std::span<const double> values) {
  std::vector<double> result(values.size());
  std::ranges::transform(values, result.begin(), [](double v) { return std::log(v); });
  return result;
}

// R² of a model over the untransformed pairs, and the r that goes with it, signed like the
// slope of the straight line behind the model.
template <typename Model>
StatComputation transformedResult(const ModelName& name, std::span<const double> xs,
                                  std::span<const double> ys, std::span<const double> freqs,
                                  const CheckedLinearFit& fit, double a, double b,
                                  Model&& predict) {
  // The pairs are built again from the original lists because fit.pairs holds the logarithms. The
  // line is the best one for the transformed data only, so r2 can be negative here, which makes r
  // 0.
  const double r2 = stats_detail::coefficientOfDetermination(
      stats_detail::WeightedData::pairs(xs, ys, freqs), predict);
  double r = stats_detail::correlationFromDetermination(r2);
  // The sign comes from the slope and not from b, since b = e^slope is positive even for a falling
  // curve. Skipping r = 0 avoids a result of -0.
  if (r != 0 && !(fit.line.slope >= 0)) r = -r;

  StatComputation result;
  result.values.set(u"n", fit.line.n);
  result.values.set(u"a", a);
  result.values.set(u"b", b);
  result.values.set(u"r2", r2);
  result.values.set(u"r", r);
  if (name.regressionType) result.values.set(u"_regtype", *name.regressionType);
  result.entries = kLineEntries;
  result.title = name.title;
  result.kind = name.kind;
  return result;
}

// y = a·e^(slope·x) after fitting ln y = ln a + slope·x; b is e^slope or the slope itself.
StatComputation exponentialModel(const ModelName& name, MessageId positiveYMessage, bool baseAsB,
                                 std::span<const double> xs, std::span<const double> ys,
                                 std::span<const double> freqs) {
  requirePositive(ys, positiveYMessage);
  const std::vector<double> logY = logarithms(ys);
  const CheckedLinearFit fit = stats_detail::fitLineToLists(xs, logY, freqs);
  const double a = std::exp(fit.line.intercept);
  const double slope = fit.line.slope;
  // The prediction uses the slope even when b is e^slope: with slope 800 that b overflows to
  // infinity, while e^(800·0.5) is still finite.
  return transformedResult(name, xs, ys, freqs, fit, a, baseAsB ? std::exp(slope) : slope,
                           [&](double x) { return a * std::exp(slope * x); });
}

}  // namespace

StatComputation linReg(std::span<const double> xs, std::span<const double> ys,
                       std::span<const double> freqs) {
  StatComputation result = compute2Var(xs, ys, freqs);
  result.entries = kLineEntries;
  result.title = u"LinReg ax+b";
  result.kind = u"linreg";
  return result;
}

StatComputation lnReg(std::span<const double> xs, std::span<const double> ys,
                      std::span<const double> freqs) {
  requirePositive(xs, MessageId::lnRegNeedsPositiveX);
  const std::vector<double> logX = logarithms(xs);
  const CheckedLinearFit fit = stats_detail::fitLineToLists(logX, ys, freqs);
  // ln 1 = 0, so the intercept is the fitted value at x = 1 and needs no conversion.
  const double a = fit.line.intercept;
  const double b = fit.line.slope;
  return transformedResult({u"LnReg a+b\u00B7ln(x)", u"lnreg", 4.0}, xs, ys, freqs, fit, a, b,
                           [&](double x) { return a + std::log(x) * b; });
}

StatComputation pwrReg(std::span<const double> xs, std::span<const double> ys,
                       std::span<const double> freqs) {
  requirePositive(xs, MessageId::pwrRegNeedsPositive);
  requirePositive(ys, MessageId::pwrRegNeedsPositive);
  const std::vector<double> logX = logarithms(xs);
  const std::vector<double> logY = logarithms(ys);
  const CheckedLinearFit fit = stats_detail::fitLineToLists(logX, logY, freqs);
  // The points (1, 3) and (2, 12) give slope ln 4 / ln 2 = 2 and intercept ln 3, hence a = 3 and b
  // = 2.
  const double a = std::exp(fit.line.intercept);
  const double b = fit.line.slope;
  return transformedResult({u"PwrReg ax^b", u"pwrreg", 5.0}, xs, ys, freqs, fit, a, b,
                           [&](double x) { return a * std::pow(x, b); });
}

StatComputation expReg(std::span<const double> xs, std::span<const double> ys,
                       std::span<const double> freqs) {
  return exponentialModel({u"ExpReg ab^x", u"expreg", 6.0}, MessageId::expRegNeedsPositiveY, true,
                          xs, ys, freqs);
}

StatComputation expRegE(std::span<const double> xs, std::span<const double> ys,
                        std::span<const double> freqs) {
  // For the points (0, 2) and (1, 6) this gives a = 2 and b = ln 3, about 1.0986, where expReg
  // reports b = 3 for the same curve.
  return exponentialModel({u"expReg ae^(bx)", u"exprege", std::nullopt},
                          MessageId::expERegNeedsPositiveY, false, xs, ys, freqs);
}

}  // namespace numeryx

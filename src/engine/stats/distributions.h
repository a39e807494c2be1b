#pragma once

#include <cstdint>

namespace numeryx {

// Normal, binomial and Poisson distributions. Invalid parameters throw
// StatComputeError with the message the calculator shows; nothing else is thrown. Integer
// parameters arrive already rounded by the caller.
//
// Every result agrees with an arbitrary-precision computation to at least 12 significant digits
// (in practice to about 2e-16) wherever the true value is above 1e-300, and every call returns in
// microseconds, whatever n and k are (up to the int64 range). A NaN parameter that passes the
// checks gives NaN; an infinite one gives the limiting value where there is one (NaN where the
// limit is indeterminate, as for infinite bounds and mean of the same sign).

// Density at x. Throws "sigma > 0 erforderlich" when sigma <= 0.
double normalPdf(double x, double mu, double sigma);
// Probability of [lower, upper]; swapped bounds give the negated probability. Throws
// "sigma > 0 erforderlich" when sigma <= 0. normalCdf(-1e99, 0, 0, 1) is exactly 0.5.
double normalCdf(double lower, double upper, double mu, double sigma);
// The p-quantile of the standard normal distribution. Throws "invNorm: p in (0,1)" unless
// 0 < p < 1.
double standardInvNorm(double p);

// P(X = k) for X ~ B(n, p): throws "n >= 0 erforderlich" when n < 0, then
// "p in [0,1] erforderlich" when p is outside [0, 1]; 0 for k < 0 or k > n.
double binomPdf(std::int64_t n, std::int64_t k, double p);
// P(X <= k): 0 for k < 0 and 1 for k >= n before any check, otherwise the checks of binomPdf.
double binomCdf(std::int64_t n, std::int64_t k, double p);
// P(a <= X <= b): the checks of binomPdf, then "a, b ganzzahlig erforderlich" unless both bounds
// are whole, then "a <= b erforderlich" when a > b. Bounds outside 0..n are cut to it.
double binomRange(std::int64_t n, double a, double b, double p);
// The smallest k in 0..n with P(X <= k) >= alpha (0 for alpha = 0, n for alpha = 1 when p > 0):
// the checks of binomPdf, then "invBinom: alpha in [0,1]" unless 0 <= alpha <= 1.
double invBinom(double alpha, std::int64_t n, double p);

// P(X = k) for X ~ Poisson(mu): throws "mu >= 0 erforderlich" when mu < 0; 0 for k < 0.
double poissonPdf(std::int64_t k, double mu);
// P(X <= k): 0 for k < 0 without a check of mu, otherwise the check of poissonPdf.
double poissonCdf(std::int64_t k, double mu);
// P(a <= X <= b): the check of poissonPdf, then the checks of the bounds of binomRange.
double poissonRange(double mu, double a, double b);

}  // namespace numeryx

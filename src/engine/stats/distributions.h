#pragma once

#include <cstdint>

namespace numeryx {

// Normal, binomial and Poisson distributions. Invalid parameters throw StatComputeError with
// the message the calculator shows. Integer parameters arrive already rounded by the caller.

double normalPdf(double x, double mu, double sigma);
// Probability of [lower, upper]; swapped bounds give the negated probability.
double normalCdf(double lower, double upper, double mu, double sigma);
// The p-quantile of the standard normal distribution, p in (0, 1).
double standardInvNorm(double p);

// P(X = k) and P(X <= k) for X ~ B(n, p).
double binomPdf(std::int64_t n, std::int64_t k, double p);
double binomCdf(std::int64_t n, std::int64_t k, double p);

// P(X = k) and P(X <= k) for X ~ Poisson(mu).
double poissonPdf(std::int64_t k, double mu);
double poissonCdf(std::int64_t k, double mu);

}  // namespace numeryx

#include "engine/stats/distributions.h"

#include <algorithm>
#include <array>
#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>

#include "engine/calc_error.h"

// Accuracy: every value is computed in x87 long double (64-bit significand) and rounded to double
// once (only the small correction series of the expansions below run in double), so the results
// agree with an arbitrary-precision computation to about 2e-16 (the tests ask for 1e-12). Tails
// come from erfc, never from 1 - erf.
//
// Boost.Math serves erf, erfc, the inverse of erfc, and the binomial and Poisson probabilities
// while their shape parameters are moderate. When both shape parameters of the binomial (k + 1
// and n - k), or the one of the Poisson (k + 1), reach kLargeShape, Boost 1.74 is neither fast nor
// right (ibetac(5e17 + 1, 5e17, 0.5) takes 130 ms and returns 0.4968 for 0.5000000004), so this
// file uses two classic large-parameter methods there:
//  - probabilities: the saddle-point form of Loader (2000), exp(-stirling errors - deviances),
//    with the deviance k ln(k / M) + M - k evaluated from an exactly computed offset k - M;
//  - cumulative probabilities: Temme's uniform asymptotic expansion of the incomplete beta and
//    gamma functions (DLMF 8.12.3, 8.18.9), whose coefficients are derived here at run time from
//    the Taylor series of the saddle-point map.
// Both cost a few microseconds whatever n is.

namespace numeryx {
namespace {

static_assert(std::numeric_limits<long double>::digits >= 64,
              "the distributions need an extended long double (x87) for exact integer shapes");

using Wide = long double;

constexpr Wide kPi = 3.14159265358979323846264338327950288L;
constexpr Wide kInvSqrt2 = 0.707106781186547524400844362104849039L;
constexpr Wide kSqrt2 = 1.41421356237309504880168872420969808L;
constexpr Wide kInvSqrt2Pi = 0.398942280401432677939946059934381868L;

// Shape parameters from which the large-parameter methods take over from Boost.
constexpr Wide kLargeShape = 1e4L;
// Beyond this exponent a tail is below 1e-340: the result is 0 or 1 in double.
constexpr Wide kNegligibleExponent = 800;

// Boost reports every problem by its return value (NaN, infinity, best estimate): it never
// throws and never aborts. The calculator's own checks come first and decide the messages.
namespace policies = boost::math::policies;
using Quiet = policies::policy<policies::domain_error<policies::ignore_error>,
                               policies::pole_error<policies::ignore_error>,
                               policies::overflow_error<policies::ignore_error>,
                               policies::underflow_error<policies::ignore_error>,
                               policies::denorm_error<policies::ignore_error>,
                               policies::evaluation_error<policies::ignore_error>,
                               policies::rounding_error<policies::ignore_error>,
                               policies::indeterminate_result_error<policies::ignore_error>>;

[[noreturn]] void fail(MessageId message) { throw StatComputeError(message); }

double notANumber() { return std::numeric_limits<double>::quiet_NaN(); }

Wide erfcWide(Wide x) { return boost::math::erfc(x, Quiet()); }

// ---- Normal distribution ----------------------------------------------------------------------

Wide standardDensity(Wide z) { return std::exp(-0.5L * z * z) * kInvSqrt2Pi; }

// Ten-point Gauss-Legendre rule (nodes and weights of the positive half).
constexpr std::array<Wide, 5> kLegendreNodes = {
    0.148874338981631210884826L, 0.433395394129247190799266L, 0.679409568299024406234327L,
    0.865063366688984510732097L, 0.973906528517171720077964L};
constexpr std::array<Wide, 5> kLegendreWeights = {
    0.295524224714752870173893L, 0.269266719309996355091227L, 0.219086362515982043995535L,
    0.149451349150580593145776L, 0.0666713443086881375935688L};

// P(a <= Z <= b) for 0 <= a < b, b - a = width (passed separately: it is computed from the
// bounds themselves, more exactly than the difference of the standardised bounds). The
// difference of the two upper tails, which are the small ones on this side, loses at most one
// bit. Where the tails would nearly cancel (a narrow interval) the density is integrated instead:
// there width * max(1, a) <= 1, so the integrand varies by at most a factor e^1.5 and ten
// Gauss-Legendre points are exact to far below double precision.
Wide upperSideMass(Wide a, Wide b, Wide width) {
  if (width * std::max<Wide>(1, a) > 1) {
    return 0.5L * (erfcWide(a * kInvSqrt2) - erfcWide(b * kInvSqrt2));
  }
  const Wide halfWidth = 0.5L * width;
  const Wide middle = a + halfWidth;
  Wide sum = 0;
  for (std::size_t i = 0; i < kLegendreNodes.size(); ++i) {
    const Wide offset = halfWidth * kLegendreNodes[i];
    sum +=
        kLegendreWeights[i] * (standardDensity(middle - offset) + standardDensity(middle + offset));
  }
  return sum * halfWidth;
}

void checkSigma(double sigma) {
  if (sigma <= 0) fail(MessageId::sigmaNotPositive);
}

// ---- Saddle-point probabilities (large shapes) --------------------------------------------------

// ln(x!) - ((x + 1/2) ln x - x + ln sqrt(2 pi)) for x >= kLargeShape (Stirling series).
Wide stirlingError(Wide x) {
  const Wide inverse = 1 / x;
  const Wide inverseSquare = inverse * inverse;
  return inverse * (1.0L / 12 - inverseSquare * (1.0L / 360 - inverseSquare / 1260));
}

// The deviance x ln(x / M) + M - x >= 0 for x > 0 and M = x - offset > 0. The offset is passed
// exactly, since for large x it cannot be recovered from M.
Wide deviance(Wide x, Wide offset) {
  const Wide ratio = offset / (2 * x - offset);  // (x - M) / (x + M)
  if (std::fabs(ratio) < 0.1L) {
    // x ln(x/M) = 2x atanh(ratio); the series keeps the result's relative accuracy.
    const Wide ratioSquare = ratio * ratio;
    Wide power = 2 * x * ratio;
    Wide sum = offset * ratio;
    for (int j = 1; j < 100; ++j) {
      power *= ratioSquare;
      const Wide term = power / (2 * j + 1);
      const Wide next = sum + term;
      if (next == sum) break;
      sum = next;
    }
    return sum;
  }
  const Wide mean = x - offset;
  const Wide logRatio = offset / mean > -0.5L ? std::log1p(offset / mean) : std::log(x / mean);
  return x * logRatio - offset;
}

// count - trials * p, correct to long double precision even where the two nearly cancel
// (trials up to 2^63, p a double: the product needs 117 bits).
Wide offsetFromMean(Wide count, Wide trials, double p) {
  const double trialsHigh = static_cast<double>(trials);
  const Wide trialsLow = trials - trialsHigh;  // an integer of at most 11 bits: exact
  const double product = trialsHigh * p;
  const double productError = std::fma(trialsHigh, p, -product);  // exact remainder
  return ((count - product) - trialsLow * p) - productError;
}

// P(X = k) for X ~ B(n, p) with k, n - k >= kLargeShape and 0 < p < 1.
Wide saddlePointBinomial(Wide n, Wide k, double p) {
  const Wide rest = n - k;
  const Wide offset = offsetFromMean(k, n, p);
  const Wide exponent = stirlingError(n) - stirlingError(k) - stirlingError(rest) -
                        deviance(k, offset) - deviance(rest, -offset);
  return std::exp(exponent) * std::sqrt(n / (2 * kPi * k * rest));
}

// P(X = k) for X ~ Poisson(mu) with k >= kLargeShape and mu > 0 finite.
Wide saddlePointPoisson(Wide k, double mu) {
  return std::exp(-stirlingError(k) - deviance(k, k - mu)) / std::sqrt(2 * kPi * k);
}

// ---- Temme's uniform expansion (large shapes) ---------------------------------------------------
//
// Both incomplete functions are brought to the form
//   F(eta) = integral over (-inf, eta] of exp(-r xi^2 / 2) psi(xi) dxi, normalised to F(inf) = 1,
// where xi is the saddle-point variable: xi^2 / 2 = sum over m >= 2 of phi_m u^m, u the
// integration variable shifted to the saddle point and scaled so that phi_2 = 1/2, and
// psi(xi) = xi / u(xi). Repeated integration by parts (f_0 = psi, g_j = (f_j - f_j(0)) / xi,
// f_{j+1} = g_j') gives
//   F(eta) = erfc(-eta sqrt(r/2)) / 2
//            - exp(-r eta^2/2) / sqrt(2 pi r) * sum g_j(eta) r^-j / sum f_j(0) r^-j.
// The scaling keeps the radius of convergence of psi at about 2.3 or more, while |eta| stays
// below sqrt(2 * kNegligibleExponent / kLargeShape) = 0.4, and r >= kLargeShape; 24 Taylor terms
// and five orders are then exact to double precision (20 terms already give the same doubles).

constexpr int kSeriesLength = 24;
constexpr int kExpansionOrders = 5;
using Series = std::array<double, kSeriesLength>;

// psi's Taylor coefficients from (xi / u)^2 = sum of square[j] u^j (square[0] = 1), by the
// Lagrange-Buermann formula: with h(u) = xi / u, [xi^n] h(u(xi)) = [u^(n-1)] h'(u) h(u)^-n / n.
Series saddleDensity(const Series& square) {
  Series root{};  // h = sqrt(square)
  root[0] = 1;
  for (int j = 1; j < kSeriesLength; ++j) {
    double sum = square[j];
    for (int i = 1; i < j; ++i) sum -= root[i] * root[j - i];
    root[j] = sum / 2;
  }
  Series inverse{};  // 1 / h
  inverse[0] = 1;
  for (int j = 1; j < kSeriesLength; ++j) {
    double sum = 0;
    for (int i = 1; i <= j; ++i) sum -= root[i] * inverse[j - i];
    inverse[j] = sum;
  }
  Series psi{};
  psi[0] = 1;
  Series power = inverse;  // h^-n
  for (int n = 1; n < kSeriesLength; ++n) {
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += (i + 1) * root[i + 1] * power[n - 1 - i];
    psi[n] = sum / n;
    for (int j = kSeriesLength - 1; j >= 0; --j) {  // power *= inverse, in place
      double product = 0;
      for (int i = 0; i <= j; ++i) product += power[i] * inverse[j - i];
      power[j] = product;
    }
  }
  return psi;
}

// F(eta) as above, or 1 - F(eta) for the upper tail; `exponent` is r eta^2 / 2 and `sign` the
// sign of eta.
Wide uniformExpansion(Series f, Wide r, int sign, Wide exponent, bool upper) {
  const Wide root = std::sqrt(exponent);
  const Wide mainTerm = 0.5L * erfcWide((upper ? sign : -sign) * root);
  if (exponent > kNegligibleExponent) return mainTerm;  // 0 or 1 to double precision
  const double eta = static_cast<double>(sign * std::sqrt(2 * exponent / r));
  const double inverseR = static_cast<double>(1 / r);
  double numerator = 0;
  double denominator = 0;
  double scale = 1;
  int length = kSeriesLength;
  for (int order = 0; order < kExpansionOrders; ++order) {
    denominator += f[0] * scale;
    double g = 0;  // g(eta) = sum of f[j + 1] eta^j
    for (int j = length - 1; j >= 1; --j) g = g * eta + f[j];
    numerator += g * scale;
    for (int j = 0; j + 2 < length; ++j) f[j] = (j + 1) * f[j + 2];
    length -= 2;
    scale *= inverseR;
  }
  const Wide correction =
      std::exp(-exponent) / std::sqrt(2 * kPi * r) * Wide(numerator) / Wide(denominator);
  return upper ? mainTerm + correction : mainTerm - correction;
}

// P(X <= k), or P(X > k) for the upper tail, for X ~ B(n, p) with k + 1, n - k >= kLargeShape and
// 0 < p < 1, as I_{1-p}(alpha, beta) with alpha = n - k, beta = k + 1 (DLMF 8.17.5).
Wide temmeBinomialTail(Wide n, Wide k, double p, bool upper) {
  const Wide alpha = n - k;
  const Wide beta = k + 1;
  const Wide r = n + 1;
  const Wide offset = offsetFromMean(beta, r, p);  // (k + 1) - (n + 1) p
  const Wide exponent = deviance(beta, offset) + deviance(alpha, -offset);
  const int sign = offset > 0 ? 1 : (offset < 0 ? -1 : 0);
  // Saddle point x0 = alpha / r; t - x0 = sqrt(x0 (1 - x0)) rho u, where rho^2 = q is the
  // smaller of alpha / beta and beta / alpha; with c the larger of alpha / r and beta / r,
  // phi_m = (c / m) ((-1)^m + q^(m-1)) when beta >= alpha, else (c / m) ((-1)^m q^(m-1) + 1).
  // The effective large parameter is r q.
  const bool betaLarger = beta >= alpha;
  const double ratio = static_cast<double>(betaLarger ? alpha / beta : beta / alpha);
  const double larger = static_cast<double>((betaLarger ? beta : alpha) / r);
  Series square{};
  square[0] = 1;
  double power = ratio;  // ratio^(m-1), m = j + 2
  for (int j = 1; j < kSeriesLength; ++j) {
    power *= ratio;
    const int m = j + 2;
    const double alternating = (m % 2 == 0 ? 1.0 : -1.0);
    square[j] = 2 * larger / m * (betaLarger ? alternating + power : alternating * power + 1);
  }
  const Wide rEffective = r * ratio;
  return uniformExpansion(saddleDensity(square), rEffective, sign, exponent, upper);
}

// P(X <= k) = Q(k + 1, mu), or P(X > k) for the upper tail, for X ~ Poisson(mu) with
// k + 1 >= kLargeShape, mu > 0 finite. With s = 1 - t / (k + 1): xi^2 / 2 = -s - ln(1 - s),
// phi_m = 1 / m.
Wide temmePoissonTail(Wide k, double mu, bool upper) {
  static const Series psi = [] {
    Series square{};
    for (int j = 0; j < kSeriesLength; ++j) square[j] = 2.0 / (j + 2);
    return saddleDensity(square);
  }();
  const Wide a = k + 1;
  const Wide offset = a - mu;
  const int sign = offset > 0 ? 1 : (offset < 0 ? -1 : 0);
  return uniformExpansion(psi, a, sign, deviance(a, offset), upper);
}

// ---- Tails and ranges ---------------------------------------------------------------------------

// P(X <= k), or P(X > k) for the upper tail, for X ~ B(n, p) with 0 <= k < n and 0 < p < 1.
Wide binomialTail(Wide n, Wide k, double p, bool upper) {
  if (std::min(k + 1, n - k) >= kLargeShape) return temmeBinomialTail(n, k, p, upper);
  return upper ? boost::math::ibeta(k + 1, n - k, Wide(p), Quiet())
               : boost::math::ibetac(k + 1, n - k, Wide(p), Quiet());
}

// P(X <= k), or P(X > k) for the upper tail, for X ~ Poisson(mu) with k >= 0 and 0 < mu < inf.
Wide poissonTail(Wide k, double mu, bool upper) {
  if (k + 1 >= kLargeShape) return temmePoissonTail(k, mu, upper);
  return upper ? boost::math::gamma_p(k + 1, Wide(mu), Quiet())
               : boost::math::gamma_q(k + 1, Wide(mu), Quiet());
}

void checkBounds(double a, double b) {
  if (std::trunc(a) != a || std::trunc(b) != b) fail(MessageId::boundsNotWhole);
  if (a > b) fail(MessageId::boundsReversed);
}

// P(low <= X <= high) for whole bounds with 0 <= low <= high <= last (the last value of the
// support, infinite for Poisson), from the two tails of one side: the side whose subtracted tail
// stays below one half, so that the difference keeps its digits (in long double, rounded once).
template <typename Tail>
double rangeMass(Wide low, Wide high, Wide last, Tail tail) {
  if (low == 0) return high >= last ? 1.0 : static_cast<double>(tail(high, false));
  if (high >= last) return static_cast<double>(tail(low - 1, true));
  const Wide below = tail(low - 1, false);
  if (below <= 0.5L) return static_cast<double>(tail(high, false) - below);
  return static_cast<double>(tail(low - 1, true) - tail(high, true));
}

}  // namespace

// ---- Normal distribution ----------------------------------------------------------------------

double normalPdf(double x, double mu, double sigma) {
  checkSigma(sigma);
  const Wide z = (Wide(x) - mu) / sigma;
  return static_cast<double>(standardDensity(z) / sigma);
}

double normalCdf(double lower, double upper, double mu, double sigma) {
  checkSigma(sigma);
  Wide from = (Wide(lower) - mu) / sigma;
  Wide to = (Wide(upper) - mu) / sigma;
  if (std::isnan(from) || std::isnan(to)) return notANumber();
  if (from == to) return 0;  // also when both are the same infinity
  const bool swapped = from > to;
  const Wide width = (swapped ? Wide(lower) - upper : Wide(upper) - lower) / sigma;
  if (swapped) std::swap(from, to);
  Wide mass;
  if (from >= 0) {
    mass = upperSideMass(from, to, width);
  } else if (to <= 0) {
    mass = upperSideMass(-to, -from, width);
  } else {
    // The interval holds the mean: two positive halves, nothing cancels.
    mass = 0.5L * (boost::math::erf(to * kInvSqrt2, Quiet()) +
                   boost::math::erf(-from * kInvSqrt2, Quiet()));
  }
  return swapped ? 0.0 - static_cast<double>(mass) : static_cast<double>(mass);
}

double standardInvNorm(double p) {
  if (p <= 0 || p >= 1) fail(MessageId::invNormProbability);
  if (std::isnan(p)) return p;
  // 2p is exact, and Boost inverts erfc above 1 through 2 - 2p, also exact.
  const Wide z = -kSqrt2 * boost::math::erfc_inv(2 * Wide(p), Quiet());
  return static_cast<double>(z) + 0.0;  // + 0.0: the median is 0, not -0
}

// ---- Binomial distribution ---------------------------------------------------------------------

double binomPdf(std::int64_t n, std::int64_t k, double p) {
  if (n < 0) fail(MessageId::trialsNegative);
  if (p < 0 || p > 1) fail(MessageId::probabilityOutOfRange);
  if (k < 0 || k > n) return 0;
  if (p == 0) return k == 0 ? 1 : 0;
  if (p == 1) return k == n ? 1 : 0;
  if (std::isnan(p)) return p;
  const Wide trials = Wide(n);
  const Wide successes = Wide(k);
  if (std::min(successes, trials - successes) >= kLargeShape) {
    return static_cast<double>(saddlePointBinomial(trials, successes, p));
  }
  return static_cast<double>(
      boost::math::ibeta_derivative(successes + 1, trials - successes + 1, Wide(p), Quiet()) /
      (trials + 1));
}

double binomCdf(std::int64_t n, std::int64_t k, double p) {
  if (k < 0) return 0;
  if (k >= n) return 1;
  if (p < 0 || p > 1) fail(MessageId::probabilityOutOfRange);  // n > k >= 0: only p can be wrong
  if (std::isnan(p)) return p;
  if (p == 0) return 1;
  if (p == 1) return 0;
  const Wide trials = Wide(n);
  const Wide successes = Wide(k);
  return static_cast<double>(binomialTail(trials, successes, p, false));
}

double binomRange(std::int64_t n, double a, double b, double p) {
  if (n < 0) fail(MessageId::trialsNegative);
  if (p < 0 || p > 1) fail(MessageId::probabilityOutOfRange);
  checkBounds(a, b);
  if (std::isnan(p)) return p;
  const Wide trials = Wide(n);
  const Wide low = std::max<Wide>(a, 0);
  const Wide high = std::min<Wide>(b, trials);
  if (low > high) return 0;
  if (p == 0) return low == 0 ? 1 : 0;
  if (p == 1) return high == trials ? 1 : 0;
  return rangeMass(low, high, trials,
                   [&](Wide k, bool upper) { return binomialTail(trials, k, p, upper); });
}

// ---- Poisson distribution ----------------------------------------------------------------------

double poissonPdf(std::int64_t k, double mu) {
  if (mu < 0) fail(MessageId::meanNegative);
  if (k < 0) return 0;
  if (mu == 0) return k == 0 ? 1 : 0;
  if (std::isnan(mu)) return mu;
  if (std::isinf(mu)) return 0;
  if (Wide(k) >= kLargeShape) return static_cast<double>(saddlePointPoisson(Wide(k), mu));
  return static_cast<double>(boost::math::gamma_p_derivative(Wide(k) + 1, Wide(mu), Quiet()));
}

double poissonCdf(std::int64_t k, double mu) {
  if (k < 0) return 0;
  if (mu < 0) fail(MessageId::meanNegative);
  if (std::isnan(mu)) return mu;
  if (mu == 0) return 1;
  if (std::isinf(mu)) return 0;
  return static_cast<double>(poissonTail(Wide(k), mu, false));
}

double poissonRange(double mu, double a, double b) {
  if (mu < 0) fail(MessageId::meanNegative);
  checkBounds(a, b);
  if (std::isnan(mu)) return mu;
  const Wide low = std::max<Wide>(a, 0);
  const Wide high = b;
  if (low > high) return 0;
  if (mu == 0) return low == 0 ? 1 : 0;
  if (std::isinf(mu)) return 0;
  // Beyond the int64 range the lower tail is 1 for every mean a double holds short of it.
  constexpr Wide kUnbounded = 0x1p63L;
  return rangeMass(low, high, kUnbounded,
                   [&](Wide k, bool upper) { return poissonTail(k, mu, upper); });
}

}  // namespace numeryx

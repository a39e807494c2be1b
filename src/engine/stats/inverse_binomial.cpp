#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/calc_error.h"
#include "engine/stats/distributions.h"

// The quantile is found by summing the probabilities themselves, so that the answer at a step of
// the distribution function is the exact one (0.5 for B(1, 0.5) gives 0, not 1). The terms are
// built from the most probable value outward by the ratios of neighbours, each a fraction of that
// value's probability, in long double: nothing underflows, however large n is, and the rounding
// errors stay far below the double the comparison is made with. A lower quantile sums the lower
// tail from its far end, an upper one (alpha > 1/2) the upper tail against 1 - alpha (exact), so
// that neither compares a sum that has lost its small digits.

namespace numeryx {
namespace {

using Wide = long double;

// Probabilities below this are nothing to a double, nor are their sums beyond the window.
constexpr Wide kNegligibleMass = 1e-340L;
// Sums longer than this (n p (1 - p) above about 10^9) search the distribution function instead.
constexpr Wide kMostSummedTerms = 4e6L;

// The terms relative to the mode's probability, walked from the mode.
class ModeWalk {
 public:
  ModeWalk(Wide n, double p)
      : n_(n),
        odds_(Wide(p) / (1 - Wide(p))),
        mode_(std::min(std::floor((n + 1) * p), n)),
        modeMass_(binomPdf(static_cast<std::int64_t>(n), static_cast<std::int64_t>(mode_), p)) {}

  Wide trials() const { return n_; }
  Wide modeMass() const { return modeMass_; }
  // term(k + 1) / term(k) and term(k - 1) / term(k).
  Wide up(Wide k) const { return (n_ - k) / (k + 1) * odds_; }
  Wide down(Wide k) const { return k / ((n_ - k + 1) * odds_); }

  // The last k from the mode in the direction `step` (+1 or -1) whose probability is not
  // negligible, and its term.
  std::pair<Wide, Wide> farEnd(int step) const {
    Wide k = mode_;
    Wide term = 1;
    while (step > 0 ? k < n_ : k > 0) {
      const Wide next = term * (step > 0 ? up(k) : down(k));
      if (next * modeMass_ < kNegligibleMass) break;
      term = next;
      k += step;
    }
    return {k, term};
  }

 private:
  Wide n_;
  Wide odds_;
  Wide mode_;
  Wide modeMass_;
};

double lowerQuantileBySum(const ModeWalk& walk, double alpha) {
  auto [k, term] = walk.farEnd(-1);
  Wide sum = term * walk.modeMass();
  while (sum < alpha && k < walk.trials()) {
    term *= walk.up(k);
    k += 1;
    sum += term * walk.modeMass();
  }
  return static_cast<double>(k);
}

double upperQuantileBySum(const ModeWalk& walk, double beyond) {
  auto [k, term] = walk.farEnd(+1);
  Wide tail = 0;  // P(X > k)
  while (k > 0) {
    const Wide wider = tail + term * walk.modeMass();  // P(X > k - 1)
    if (wider > beyond) break;
    tail = wider;
    term *= walk.down(k);
    k -= 1;
  }
  return static_cast<double>(k);
}

// The same answer from the distribution function, by bisection over 0..n.
double quantileBySearch(double alpha, std::int64_t n, double p) {
  std::int64_t low = 0;
  std::int64_t high = n;  // P(X <= n) = 1 >= alpha
  const bool upper = alpha > 0.5;
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    const bool reached = upper ? binomRange(n, static_cast<double>(middle) + 1,
                                            static_cast<double>(n), p) <= 1 - alpha
                               : binomCdf(n, middle, p) >= alpha;
    if (reached) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return static_cast<double>(low);
}

}  // namespace

double invBinom(double alpha, std::int64_t n, double p) {
  if (n < 0) throw StatComputeError(MessageId::trialsNegative);
  if (p < 0 || p > 1) throw StatComputeError(MessageId::probabilityOutOfRange);
  if (alpha < 0 || alpha > 1) throw StatComputeError(MessageId::invBinomArea);
  if (std::isnan(alpha) || std::isnan(p)) return alpha + p;
  if (alpha == 0 || p == 0 || n == 0) return 0;
  if (alpha == 1 || p == 1) return static_cast<double>(n);
  const Wide trials = Wide(n);
  const Wide spread = std::sqrt(trials * p * (1 - Wide(p)));
  if (80 * spread + 200 > kMostSummedTerms) return quantileBySearch(alpha, n, p);
  const ModeWalk walk(trials, p);
  return alpha > 0.5 ? upperQuantileBySum(walk, 1 - alpha) : lowerQuantileBySum(walk, alpha);
}

}  // namespace numeryx

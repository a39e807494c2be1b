/*
 * Checks the normal, binomial and Poisson densities, their cumulative forms and the normal
 * quantile. Tables of high-precision references feed one loop each, and expectAgrees() judges each
 * result by its relative error, so tiny tail probabilities are held to the same number of digits
 * as large ones. The later tests need no table: they use exact small values, symmetry, limits, and
 * the rule that a step of the distribution function equals the probability at that point.
 * failureOf() exposes the error messages and, through calls with several bad arguments, the order
 * of the checks.
 */
#include "engine/stats/distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iomanip>
#include <limits>
#include <optional>
#include <string>

#include "engine/calc_error.h"

namespace numeryx {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// At this count k + 1 would overflow, and a conversion to double rounds it up to 2^63.
constexpr std::int64_t kMaxInt = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kBillion = 1'000'000'000;
// 10^18 still fits, since the 64-bit maximum is about 9.22 * 10^18.
constexpr std::int64_t kQuintillion = kBillion * kBillion;

// Every displayed digit must be right: agreement to 12 significant digits (an exact 0 exactly).
constexpr double kRelativeTolerance = 1e-12;

// The allowed error scales with the reference: for 4.9e-198 it is about 4.9e-210, so a tail that
// collapses to 0 fails. A reference of 0 leaves no scale and is compared directly. NaN fails in
// either branch because its comparisons are false.
void expectAgrees(double actual, double expected) {
  if (expected == 0) {
    EXPECT_EQ(actual, 0.0);
    return;
  }
  EXPECT_LE(std::fabs(actual - expected), kRelativeTolerance * std::fabs(expected))
      << std::scientific << std::setprecision(17) << "actual " << actual << ", expected "
      << expected;
}

// The message the call fails with, or nothing when it succeeds. Any other exception type escapes
// and fails the test.
std::optional<std::u16string> failureOf(const std::function<void()>& call) {
  // The result of the call is dropped; what counts is whether it throws and with which message.
  try {
    call();
  } catch (const StatComputeError& error) {
    return error.message();
  }
  return std::nullopt;
}

struct NormalPdfCase {
  double x, mu, sigma, expected;
};
// The lower bound may exceed the upper one; the expected value is then negative.
struct NormalCdfCase {
  double lower, upper, mu, sigma, expected;
};
struct InvNormCase {
  double p, expected;
};
// Serves both binomial tables: expected is the probability of exactly k in one and of at most k in
// the other.
struct BinomialCase {
  std::int64_t n, k;
  double p, expected;
};
// The count comes before the mean, as in poissonPdf() and poissonCdf(), whereas poissonRange()
// takes the mean first.
struct PoissonCase {
  std::int64_t k;
  double mu, expected;
};

// Reference values from an arbitrary-precision computation: mpmath 1.2.1 (Debian python3-mpmath)
// at 50 significant digits or more, from the exact double arguments, rounded to 20 digits here.
// Normal: the density, and erfc at 400 digits with the tails subtracted on their small side; the
// quantile: erfinv at 700 digits, polished by Newton steps on the tail. Binomial and Poisson:
// probabilities from loggamma; cumulative probabilities by summing the probabilities of the
// smaller side where that sum is short, otherwise by Gauss-Legendre quadrature of the incomplete
// beta and gamma integrals in pieces no wider than the integrand's decay length (checked against
// the sums and against mpmath's gammainc to 45 digits or more). Values below the double range are
// listed as 0.

const NormalPdfCase kNormalPdf[] = {
    {0.0, 0.0, 1.0, 3.9894228040143267794e-1},
    {1.0, 0.0, 1.0, 2.419707245191433498e-1},
    {-1.5, 2.0, 0.5, 1.8269440816729186686e-11},
    {10.0, 0.0, 1.0, 7.6945986267064193463e-23},
    {-25.0, 0.0, 1.0, 7.6539297364193926596e-137},
    {37.0, 0.0, 1.0, 2.1200065515246056269e-298},
    {-37.5, 0.0, 1.0, 1.7282337322841052208e-306},
    {2404.3083615770233, 0.0, 97.45841533087872, 2.8400748150971049834e-135},
    {0.001, 0.0, 0.001, 2.4197072451914334476e2},
    {30000000000.0, 10000000000.0, 10000000000.0, 5.3990966513188051951e-12},
    {0.0, 0.0, 1e-300, 3.9894228040143266794e299},
    {100.125, 100.0, 0.0625, 8.6385546421100883121e-1},
};
// Far tails have to be computed on their small side. Above 8 the answer is 6.22e-16, but 1 minus
// the lower part would give 6.66e-16, because doubles just below 1 are 1.1e-16 apart; above 30 it
// would give 0. Narrow intervals such as 1 to 1.000000001 would likewise keep about 6 digits if
// two values near 0.84 were subtracted. Bounds such as 1e99 act as infinite ends, and mirrored or
// swapped rows repeat a value with the same or the opposite sign.
const NormalCdfCase kNormalCdf[] = {
    {-1.0, 1.0, 0.0, 1.0, 6.8268949213708589717e-1},
    {-1e+99, 0.0, 0.0, 1.0, 5.0e-1},
    {0.0, 1e+99, 0.0, 1.0, 5.0e-1},
    {-2.0, 30.0, 0.0, 1.0, 9.772498680518207928e-1},
    {1.0, 2.0, 0.0, 1.0, 1.3590512198327784421e-1},
    {5.0, 6.0, 0.0, 1.0, 2.8566498423415621353e-7},
    {10.0, 10.5, 0.0, 1.0, 7.5766629609824337625e-24},
    {30.0, 1e+99, 0.0, 1.0, 4.9067139271481870595e-198},
    {37.0, 38.0, 0.0, 1.0, 5.7255712225245765341e-300},
    {-1e+99, -30.0, 0.0, 1.0, 4.9067139271481870595e-198},
    {-38.0, -37.0, 0.0, 1.0, 5.7255712225245765341e-300},
    {-6.0, -5.0, 0.0, 1.0, 2.8566498423415621353e-7},
    {1.0, -1.0, 0.0, 1.0, -6.8268949213708589717e-1},
    {38.0, 37.0, 0.0, 1.0, -5.7255712225245765341e-300},
    {-5.0, -6.0, 0.0, 1.0, -2.8566498423415621353e-7},
    {1.0, 1.000000001, 0.0, 1.0, 2.4197074441890548515e-10},
    {20.0, 20.000000000001, 0.0, 1.0, 5.5116320032461124269e-100},
    {-5.0, -4.999999999999999, 0.0, 1.0, 1.320472189134048521e-21},
    {-1e-10, 1e-10, 0.0, 1.0, 7.9788456080286538495e-11},
    {0.0, 1e-300, 0.0, 1.0, 3.9894228040143268794e-301},
    {90.0, 110.0, 100.0, 15.0, 4.9501492490615417387e-1},
    {130.0, 1e+300, 100.0, 15.0, 2.27501319481792072e-2},
    {-22517.617427059417, -22517.61742705931, 0.0, 3571.587088248591, 2.754211512570092184e-23},
    {-40.0, 40.0, 0.0, 1.0, 1.0e0},
    {8.0, 1e+308, 0.0, 1.0, 6.2209605742717841235e-16},
};
// The references belong to the exact doubles, not to the decimals as written: 0.025 and 0.975 are
// not quite mirror images once stored, so their quantiles differ from the 16th decimal on. The
// first row is the smallest positive double and the last lies just below 1, where a single
// rounding step of p moves the quantile noticeably.
const InvNormCase kInvNorm[] = {
    {5e-324, -3.8467405617144346251e1},
    {1e-300, -3.7047096299361199237e1},
    {1e-100, -2.1273453560965324294e1},
    {1e-20, -9.2623400897984075796e0},
    {1e-10, -6.3613409024040561991e0},
    {0.001, -3.0902323061678135354e0},
    {0.02425, -1.9729610513118848376e0},
    {0.025, -1.9599639845400542118e0},
    {0.3, -5.2440051270804081597e-1},
    {0.5, 0.0},
    {0.6, 2.5334710313579974132e-1},
    {0.84, 9.9445788320975303998e-1},
    {0.975, 1.9599639845400538556e0},
    {0.99, 2.3263478740408407676e0},
    {0.999999, 4.7534243088170877657e0},
    {0.9999999999, 6.3613408896974218642e0},
    {0.9999999999999999, 8.2095361516013868556e0},
};
// Small rows can be followed by hand: 2 of 5 at 0.5 is 10/32 = 0.3125, and 1 of 100 at 1e-300 is
// 100 * 1e-300, since the other factor is 1 in double precision. The counts 9999 and 10000 of
// 40000 sit on either side of a change of method, and the rows with 10^18 trials are far too large
// for direct summation.
const BinomialCase kBinomPdf[] = {
    {5, 2, 0.5, 3.125e-1},
    {10, 3, 0.25, 2.5028228759765625e-1},
    {20, 0, 0.1, 1.2157665459056927301e-1},
    {20, 20, 0.9, 1.21576654590569348e-1},
    {50, 25, 0.3, 1.4363685357262946097e-3},
    {1000, 10, 0.5, 2.4583055954508073597e-278},
    {30, 7, 0.123456789, 4.2966160789553990991e-2},
    {100, 1, 1e-300, 1.0000000000000000251e-298},
    {1000000000, 500000000, 0.5, 2.5231325213893769178e-5},
    {1000000000, 500100000, 0.5, 5.2005631469570470868e-14},
    {1000000000, 12, 1e-08, 9.4780330470888977133e-2},
    {1000000000, 999999997, 0.9999999, 6.200097784127884876e-39},
    {1000000000000000000LL, 500000000000000000LL, 0.5, 7.9788456080286535568e-10},
    {1000000000000000000LL, 500000003000000000LL, 0.5, 1.2151765699646569877e-17},
    {1000000000000000000LL, 300000001000000000LL, 0.3, 8.0494445870683429525e-11},
    {1000000000000000000LL, 100, 1e-16, 3.9860996809147137227e-2},
    {1000000000000LL, 3000, 3e-09, 7.2834538938997075306e-3},
    {40000, 9999, 0.25, 4.6063935260959366351e-3},
    {40000, 10000, 0.25, 4.6065470725468064996e-3},
    {1000000, 10000, 0.0135, 1.6474587624459925904e-222},
};
// 2 of 5 at 0.5 sums to (1+5+10)/32 = 0.5. The rows with a billion trials and more cover the
// centre, where the result is near 1/2, as well as the lower tail, where an absolute error that
// looks harmless near 1/2 would swamp a value such as 6.2e-16.
const BinomialCase kBinomCdf[] = {
    {5, 2, 0.5, 5.0e-1},
    {10, 3, 0.25, 7.75875091552734375e-1},
    {20, 5, 0.5, 2.0694732666015625e-2},
    {100, 10, 0.5, 1.5316450877189925665e-17},
    {1000, 100, 0.5, 6.7017177900062963407e-162},
    {1000, 900, 0.5, 1.0e0},
    {50, 48, 0.999, 1.1864825038179338732e-3},
    {1000000000, 500000000, 0.5, 5.0001261566260694688e-1},
    {1000000000, 500050000, 0.5, 9.9921738387678953743e-1},
    {1000000000, 499900000, 0.5, 1.2700741798772833873e-10},
    {1000000000, 20, 1.5e-08, 9.1702909153642627102e-1},
    {1000000000, 9000, 9.1e-06, 1.4842614510870070544e-1},
    {1000000000, 300010000, 0.3, 7.5493512566739976955e-1},
    {1000000000000000000LL, 500000000000000000LL, 0.5, 5.000000003989422804e-1},
    {1000000000000000000LL, 499999996000000000LL, 0.5, 6.220960624794493039e-16},
    {1000000000000000000LL, 100, 1e-16, 5.2656219852999855369e-1},
    {1000000000000000000LL, 300000000000000000LL, 0.3, 5.0000001015851489225e-1},
    {1000000000000LL, 3000, 3e-09, 5.0485556398892033999e-1},
    {1000000, 9998, 0.01, 4.9464064412313229357e-1},
    {1000000, 9999, 0.01, 4.9865012743633206938e-1},
    {1000000, 9999, 0.0135, 4.6384291063002839286e-222},
    {1000000, 990000, 0.9925, 1.5192466478466329802e-167},
};
// For k = 2 and mean 3 the value is 9/2 * e^-3 = 0.22404. Successive probabilities differ by the
// factor mu/k, which is 1 at k = mu, so the rows for 9999 and 10000 with mean 10000 share one
// value although they may be computed by different methods.
const PoissonCase kPoissonPdf[] = {
    {0, 2.5, 8.208499862389879517e-2},
    {2, 3.0, 2.2404180765538774341e-1},
    {10, 0.1, 2.4934893574624120107e-17},
    {100, 3.0, 2.7494028058340022589e-112},
    {50, 1000.0, 0.0},  // 1.67e-349, below the double range
    {9999, 10000.0, 3.9893895589628256487e-3},
    {10000, 10000.0, 3.9893895589628256487e-3},
    {1000000, 1000000.0, 3.989422471562440297e-4},
    {1000000, 1005000.0, 1.549733499744597121e-9},
    {1000000000000000000LL, 1e+18, 3.9894228040143267791e-10},
    {1000000005000000000LL, 1e+18, 1.4867195419908223263e-15},
    {7, 1e-300, 0.0},  // 1.98e-2104, below the double range
    {10000, 13500.0, 8.0891843949735591142e-220},
};
// For k = 2 and mean 3 the sum is (1 + 3 + 4.5) * e^-3 = 0.42319. The rows for 9998 and 9999 with
// mean 10000 differ by 0.0039894, which is the probability listed for 9999 in the table above.
const PoissonCase kPoissonCdf[] = {
    {2, 3.0, 4.2319008112684351532e-1},
    {0, 5.0, 6.7379469990854670966e-3},
    {10, 2.5, 9.9993837308987501563e-1},
    {100, 200.0, 3.7236412152016755624e-15},
    {9998, 10000.0, 4.9468080210108197397e-1},
    {9999, 10000.0, 4.9867019166004479962e-1},
    {1000000, 1000000.0, 5.0026596148628365279e-1},
    {999000, 1000000.0, 1.5877629981172561228e-1},
    {1005000, 1000000.0, 9.999997081107532997e-1},
    {1000000000000000000LL, 1e+18, 5.0000000026596152027e-1},
    {999999996000000000LL, 1e+18, 3.1671241565459470304e-5},
    {3, 1e-10, 1.0e0},
    {20000, 100000.0, 0.0},  // 2.45e-20767, below the double range
    {9999, 13500.0, 2.3086561643555272022e-219},
};

TEST(DistributionsTest, NormalPdfAgreesWithReference) {
  for (const auto& c : kNormalPdf) {
    // The comparison happens inside expectAgrees(), so without this trace a failure would point to
    // the helper and not tell which row caused it.
    SCOPED_TRACE(::testing::Message()
                 << "normalPdf(" << c.x << ", " << c.mu << ", " << c.sigma << ")");
    expectAgrees(normalPdf(c.x, c.mu, c.sigma), c.expected);
  }
}

TEST(DistributionsTest, NormalCdfAgreesWithReference) {
  for (const auto& c : kNormalCdf) {
    // Names the bounds as well as the parameters, since several rows differ just in the order or
    // sign of their bounds.
    SCOPED_TRACE(::testing::Message() << "normalCdf(" << c.lower << ", " << c.upper << ", " << c.mu
                                      << ", " << c.sigma << ")");
    expectAgrees(normalCdf(c.lower, c.upper, c.mu, c.sigma), c.expected);
  }
}

TEST(DistributionsTest, InvNormAgreesWithReference) {
  for (const auto& c : kInvNorm) {
    SCOPED_TRACE(::testing::Message() << "standardInvNorm(" << c.p << ")");
    // Takes p alone: the quantile tested here is that of mean 0 and deviation 1.
    expectAgrees(standardInvNorm(c.p), c.expected);
  }
}

TEST(DistributionsTest, BinomPdfAgreesWithReference) {
  for (const auto& c : kBinomPdf) {
    SCOPED_TRACE(::testing::Message() << "binomPdf(" << c.n << ", " << c.k << ", " << c.p << ")");
    expectAgrees(binomPdf(c.n, c.k, c.p), c.expected);
  }
}

TEST(DistributionsTest, BinomCdfAgreesWithReference) {
  for (const auto& c : kBinomCdf) {
    SCOPED_TRACE(::testing::Message() << "binomCdf(" << c.n << ", " << c.k << ", " << c.p << ")");
    // Trials, count and probability go in the table's order; n and k are both integers, so
    // swapping them would still compile.
    expectAgrees(binomCdf(c.n, c.k, c.p), c.expected);
  }
}

TEST(DistributionsTest, PoissonPdfAgreesWithReference) {
  for (const auto& c : kPoissonPdf) {
    SCOPED_TRACE(::testing::Message() << "poissonPdf(" << c.k << ", " << c.mu << ")");
    expectAgrees(poissonPdf(c.k, c.mu), c.expected);
  }
}

TEST(DistributionsTest, PoissonCdfAgreesWithReference) {
  for (const auto& c : kPoissonCdf) {
    SCOPED_TRACE(::testing::Message() << "poissonCdf(" << c.k << ", " << c.mu << ")");
    expectAgrees(poissonCdf(c.k, c.mu), c.expected);
  }
}

// Formats with ten significant digits and drops trailing zeros, so 0.5 stays "0.5". The longest
// result, with sign, point and a three-digit exponent, takes 17 characters and fits the buffer.
std::string tenDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

TEST(DistributionsTest, DisplayedValuesOfTheMendedFault) {
  // The Part's 7-digit erf showed 0.5000000005 here.
  EXPECT_EQ(normalCdf(-1e99, 0, 0, 1), 0.5);
  EXPECT_EQ(normalCdf(0, 1e99, 0, 1), 0.5);
  // The true quantile is 1.95996398454005382741...; its nearest double, 1.9599639845400538, lies
  // one unit in the last place below the often quoted 1.959963984540054. Either shows
  // 1.959963985 (the Part's unrefined quantile showed 1.959963986).
  EXPECT_NEAR(standardInvNorm(0.975), 1.959963984540054, 3e-16);
  // The quantile lies just above 1.9599639845, the midpoint between two ten-digit results. An
  // error of about 4e-11 downwards would already show ...984, so the text is a sharper check here
  // than it looks.
  EXPECT_EQ(tenDigits(standardInvNorm(0.975)), "1.959963985");
  EXPECT_EQ(tenDigits(standardInvNorm(0.99)), "2.326347874");
  EXPECT_EQ(tenDigits(normalPdf(0, 0, 1)), "0.3989422804");
  EXPECT_EQ(tenDigits(normalCdf(-1, 1, 0, 1)), "0.6826894921");
  // 4.5 * e^-3, the same value as in the Poisson table.
  EXPECT_EQ(tenDigits(poissonPdf(2, 3)), "0.2240418077");
}

TEST(DistributionsTest, ExactSmallValues) {
  EXPECT_EQ(standardInvNorm(0.5), 0.0);
  // EXPECT_EQ takes -0 and +0 as equal, so the sign needs its own check; a negative zero could be
  // displayed with a minus.
  EXPECT_FALSE(std::signbit(standardInvNorm(0.5)));
  EXPECT_EQ(binomPdf(5, 2, 0.5), 0.3125);
  // (1+5+10)/32 is exactly representable, so no tolerance is granted.
  EXPECT_EQ(binomCdf(5, 2, 0.5), 0.5);
  // A mean of 0 puts all probability on the count 0, where the formula would otherwise meet the
  // logarithm of 0.
  EXPECT_EQ(poissonPdf(0, 0), 1.0);
  EXPECT_EQ(poissonPdf(3, 0), 0.0);
  // An interval with equal ends is empty.
  EXPECT_EQ(normalCdf(2, 2, 0, 1), 0.0);
  EXPECT_FALSE(std::signbit(normalCdf(40, 39, 0, 1)));  // a vanishing swapped interval is +0
}

TEST(DistributionsTest, SwappedBoundsGiveTheNegatedProbability) {
  const double bounds[][2] = {{-1, 1}, {0.5, 3}, {7, 7.25}, {-9, -8}, {-2, 30}, {1, 1 + 1e-9}};
  for (const auto& b : bounds) {
    SCOPED_TRACE(::testing::Message() << b[0] << ", " << b[1]);
    // Equality without a tolerance: swapping the bounds may change the sign and nothing else, down
    // to the last bit.
    EXPECT_EQ(normalCdf(b[1], b[0], 3, 2), -normalCdf(b[0], b[1], 3, 2));
    // The strict sign also rules out a narrow or far interval, such as 7 to 7.25, vanishing to 0.
    EXPECT_LT(normalCdf(b[1], b[0], 0, 1), 0);
  }
}

TEST(DistributionsTest, InfiniteBounds) {
  EXPECT_EQ(normalCdf(-kInf, kInf, 0, 1), 1.0);
  EXPECT_EQ(normalCdf(kInf, -kInf, 0, 1), -1.0);
  // The bound 0 lies (0 - 5) / 2 = -2.5 deviations from the mean, and the tail below -2.5 equals
  // the one above 2.5.
  expectAgrees(normalCdf(-kInf, 0, 5, 2), normalCdf(2.5, kInf, 0, 1));
  // Both ends at the same infinity enclose nothing, so the answer is 0 and not the NaN that
  // infinity minus infinity would give.
  EXPECT_EQ(normalCdf(kInf, kInf, 0, 1), 0.0);
  EXPECT_EQ(normalPdf(kInf, 0, 1), 0.0);
  // An infinite deviation spreads the density so thin that it is 0 at a finite point.
  EXPECT_EQ(normalPdf(1, 0, kInf), 0.0);
  // With an infinite mean, no finite count keeps any probability, neither singly nor summed from
  // 0.
  EXPECT_EQ(poissonPdf(3, kInf), 0.0);
  EXPECT_EQ(poissonCdf(3, kInf), 0.0);
}

TEST(DistributionsTest, Messages) {
  const std::u16string sigma = u"sigma > 0 erforderlich";
  const std::u16string invNorm = u"invNorm: p in (0,1)";
  const std::u16string trials = u"n >= 0 erforderlich";
  const std::u16string probability = u"p in [0,1] erforderlich";
  const std::u16string mean = u"mu >= 0 erforderlich";
  EXPECT_EQ(failureOf([] { normalPdf(0, 0, 0); }), sigma);
  EXPECT_EQ(failureOf([] { normalPdf(0, 0, -1); }), sigma);
  // A bad sigma is reported even when the other arguments are NaN, so its check comes before NaN
  // is passed through.
  EXPECT_EQ(failureOf([] { normalPdf(kNan, kNan, -kInf); }), sigma);
  EXPECT_EQ(failureOf([] { normalCdf(-1, 1, 0, 0); }), sigma);
  EXPECT_EQ(failureOf([] { normalCdf(kNan, 1, 0, -2); }), sigma);
  EXPECT_EQ(failureOf([] { standardInvNorm(0); }), invNorm);
  EXPECT_EQ(failureOf([] { standardInvNorm(1); }), invNorm);
  EXPECT_EQ(failureOf([] { standardInvNorm(-0.5); }), invNorm);
  EXPECT_EQ(failureOf([] { standardInvNorm(1.5); }), invNorm);
  // The quantile accepts the open interval alone: 0 and 1 would have infinite quantiles and are
  // refused like values beyond them.
  EXPECT_EQ(failureOf([] { standardInvNorm(kInf); }), invNorm);
  EXPECT_EQ(failureOf([] { binomPdf(-1, 0, 0.5); }), trials);
  EXPECT_EQ(failureOf([] { binomPdf(-1, 0, 2); }), trials);  // n is checked before p
  EXPECT_EQ(failureOf([] { binomPdf(5, 2, 1.5); }), probability);
  EXPECT_EQ(failureOf([] { binomPdf(5, 7, -0.5); }), probability);  // p before the range of k
  EXPECT_EQ(failureOf([] { binomCdf(5, 2, -0.1); }), probability);
  // The range of p is enforced for a huge number of trials too, even when p exceeds 1 by just
  // 1e-7.
  EXPECT_EQ(failureOf([] { binomCdf(kBillion, 3, 1.0000001); }), probability);
  EXPECT_EQ(failureOf([] { poissonPdf(0, -1); }), mean);
  EXPECT_EQ(failureOf([] { poissonPdf(-1, -1); }), mean);  // mu is checked before k
  EXPECT_EQ(failureOf([] { poissonCdf(3, -0.5); }), mean);
  EXPECT_EQ(failureOf([] { poissonCdf(0, -kInf); }), mean);
}

// The cumulative functions answer from the count alone where they can: a negative k gives 0, and k
// >= n gives 1. Bad parameters go unreported in those cases. The densities behave differently and
// check n, p and mu before they look at k.
TEST(DistributionsTest, ShortcutsComeBeforeTheChecks) {
  EXPECT_EQ(binomCdf(5, 7, 2), 1.0);
  EXPECT_EQ(binomCdf(5, 5, -1), 1.0);
  EXPECT_EQ(binomCdf(5, -1, 2), 0.0);
  // With n = -3 the count 0 is already at or above n, so the answer is 1 and the message about n
  // never appears.
  EXPECT_EQ(binomCdf(-3, 0, 0.5), 1.0);
  // -4 is negative and also below n, so the rule for negative counts gives 0.
  EXPECT_EQ(binomCdf(-3, -4, 7), 0.0);
  EXPECT_EQ(binomCdf(5, 7, kNan), 1.0);
  EXPECT_EQ(poissonCdf(-1, -5), 0.0);
  EXPECT_EQ(poissonCdf(-1, kNan), 0.0);
}

// At p = 0 or 1 and at mean 0 all probability sits on one count, so the results are exact 0s and
// 1s. The general formulas would take the logarithm of 0 here, which is why these cases need
// answers of their own.
TEST(DistributionsTest, DegenerateParameters) {
  EXPECT_EQ(binomPdf(5, 7, 0.5), 0.0);
  EXPECT_EQ(binomPdf(5, -1, 0.5), 0.0);
  EXPECT_EQ(binomPdf(0, 0, 0.3), 1.0);
  EXPECT_EQ(binomPdf(5, 0, 0), 1.0);
  EXPECT_EQ(binomPdf(5, 3, 0), 0.0);
  EXPECT_EQ(binomPdf(5, 5, 1), 1.0);
  EXPECT_EQ(binomPdf(5, 4, 1), 0.0);
  EXPECT_EQ(binomPdf(kMaxInt, 0, 0), 1.0);
  EXPECT_EQ(binomPdf(kMaxInt, kMaxInt, 1), 1.0);
  EXPECT_EQ(binomCdf(5, 0, 0), 1.0);
  EXPECT_EQ(binomCdf(5, 4, 1), 0.0);
  // As doubles, kMaxInt - 1 and kMaxInt both round to 2^63. The comparison of k with n has to be
  // made on the integers, or this would count as k >= n and give 1.
  EXPECT_EQ(binomCdf(kMaxInt, kMaxInt - 1, 1), 0.0);
  EXPECT_EQ(poissonCdf(0, 0), 1.0);
  EXPECT_EQ(poissonCdf(kMaxInt, 0), 1.0);
}

// NaN parameters come back as NaN without raising a message, unless the count alone already
// settles the answer.
TEST(DistributionsTest, NotANumberPassesThrough) {
  EXPECT_TRUE(std::isnan(normalPdf(kNan, 0, 1)));
  EXPECT_TRUE(std::isnan(normalPdf(0, kNan, 1)));
  EXPECT_TRUE(std::isnan(normalPdf(0, 0, kNan)));
  EXPECT_TRUE(std::isnan(normalCdf(kNan, 1, 0, 1)));
  EXPECT_TRUE(std::isnan(normalCdf(0, kNan, 0, 1)));
  EXPECT_TRUE(std::isnan(normalCdf(0, 1, kNan, 1)));
  EXPECT_TRUE(std::isnan(normalCdf(0, 1, 0, kNan)));
  // The range check must be written so that NaN gets past it: p <= 0 || p >= 1 is false for NaN,
  // whereas the negation of p > 0 && p < 1 would be true and throw.
  EXPECT_TRUE(std::isnan(standardInvNorm(kNan)));
  EXPECT_TRUE(std::isnan(binomPdf(5, 2, kNan)));
  EXPECT_EQ(binomPdf(5, 7, kNan), 0.0);  // k outside 0..n answers before p is used
  EXPECT_TRUE(std::isnan(binomCdf(5, 2, kNan)));
  // Repeats the NaN check with a large n, since another method computes the result there.
  EXPECT_TRUE(std::isnan(binomCdf(kBillion, kBillion / 2, kNan)));
  EXPECT_TRUE(std::isnan(poissonPdf(2, kNan)));
  EXPECT_EQ(poissonPdf(-1, kNan), 0.0);
  EXPECT_TRUE(std::isnan(poissonCdf(2, kNan)));
  EXPECT_TRUE(std::isnan(poissonCdf(1'000'000, kNan)));
}

// Extreme arguments on every path (Boost, saddle point, uniform expansion, their border): a
// probability in [0, 1] every time, no exception, no hang.
TEST(DistributionsTest, ExtremeArgumentsGiveProbabilities) {
  // Runs from no trials up to the largest integer, with neighbours of 10'000 and 20'000 to land on
  // either side of where methods change.
  const std::int64_t trials[] = {0,      1,      2,        10,           9'999,
                                 10'000, 20'001, kBillion, kQuintillion, kMaxInt};
  // 1 - 1e-12 and 1 - 1e-16 leave a tiny chance of failure, which becomes inaccurate if it is
  // formed carelessly from a rounded p.
  const double probabilities[] = {0, 5e-324, 1e-300, 1e-10, 0.3, 0.5, 0.7, 1 - 1e-12, 1 - 1e-16, 1};
  for (const std::int64_t n : trials) {
    // Covers both edges and the inside of 0..n. For small n some counts coincide or turn negative,
    // which merely repeats a case. The last entry stays at n for kMaxInt because n + 1 would be
    // signed overflow, which is undefined.
    const std::int64_t ks[] = {-1, 0, 1, n / 3, n / 2, n - 1, n, n == kMaxInt ? n : n + 1};
    for (const std::int64_t k : ks) {
      for (const double p : probabilities) {
        SCOPED_TRACE(::testing::Message() << n << ", " << k << ", " << p);
        const double pdf = binomPdf(n, k, p);
        const double cdf = binomCdf(n, k, p);
        // Written as a conjunction so that NaN fails as well.
        EXPECT_TRUE(pdf >= 0 && pdf <= 1) << pdf;
        EXPECT_TRUE(cdf >= 0 && cdf <= 1) << cdf;
        // The probability of exactly k is one term of the sum up to k, so it can't be larger. The
        // factor allows for rounding, and the 1e-300 for values so small that doubles lose
        // precision.
        EXPECT_LE(pdf, cdf * (1 + 1e-12) + 1e-300);
      }
    }
  }
  // 9.3e18 lies just above kMaxInt, so from there on no count in the list reaches the mean; the
  // last value is the largest finite double.
  const double means[] = {0,   5e-324, 1e-300, 1e-5, 0.5,    3,     9'999,
                          1e4, 1e6,    1e9,    1e18, 9.3e18, 1e300, 1.7976931348623157e308};
  // Neighbours of 10'000 and of a million are included, so that close counts meet different
  // methods.
  const std::int64_t counts[] = {-1,     0,       1,         2,        9'998,        9'999,
                                 10'000, 999'999, 1'000'000, kBillion, kQuintillion, kMaxInt};
  for (const double mu : means) {
    for (const std::int64_t k : counts) {
      SCOPED_TRACE(::testing::Message() << k << ", " << mu);
      const double pdf = poissonPdf(k, mu);
      const double cdf = poissonCdf(k, mu);
      EXPECT_TRUE(pdf >= 0 && pdf <= 1) << pdf;
      EXPECT_TRUE(cdf >= 0 && cdf <= 1) << cdf;
      EXPECT_LE(pdf, cdf * (1 + 1e-12) + 1e-300);
    }
  }
  // The ends are the smallest positive double and the largest one below 1, the most extreme
  // arguments the open interval admits.
  const double quantiles[] = {5e-324, 1e-308, 1e-300, 1e-16, 0.5, 1 - 1e-16, 0.9999999999999999};
  for (const double p : quantiles) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(std::isfinite(standardInvNorm(p)));
  }
  // The standardised bounds overflow to infinity; the result still has to be 1 and not NaN.
  EXPECT_EQ(normalCdf(-1e308, 1e308, 0, 1e-308), 1.0);
  EXPECT_EQ(normalPdf(0, 0, 5e-324), kInf);  // the true density overflows the double range
}

// The distribution function and the probabilities agree across the border where the large-
// parameter methods take over, and far beyond it.
TEST(DistributionsTest, CdfStepsAreTheProbabilities) {
  struct Step {
    std::int64_t n, k;
    double p;
  };
  // The first two rows cross k = 10'000 with n and p unchanged. In the first difference both
  // values come from below it; in the second, 9'999 and 10'000 may come from different methods, so
  // a mismatch between them would show as a false step.
  const Step steps[] = {{40'000, 9'999, 0.25},
                        {40'000, 10'000, 0.25},
                        {kBillion, kBillion / 2, 0.5},
                        {kBillion, 300'010'000, 0.3},
                        {kQuintillion, kQuintillion / 2, 0.5}};
  for (const auto& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.n << ", " << s.k << ", " << s.p);
    // For 10^18 trials the step is about 8e-10 between two values near 1/2, so a relative check
    // would ask for digits that the subtraction has cancelled.
    const double difference = binomCdf(s.n, s.k, s.p) - binomCdf(s.n, s.k - 1, s.p);
    // The difference of two values near 1/2 keeps about 16 - log10(0.5 / pdf) digits.
    EXPECT_NEAR(difference, binomPdf(s.n, s.k, s.p), 4e-16);
  }
  // Steps over 10'000 one count at a time, then goes on to far larger means.
  const std::int64_t counts[] = {9'998, 9'999, 10'000, 1'000'000, kQuintillion};
  for (const std::int64_t k : counts) {
    // Using k as the mean keeps both cumulative values near 1/2. The conversion is exact for these
    // counts, including 10^18.
    const double mu = static_cast<double>(k);
    SCOPED_TRACE(k);
    // 4e-16 is a few spacings of doubles near 1/2, so the two cumulative values may be off by
    // little more than their last bit.
    EXPECT_NEAR(poissonCdf(k, mu) - poissonCdf(k - 1, mu), poissonPdf(k, mu), 4e-16);
  }
}

}  // namespace
}  // namespace numeryx

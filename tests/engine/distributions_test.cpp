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
#include "engine/stats/distributions.h"

namespace numeryx {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int64_t kMaxInt = std::numeric_limits<std::int64_t>::max();

// Every displayed digit must be right: agreement to 12 significant digits (an exact 0 exactly).
constexpr double kRelativeTolerance = 1e-12;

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
struct NormalCdfCase {
  double lower, upper, mu, sigma, expected;
};
struct InvNormCase {
  double p, expected;
};
struct BinomialCase {
  std::int64_t n, k;
  double p, expected;
};
struct PoissonCase {
  std::int64_t k;
  double mu, expected;
};

// Reference values from an arbitrary-precision computation: mpmath 1.2.1 (Debian python3-mpmath)
// at 50 significant digits or more, from the exact double arguments, rounded to 20 digits here.
// Normal: the density and erfc at up to 400 digits, tails subtracted on their small side; the
// quantile: erfinv at 700 digits, polished by Newton steps on the tail. Binomial and Poisson:
// probabilities from loggamma; cumulative probabilities by summing the probabilities (n up to
// 10^5) or, for larger arguments, by tanh-sinh quadrature of the incomplete beta and gamma
// integrals split at every standard deviation (cross-checked against the sums and mpmath's
// gammainc to 45 digits). Values below the double range are listed as 0.
const NormalPdfCase kNormalPdf[] = {
    {0.0, 0.0, 1.0, 3.9894228040143270286e-1},
    {1.0, 0.0, 1.0, 2.4197072451914333757e-1},
    {-1.5, 2.0, 0.5, 1.8269440816729187283e-11},
    {10.0, 0.0, 1.0, 7.6945986267064187621e-23},
    {-25.0, 0.0, 1.0, 7.6539297364193922314e-137},
    {37.0, 0.0, 1.0, 2.1200065515246055569e-298},
    {-37.5, 0.0, 1.0, 1.7282337322841053507e-306},
    {2404.3083615770233, 0.0, 97.45841533087872, 2.8400748150971052274e-135},
    {0.001, 0.0, 0.001, 2.4197072451914334579e2},
    {30000000000.0, 10000000000.0, 10000000000.0, 5.3990966513188053638e-12},
    {0.0, 0.0, 1e-300, 3.9894228040143264185e299},
    {100.125, 100.0, 0.0625, 8.6385546421100878334e-1},
};
const NormalCdfCase kNormalCdf[] = {
    {-1.0, 1.0, 0.0, 1.0, 6.8268949213708585155e-1},
    {-1e+99, 0.0, 0.0, 1.0, 5.0e-1},
    {0.0, 1e+99, 0.0, 1.0, 5.0e-1},
    {-2.0, 30.0, 0.0, 1.0, 9.7724986805182079141e-1},
    {1.0, 2.0, 0.0, 1.0, 1.3590512198327783788e-1},
    {5.0, 6.0, 0.0, 1.0, 2.8566498423415622865e-7},
    {10.0, 10.5, 0.0, 1.0, 7.5766629609824334962e-24},
    {30.0, 1e+99, 0.0, 1.0, 4.9067139271481871773e-198},
    {37.0, 38.0, 0.0, 1.0, 5.7255712225245764418e-300},
    {-1e+99, -30.0, 0.0, 1.0, 4.9067139271481871773e-198},
    {-38.0, -37.0, 0.0, 1.0, 5.7255712225245764418e-300},
    {-6.0, -5.0, 0.0, 1.0, 2.8566498423415622865e-7},
    {1.0, -1.0, 0.0, 1.0, -6.8268949213708585155e-1},
    {38.0, 37.0, 0.0, 1.0, -5.7255712225245764418e-300},
    {-5.0, -6.0, 0.0, 1.0, -2.8566498423415622865e-7},
    {1.0, 1.000000001, 0.0, 1.0, 2.4197074441890546723e-10},
    {20.0, 20.000000000001, 0.0, 1.0, 5.5116320032461124724e-100},
    {-5.0, -4.999999999999999, 0.0, 1.0, 1.3204721891340485716e-21},
    {-1e-10, 1e-10, 0.0, 1.0, 7.9788456080286541625e-11},
    {0.0, 1e-300, 0.0, 1.0, 3.9894228040143264688e-301},
    {90.0, 110.0, 100.0, 15.0, 4.9501492490615417452e-1},
    {130.0, 1e+300, 100.0, 15.0, 2.2750131948179208585e-2},
    {-22517.617427059417, -22517.61742705931, 0.0, 3571.587088248591, 2.7542115125700921027e-23},
    {-40.0, 40.0, 0.0, 1.0, 1.0e0},
    {8.0, 1e+308, 0.0, 1.0, 6.2209605742717838744e-16},
};
const InvNormCase kInvNorm[] = {
    {5e-324, -3.8467405617144343921e1},
    {1e-300, -3.7047096299361200522e1},
    {1e-100, -2.1273453560965325693e1},
    {1e-20, -9.2623400897984069502e0},
    {1e-10, -6.3613409024040565853e0},
    {0.001, -3.0902323061678136362e0},
    {0.02425, -1.972961051311884928e0},
    {0.025, -1.9599639845400542715e0},
    {0.3, -5.2440051270804077799e-1},
    {0.5, 0.0},
    {0.6, 2.5334710313579972274e-1},
    {0.84, 9.944578832097530352e-1},
    {0.975, 1.9599639845400538274e0},
    {0.99, 2.3263478740408407575e0},
    {0.999999, 4.7534243088170873293e0},
    {0.9999999999, 6.3613408896974217299e0},
    {0.9999999999999999, 8.2095361516013873882e0},
};
const BinomialCase kBinomPdf[] = {
    {5, 2, 0.5, 3.125e-1},
    {10, 3, 0.25, 2.5028228759765625e-1},
    {20, 0, 0.1, 1.2157665459056926638e-1},
    {20, 20, 0.9, 1.2157665459056934965e-1},
    {50, 25, 0.3, 1.4363685357262946391e-3},
    {1000, 10, 0.5, 2.4583055954508073922e-278},
    {30, 7, 0.123456789, 4.2966160789553987931e-2},
    {100, 1, 1e-300, 1.0000000000000001245e-298},
    {1000000000, 500000000, 0.5, 2.5231325213893768017e-5},
    {1000000000, 500100000, 0.5, 5.2005631469570471434e-14},
    {1000000000, 12, 1e-08, 9.4780330470888976557e-2},
    {1000000000, 999999997, 0.9999999, 6.2000977841278849059e-39},
    {1000000000000000000LL, 500000000000000000LL, 0.5, 7.9788456080286531285e-10},
    {1000000000000000000LL, 500000003000000000LL, 0.5, 1.2151765699646570548e-17},
    {1000000000000000000LL, 300000001000000000LL, 0.3, 8.0494445870683435347e-11},
    {1000000000000000000LL, 100, 1e-16, 3.9860996809147133946e-2},
    {1000000000000LL, 3000, 3e-09, 7.2834538938997073557e-3},
    {40000, 9999, 0.25, 4.6063935260959362056e-3},
    {40000, 10000, 0.25, 4.6065470725468061347e-3},
};
const BinomialCase kBinomCdf[] = {
    {5, 2, 0.5, 5.0e-1},
    {10, 3, 0.25, 7.75875091552734375e-1},
    {20, 5, 0.5, 2.0694732666015625e-2},
    {100, 10, 0.5, 1.5316450877189925665e-17},
    {1000, 100, 0.5, 6.7017177900062961897e-162},
    {1000, 900, 0.5, 1.0e0},
    {50, 48, 0.999, 1.1864825038179339749e-3},
    {1000000000, 500000000, 0.5, 5.0001261566260690739e-1},
    {1000000000, 500050000, 0.5, 9.9921738387678948889e-1},
    {1000000000, 499900000, 0.5, 1.2700741798772834113e-10},
    {1000000000, 20, 1.5e-08, 9.1702909153642631068e-1},
    {1000000000, 9000, 9.1e-06, 1.4842614510870069666e-1},
    {1000000000, 300010000, 0.3, 7.5493512566739973124e-1},
    {1000000000000000000LL, 500000000000000000LL, 0.5, 5.0000000039894232362e-1},
    {1000000000000000000LL, 499999996000000000LL, 0.5, 6.2209606247944929619e-16},
    {1000000000000000000LL, 100, 1e-16, 5.2656219852999852638e-1},
    {1000000000000000000LL, 300000000000000000LL, 0.3, 5.0000001015851491815e-1},
    {1000000000000LL, 3000, 3e-09, 5.0485556398892028618e-1},
    {1000000, 9998, 0.01, 4.9464064412313230035e-1},
    {1000000, 9999, 0.01, 4.9865012743633208014e-1},
};
const PoissonCase kPoissonPdf[] = {
    {0, 2.5, 8.2084998623898799974e-2},
    {2, 3.0, 2.2404180765538775355e-1},
    {10, 0.1, 2.4934893574624119075e-17},
    {100, 3.0, 2.7494028058340020671e-112},
    {50, 1000.0, 0.0},  // 1.67e-349,
    {9999, 10000.0, 3.989389558962825981e-3},
    {10000, 10000.0, 3.989389558962825981e-3},
    {1000000, 1000000.0, 3.9894224715624404184e-4},
    {1000000, 1005000.0, 1.5497334997445970902e-9},
    {1000000000000000000LL, 1e+18, 3.9894228040143265642e-10},
    {1000000005000000000LL, 1e+18, 1.4867195419908223439e-15},
    {7, 1e-300, 0.0},  // 1.98e-2104,
};
const PoissonCase kPoissonCdf[] = {
    {2, 3.0, 4.231900811268435314e-1},
    {0, 5.0, 6.7379469990854670008e-3},
    {10, 2.5, 9.999383730898749878e-1},
    {100, 200.0, 3.7236412152016759145e-15},
    {9998, 10000.0, 4.9468080210108195116e-1},
    {9999, 10000.0, 4.9867019166004478148e-1},
    {1000000, 1000000.0, 5.0026596148628366123e-1},
    {999000, 1000000.0, 1.5877629981172561302e-1},
    {1005000, 1000000.0, 9.999997081107533381e-1},
    {1000000000000000000LL, 1e+18, 5.0000000026596147507e-1},
    {999999996000000000LL, 1e+18, 3.1671241565459471335e-5},
    {3, 1e-10, 1.0e0},
    {20000, 100000.0, 0.0},  // 2.45e-20767,
};

TEST(DistributionsTest, NormalPdfAgreesWithReference) {
  for (const auto& c : kNormalPdf) {
    SCOPED_TRACE(::testing::Message() << "normalPdf(" << c.x << ", " << c.mu << ", " << c.sigma << ")");
    expectAgrees(normalPdf(c.x, c.mu, c.sigma), c.expected);
  }
}

TEST(DistributionsTest, NormalCdfAgreesWithReference) {
  for (const auto& c : kNormalCdf) {
    SCOPED_TRACE(::testing::Message() << "normalCdf(" << c.lower << ", " << c.upper << ", " << c.mu
                                      << ", " << c.sigma << ")");
    expectAgrees(normalCdf(c.lower, c.upper, c.mu, c.sigma), c.expected);
  }
}

TEST(DistributionsTest, InvNormAgreesWithReference) {
  for (const auto& c : kInvNorm) {
    SCOPED_TRACE(::testing::Message() << "standardInvNorm(" << c.p << ")");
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

std::string tenDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

TEST(DistributionsTest, DisplayedValuesOfTheMendedFault) {
  // The Part's 7-digit erf showed 0.5000000005 here.
  EXPECT_EQ(normalCdf(-1e99, 0, 0, 1), 0.5);
  EXPECT_EQ(normalCdf(0, 1e99, 0, 1), 0.5);
  // 1.959963984540053827... (the Part's unrefined quantile showed 1.959963986).
  EXPECT_NEAR(standardInvNorm(0.975), 1.959963984540054, 3e-16);
  EXPECT_EQ(tenDigits(standardInvNorm(0.975)), "1.959963985");
  EXPECT_EQ(tenDigits(standardInvNorm(0.99)), "2.326347874");
  EXPECT_EQ(tenDigits(normalPdf(0, 0, 1)), "0.3989422804");
  EXPECT_EQ(tenDigits(normalCdf(-1, 1, 0, 1)), "0.6826894921");
  EXPECT_EQ(tenDigits(poissonPdf(2, 3)), "0.2240418077");
}

TEST(DistributionsTest, ExactSmallValues) {
  EXPECT_EQ(standardInvNorm(0.5), 0.0);
  EXPECT_FALSE(std::signbit(standardInvNorm(0.5)));
  EXPECT_EQ(binomPdf(5, 2, 0.5), 0.3125);
  EXPECT_EQ(binomCdf(5, 2, 0.5), 0.5);
  EXPECT_EQ(poissonPdf(0, 0), 1.0);
  EXPECT_EQ(poissonPdf(3, 0), 0.0);
  EXPECT_EQ(normalCdf(2, 2, 0, 1), 0.0);
  EXPECT_FALSE(std::signbit(normalCdf(40, 39, 0, 1)));  // a vanishing swapped interval is +0
}

TEST(DistributionsTest, SwappedBoundsGiveTheNegatedProbability) {
  const double bounds[][2] = {{-1, 1}, {0.5, 3}, {7, 7.25}, {-9, -8}, {-2, 30}, {1, 1 + 1e-9}};
  for (const auto& b : bounds) {
    SCOPED_TRACE(::testing::Message() << b[0] << ", " << b[1]);
    EXPECT_EQ(normalCdf(b[1], b[0], 3, 2), -normalCdf(b[0], b[1], 3, 2));
    EXPECT_LT(normalCdf(b[1], b[0], 0, 1), 0);
  }
}

TEST(DistributionsTest, InfiniteBounds) {
  EXPECT_EQ(normalCdf(-kInf, kInf, 0, 1), 1.0);
  EXPECT_EQ(normalCdf(kInf, -kInf, 0, 1), -1.0);
  EXPECT_EQ(normalCdf(-kInf, 0, 5, 2), normalCdf(-kInf, 0, 5, 2));
  expectAgrees(normalCdf(-kInf, 0, 5, 2), normalCdf(2.5, kInf, 0, 1));
  EXPECT_EQ(normalCdf(kInf, kInf, 0, 1), 0.0);
  EXPECT_EQ(normalPdf(kInf, 0, 1), 0.0);
  EXPECT_EQ(normalPdf(1, 0, kInf), 0.0);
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
  EXPECT_EQ(failureOf([] { normalPdf(kNan, kNan, -kInf); }), sigma);
  EXPECT_EQ(failureOf([] { normalCdf(-1, 1, 0, 0); }), sigma);
  EXPECT_EQ(failureOf([] { normalCdf(kNan, 1, 0, -2); }), sigma);
  EXPECT_EQ(failureOf([] { standardInvNorm(0); }), invNorm);
  EXPECT_EQ(failureOf([] { standardInvNorm(1); }), invNorm);
  EXPECT_EQ(failureOf([] { standardInvNorm(-0.5); }), invNorm);
  EXPECT_EQ(failureOf([] { standardInvNorm(1.5); }), invNorm);
  EXPECT_EQ(failureOf([] { standardInvNorm(kInf); }), invNorm);
  EXPECT_EQ(failureOf([] { binomPdf(-1, 0, 0.5); }), trials);
  EXPECT_EQ(failureOf([] { binomPdf(-1, 0, 2); }), trials);  // n is checked before p
  EXPECT_EQ(failureOf([] { binomPdf(5, 2, 1.5); }), probability);
  EXPECT_EQ(failureOf([] { binomPdf(5, 7, -0.5); }), probability);  // p before the range of k
  EXPECT_EQ(failureOf([] { binomCdf(5, 2, -0.1); }), probability);
  EXPECT_EQ(failureOf([] { binomCdf(1'000'000'000, 3, 1.0000001); }), probability);
  EXPECT_EQ(failureOf([] { poissonPdf(0, -1); }), mean);
  EXPECT_EQ(failureOf([] { poissonPdf(-1, -1); }), mean);  // mu is checked before k
  EXPECT_EQ(failureOf([] { poissonCdf(3, -0.5); }), mean);
  EXPECT_EQ(failureOf([] { poissonCdf(0, -kInf); }), mean);
}

TEST(DistributionsTest, ShortcutsComeBeforeTheChecks) {
  EXPECT_EQ(binomCdf(5, 7, 2), 1.0);
  EXPECT_EQ(binomCdf(5, 5, -1), 1.0);
  EXPECT_EQ(binomCdf(5, -1, 2), 0.0);
  EXPECT_EQ(binomCdf(-3, 0, 0.5), 1.0);
  EXPECT_EQ(binomCdf(-3, -4, 7), 0.0);
  EXPECT_EQ(binomCdf(5, 7, kNan), 1.0);
  EXPECT_EQ(poissonCdf(-1, -5), 0.0);
  EXPECT_EQ(poissonCdf(-1, kNan), 0.0);
}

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
  EXPECT_EQ(binomCdf(kMaxInt, kMaxInt - 1, 1), 0.0);
  EXPECT_EQ(poissonCdf(0, 0), 1.0);
  EXPECT_EQ(poissonCdf(kMaxInt, 0), 1.0);
}

TEST(DistributionsTest, NotANumberPassesThrough) {
  EXPECT_TRUE(std::isnan(normalPdf(kNan, 0, 1)));
  EXPECT_TRUE(std::isnan(normalPdf(0, kNan, 1)));
  EXPECT_TRUE(std::isnan(normalPdf(0, 0, kNan)));
  EXPECT_TRUE(std::isnan(normalCdf(kNan, 1, 0, 1)));
  EXPECT_TRUE(std::isnan(normalCdf(0, kNan, 0, 1)));
  EXPECT_TRUE(std::isnan(normalCdf(0, 1, kNan, 1)));
  EXPECT_TRUE(std::isnan(normalCdf(0, 1, 0, kNan)));
  EXPECT_TRUE(std::isnan(standardInvNorm(kNan)));
  EXPECT_TRUE(std::isnan(binomPdf(5, 2, kNan)));
  EXPECT_EQ(binomPdf(5, 7, kNan), 0.0);  // k outside 0..n answers before p is used
  EXPECT_TRUE(std::isnan(binomCdf(5, 2, kNan)));
  EXPECT_TRUE(std::isnan(binomCdf(1'000'000'000, 500'000'000, kNan)));
  EXPECT_TRUE(std::isnan(poissonPdf(2, kNan)));
  EXPECT_EQ(poissonPdf(-1, kNan), 0.0);
  EXPECT_TRUE(std::isnan(poissonCdf(2, kNan)));
  EXPECT_TRUE(std::isnan(poissonCdf(1'000'000, kNan)));
}

// Extreme arguments on every path (Boost, saddle point, uniform expansion, their border): a
// probability in [0, 1] every time, no exception, no hang.
TEST(DistributionsTest, ExtremeArgumentsGiveProbabilities) {
  const std::int64_t trials[] = {0,         1,          2,          10,
                                 9'999,     10'000,     20'001,     1'000'000'000,
                                 1'000'000'000'000'000'000, kMaxInt};
  const double probabilities[] = {0,   5e-324, 1e-300, 1e-10,       0.3,
                                  0.5, 0.7,    1 - 1e-12, 0.9999999999999999, 1};
  for (const std::int64_t n : trials) {
    const std::int64_t ks[] = {-1, 0, 1, n / 3, n / 2, n - 1, n, n == kMaxInt ? n : n + 1};
    for (const std::int64_t k : ks) {
      for (const double p : probabilities) {
        SCOPED_TRACE(::testing::Message() << n << ", " << k << ", " << p);
        const double pdf = binomPdf(n, k, p);
        const double cdf = binomCdf(n, k, p);
        EXPECT_TRUE(pdf >= 0 && pdf <= 1) << pdf;
        EXPECT_TRUE(cdf >= 0 && cdf <= 1) << cdf;
        EXPECT_LE(pdf, cdf * (1 + 1e-12) + 1e-300);
      }
    }
  }
  const double means[] = {0, 5e-324, 1e-300, 1e-5, 0.5, 3, 9'999, 1e4, 1e6, 1e9, 1e18, 9.3e18,
                          1e300, std::numeric_limits<double>::max()};
  const std::int64_t counts[] = {-1, 0, 1, 2, 9'998, 9'999, 10'000, 999'999, 1'000'000,
                                 1'000'000'000, 1'000'000'000'000'000'000, kMaxInt};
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
  const double quantiles[] = {5e-324, 1e-308, 1e-300, 1e-16, 0.5, 1 - 1e-16, 0.9999999999999999};
  for (const double p : quantiles) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(std::isfinite(standardInvNorm(p)));
  }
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
  const Step steps[] = {{40'000, 9'999, 0.25},     {40'000, 10'000, 0.25},
                        {1'000'000'000, 500'000'000, 0.5}, {1'000'000'000, 300'010'000, 0.3},
                        {1'000'000'000'000'000'000, 500'000'000'000'000'000, 0.5}};
  for (const auto& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.n << ", " << s.k << ", " << s.p);
    const double difference = binomCdf(s.n, s.k, s.p) - binomCdf(s.n, s.k - 1, s.p);
    // The difference of two values near 1/2 keeps about 16 - log10(0.5 / pdf) digits.
    EXPECT_NEAR(difference, binomPdf(s.n, s.k, s.p), 4e-16);
  }
  const std::int64_t counts[] = {9'998, 9'999, 10'000, 1'000'000, 1'000'000'000'000'000'000};
  for (const std::int64_t k : counts) {
    const double mu = static_cast<double>(k);
    SCOPED_TRACE(k);
    EXPECT_NEAR(poissonCdf(k, mu) - poissonCdf(k - 1, mu), poissonPdf(k, mu), 4e-16);
  }
}

}  // namespace
}  // namespace numeryx

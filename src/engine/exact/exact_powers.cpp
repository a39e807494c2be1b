/*
 * Computes whole powers, square roots and r-th roots without rounding, or gives none where the
 * result has no single exact form or grows too wide. exactPower reduces x^(p/r) to a root followed
 * by a whole power, so both halves share the helpers above it. Square roots go through
 * splitSquares, which keeps an irrational rest as √m; the other roots go through rationalRoot,
 * which accepts perfect powers alone. Size limits are checked before a large power is computed, so
 * a refused step costs little.
 */
#include "engine/exact/exact_powers.h"

#include <cmath>
#include <cstdint>

namespace numeryx {
namespace {

// Trial division reaches this far; a rest without smaller prime factors below its cube is then
// 1, a prime, a product of two primes or a square, which a square root test tells apart.
constexpr std::uint64_t kTrialLimit = 1 << 16;
// 2^48, the cube of the trial limit: a rest below it without prime factors up to 2^16 cannot hold
// three of them.
constexpr std::uint64_t kCertainBelow = kTrialLimit * kTrialLimit * kTrialLimit;
constexpr long kMaxRootIndex = 64;

struct SquareSplit {
  std::uint64_t k = 1;  // n = k²·m
  std::uint64_t m = 1;  // free of squares
};

// The double square root can be off after rounding, so the loops move r to the largest value with
// r² ≤ n. The caller passes n below 2^48, which keeps both squares from wrapping.
std::uint64_t integerSquareRoot(std::uint64_t n) {
  auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  while (r > 0 && r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

// Divides out each prime factor, sending pairs to k and an odd one left over to m: 72 = 2³·3²
// gives k = 2·3 = 6 and m = 2. n must be at least 1.
std::optional<SquareSplit> splitSquares(std::uint64_t n) {
  SquareSplit split;
  std::uint64_t c = 2;
  for (; c <= kTrialLimit && c * c <= n; ++c) {
    int power = 0;
    while (n % c == 0) {
      n /= c;
      ++power;
    }
    for (int i = 0; i < power / 2; ++i) split.k *= c;
    if (power % 2 == 1) split.m *= c;
  }
  if (n == 1) return split;
  // No divisor below c is left and c² exceeds the rest, so the rest is prime: for 12 the loop
  // leaves 3 with c = 3, giving k = 2 and m = 3.
  if (c * c > n) {
    split.m *= n;  // a prime
    return split;
  }
  // From here on three or more large primes could hide in the rest, among them a repeated one, and
  // m could no longer be promised free of squares.
  if (n >= kCertainBelow) return std::nullopt;
  if (const std::uint64_t r = integerSquareRoot(n); r * r == n) {
    split.k *= r;
  } else {
    split.m *= n;
  }
  return split;
}

// The range is tested on the big integer first, so the conversion to long cannot lose digits.
std::optional<long> smallWhole(const ExactNumber& x, long limit) {
  if (!x.isWhole()) return std::nullopt;
  const BigInteger& n = numerator(x.factor);
  if (n > limit || n < -limit) return std::nullopt;
  return n.convert_to<long>();
}

// The bits a power would need, checked before it is computed.
bool powerWithinBounds(const BigRational& q, long n) {
  // msb has no answer for zero, hence the separate case.
  const auto bits = [](const BigInteger& v) { return v == 0 ? 0 : msb(abs(v)) + 1; };
  const unsigned widest = std::max(bits(numerator(q)), bits(denominator(q)));
  // Width times exponent is an upper bound: 1/3 has a two-bit denominator, so its 100000th power
  // is estimated at 200000 bits and refused. The product is formed in doubles so that it cannot
  // wrap.
  return static_cast<double>(widest) * static_cast<double>(n) <= kMaxExactBits;
}

BigRational rationalPower(const BigRational& q, unsigned n) {
  return BigRational(boost::multiprecision::pow(numerator(q), n),
                     boost::multiprecision::pow(denominator(q), n));
}

// A negative exponent inverts the base first: 2^-3 becomes (1/2)^3 = 1/8, and a zero base yields
// none from the quotient. n = 1 is answered before the test for π, so π^1 stays exact while π²
// gives none. n = 0 gives 1 for every base, so 0^0 has to be turned away by the caller.
std::optional<ExactNumber> wholePower(ExactNumber base, long n) {
  if (n == 0) return ExactNumber::rational(1);
  if (n < 0) {
    auto inverse = exactQuotient(ExactNumber::rational(1), base);
    if (!inverse) return std::nullopt;
    base = std::move(*inverse);
    n = -n;
  }
  if (n == 1) return base;
  if (base.basis == ExactNumber::Basis::pi) return std::nullopt;
  if (!powerWithinBounds(base.factor, n)) return std::nullopt;
  BigRational factor = rationalPower(base.factor, static_cast<unsigned>(n));
  if (base.basis == ExactNumber::Basis::one) return ExactNumber::rational(std::move(factor));
  // (q·√m)^n = q^n · m^(n div 2) · √m^(n mod 2)
  if (!powerWithinBounds(BigRational(base.radicand), n / 2)) return std::nullopt;
  // For (2√3)^3 the factor is 2³ = 8, times 3^1 = 24; the odd exponent leaves one √3, so the
  // result is 24√3.
  factor *= BigRational(boost::multiprecision::pow(base.radicand, static_cast<unsigned>(n / 2)));
  if (n % 2 == 0) return ExactNumber::rational(std::move(factor));
  return ExactNumber{std::move(factor), ExactNumber::Basis::root, base.radicand};
}

// The whole r-th root of n ≥ 0 when n is a perfect power whose root a double holds exactly.
std::optional<BigInteger> wholeRoot(const BigInteger& n, long r) {
  if (n < 2) return n;
  // The double only proposes a root; the loop below proves it with whole numbers. For the cube
  // root of 64, 3.9999999999999996 rounds to 4 and 4³ = 64 confirms it, while 65 matches none of
  // 3, 4 and 5.
  const double estimate =
      std::round(std::pow(n.convert_to<double>(), 1.0 / static_cast<double>(r)));
  // Written as a negation so that an infinite estimate, from an n too wide for a double, is
  // refused too.
  if (!(estimate < 9007199254740992.0)) return std::nullopt;
  const auto centre = static_cast<std::int64_t>(estimate);
  for (std::int64_t candidate = std::max<std::int64_t>(centre - 1, 0); candidate <= centre + 1;
       ++candidate) {
    if (boost::multiprecision::pow(BigInteger(candidate), static_cast<unsigned>(r)) == n) {
      return BigInteger(candidate);
    }
  }
  return std::nullopt;
}

// The fraction is in lowest terms, so it is a perfect power only when its numerator and
// denominator both are: the cube root of -8/27 is found as 2/3 and gets its sign back at the end.
std::optional<ExactNumber> rationalRoot(const BigRational& q, long r) {
  const bool negative = q < 0;
  if (negative && r % 2 == 0) return std::nullopt;
  const auto top = wholeRoot(abs(numerator(q)), r);
  if (!top) return std::nullopt;
  const auto bottom = wholeRoot(denominator(q), r);
  if (!bottom) return std::nullopt;
  const BigRational root(*top, *bottom);
  return ExactNumber::rational(negative ? -root : root);
}

}  // namespace

// √(8/9) is √72/9; 72 splits into 6²·2, so the result is (6/9)·√2 = (2/3)·√2.
std::optional<ExactNumber> exactSquareRoot(const ExactNumber& x) {
  if (!x.isRational() || x.factor < 0) return std::nullopt;
  if (x.isZero()) return ExactNumber{};
  const BigInteger& a = numerator(x.factor);
  const BigInteger& b = denominator(x.factor);
  const BigInteger product = a * b;
  // Too wide for trial division in machine words, so only perfect squares are still recognised
  // here.
  if (product > std::numeric_limits<std::uint64_t>::max()) {
    return rationalRoot(x.factor, 2);
  }
  const auto split = splitSquares(product.convert_to<std::uint64_t>());
  if (!split) return std::nullopt;
  return ExactNumber::rootTimes(BigRational(BigInteger(split->k), b), BigInteger(split->m));
}

// Index 2 takes the square root path, which may keep a radicand: √8 gives 2√2, whereas the cube
// root of 16 gives none.
std::optional<ExactNumber> exactNthRoot(const ExactNumber& index, const ExactNumber& x) {
  const auto r = smallWhole(index, kMaxRootIndex);
  if (!r || *r < 1 || !x.isRational()) return std::nullopt;
  if (*r == 1) return x;
  if (*r == 2) return exactSquareRoot(x);
  return rationalRoot(x.factor, *r);
}

// The root is taken before the power, which keeps the numbers small: 8^(2/3) becomes 2² = 4, and
// 2^(3/2) becomes (√2)³ = 2√2.
std::optional<ExactNumber> exactPower(const ExactNumber& base, const ExactNumber& exponent) {
  if (!exponent.isRational()) return std::nullopt;
  const BigInteger& p = numerator(exponent.factor);
  const BigInteger& r = denominator(exponent.factor);
  constexpr long kMaxExponent = 1L << 20;
  // Bounds p before it is converted to long and negated further down.
  if (p > kMaxExponent || p < -kMaxExponent) return std::nullopt;
  const long whole = p.convert_to<long>();
  if (r == 1) {
    // 0^0 and negative powers of zero have no exact value here; without this test wholePower would
    // answer 0^0 with 1.
    if (base.isZero() && whole <= 0) return std::nullopt;
    return wholePower(base, whole);
  }
  if (r > kMaxRootIndex || !base.isRational() || base.factor < 0) return std::nullopt;
  const auto root =
      r == 2 ? exactSquareRoot(base) : rationalRoot(base.factor, r.convert_to<long>());
  if (!root) return std::nullopt;
  return wholePower(*root, whole);
}

}  // namespace numeryx

/*
 * Turns factorials and choices into falling products of big integers, after checking that the
 * arguments are whole and not negative and that the factors are not too many.
 */
#include "engine/exact/exact_counting.h"

namespace numeryx {
namespace {

// Beyond these the double has overflowed long before (170! is its largest factorial).
constexpr unsigned kMaxFactors = 5000;

std::optional<BigInteger> nonNegativeWhole(const ExactNumber& x) {
  if (!x.isWhole() || x.factor < 0) return std::nullopt;
  return numerator(x.factor);
}

// (n − count + 1)·…·n
BigInteger fallingProduct(const BigInteger& n, unsigned count) {
  // A count of 0 leaves the empty product 1; n = 5 with count 2 gives 5·4 = 20.
  BigInteger product = 1;
  for (unsigned i = 0; i < count; ++i) product *= n - i;
  return product;
}

}  // namespace

std::optional<ExactNumber> exactFactorial(const ExactNumber& n) {
  const auto whole = nonNegativeWhole(n);
  // The limit is tested on the big integer, before the conversion to unsigned could lose anything.
  if (!whole || *whole > kMaxFactors) return std::nullopt;
  return ExactNumber::rational(BigRational(fallingProduct(*whole, whole->convert_to<unsigned>())));
}

std::optional<ExactNumber> exactCombinations(const ExactNumber& n, const ExactNumber& r) {
  const auto top = nonNegativeWhole(n);
  const auto chosen = nonNegativeWhole(r);
  if (!top || !chosen) return std::nullopt;
  if (*chosen > *top) return ExactNumber{};
  const BigInteger rest = *top - *chosen;
  // Choosing r or leaving out r comes to the same, so the shorter product is used: 100 over 98
  // becomes 100·99 / (2·1) = 4950.
  const BigInteger smaller = std::min(*chosen, rest);
  if (smaller > kMaxFactors) return std::nullopt;
  const auto count = smaller.convert_to<unsigned>();
  return ExactNumber::rational(
      BigRational(fallingProduct(*top, count), fallingProduct(count, count)));
}

std::optional<ExactNumber> exactPermutations(const ExactNumber& n, const ExactNumber& r) {
  const auto top = nonNegativeWhole(n);
  const auto chosen = nonNegativeWhole(r);
  if (!top || !chosen) return std::nullopt;
  if (*chosen > *top) return ExactNumber{};
  if (*chosen > kMaxFactors) return std::nullopt;
  return ExactNumber::rational(BigRational(fallingProduct(*top, chosen->convert_to<unsigned>())));
}

}  // namespace numeryx

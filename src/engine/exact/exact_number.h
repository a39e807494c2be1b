#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <optional>
#include <string_view>

namespace numeryx {

using BigInteger = boost::multiprecision::cpp_int;
using BigRational = boost::multiprecision::cpp_rational;

// A value known exactly: a rational multiple of one, of π, or of √m for a whole m > 1 free of
// squares. Zero is always a multiple of one, so that equal values have equal parts.
struct ExactNumber {
  enum class Basis : std::uint8_t { one, pi, root };

  BigRational factor;
  Basis basis = Basis::one;
  BigInteger radicand = 1;  // m of a root; 1 otherwise

  static ExactNumber rational(BigRational factor);
  static ExactNumber piTimes(BigRational factor);
  // factor·√m for a square-free m (m = 1 gives the rational factor).
  static ExactNumber rootTimes(BigRational factor, BigInteger squareFree);

  bool isZero() const { return factor == 0; }
  bool isRational() const { return basis == Basis::one; }
  bool isWhole() const;

  friend bool operator==(const ExactNumber&, const ExactNumber&) = default;
};

// Numerators and denominators wider than this make a step inexact, so that no line's exact track
// grows without bound ((1/3)^100000 falls back to its decimal).
inline constexpr unsigned kMaxExactBits = 4096;

bool withinExactBounds(const BigInteger& value);
bool withinExactBounds(const BigRational& value);

// The steps of the exact track: each gives none where the result is no single term of the kinds
// above (1 + √2, π², 1/π) or leaves the bounds.
std::optional<ExactNumber> exactSum(const ExactNumber& a, const ExactNumber& b);
std::optional<ExactNumber> exactDifference(const ExactNumber& a, const ExactNumber& b);
std::optional<ExactNumber> exactProduct(const ExactNumber& a, const ExactNumber& b);
// None also for a zero divisor, whose failure is the double's to report.
std::optional<ExactNumber> exactQuotient(const ExactNumber& a, const ExactNumber& b);
ExactNumber exactNegation(const ExactNumber& a);
ExactNumber exactMagnitude(const ExactNumber& a);

// The number a decimal literal spells ("0.05" is 1/20, "2.5e-3" is 1/400).
std::optional<ExactNumber> exactFromDecimalText(std::u16string_view text);
// A double that holds a whole number of at most 2^53, the only doubles taken at their word.
std::optional<ExactNumber> exactFromWholeDouble(double value);

}  // namespace numeryx

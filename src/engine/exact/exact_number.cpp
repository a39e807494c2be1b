/*
 * Calculates exactly with single terms, each a rational factor times 1, π or the root of a
 * square-free whole number. A result that is not such a term, as 1 + √2, or whose numbers outgrow
 * the bit limit is given as nothing, so callers must check before going on. Sums need two terms of
 * one kind, while products and quotients of roots are joined through a gcd. Literals and whole
 * doubles enter as rational terms.
 */
#include "engine/exact/exact_number.h"

#include <cmath>

namespace numeryx {
namespace {

bool sameTermKind(const ExactNumber& a, const ExactNumber& b) {
  return a.basis == b.basis && a.radicand == b.radicand;
}

std::optional<ExactNumber> bounded(ExactNumber value) {
  if (!withinExactBounds(value.factor)) return std::nullopt;
  if (value.isZero()) return ExactNumber{};
  return value;
}

// √m·√n for square-free m and n: with g = gcd(m, n), m/g and n/g are coprime and square-free,
// so √m·√n = g·√((m/g)·(n/g)) without factoring anything.
ExactNumber rootProduct(const BigRational& factor, const BigInteger& m, const BigInteger& n) {
  // √6·√10 has g = 2 and gives 2·√15. Equal radicands leave √1, which rootTimes turns into a plain
  // rational.
  const BigInteger g = gcd(m, n);
  return ExactNumber::rootTimes(factor * g, (m / g) * (n / g));
}

BigInteger powerOfTen(unsigned exponent) {
  return boost::multiprecision::pow(BigInteger(10), exponent);
}

// The literal texts are digits with an optional point and an optional exponent; far exponents
// are no school number and would build huge integers.
constexpr long kMaxLiteralExponent = 400;

}  // namespace

ExactNumber ExactNumber::rational(BigRational factor) {
  return ExactNumber{std::move(factor), Basis::one, 1};
}

ExactNumber ExactNumber::piTimes(BigRational factor) {
  if (factor == 0) return {};
  return ExactNumber{std::move(factor), Basis::pi, 1};
}

ExactNumber ExactNumber::rootTimes(BigRational factor, BigInteger squareFree) {
  if (factor == 0 || squareFree == 1) return rational(std::move(factor));
  return ExactNumber{std::move(factor), Basis::root, std::move(squareFree)};
}

bool ExactNumber::isWhole() const { return isRational() && denominator(factor) == 1; }

bool withinExactBounds(const BigInteger& value) {
  // msb accepts only positive values, hence the test for zero and the abs. It counts from 0, so a
  // number of exactly kMaxExactBits bits still passes.
  return value == 0 || msb(abs(value)) < kMaxExactBits;
}

bool withinExactBounds(const BigRational& value) {
  return withinExactBounds(numerator(value)) && withinExactBounds(denominator(value));
}

std::optional<ExactNumber> exactSum(const ExactNumber& a, const ExactNumber& b) {
  // Zero fits every kind of term, so it is handled before the kinds are compared: 0 + √2 is √2.
  if (a.isZero()) return b;
  if (b.isZero()) return a;
  if (!sameTermKind(a, b)) return std::nullopt;
  return bounded({a.factor + b.factor, a.basis, a.radicand});
}

std::optional<ExactNumber> exactDifference(const ExactNumber& a, const ExactNumber& b) {
  return exactSum(a, exactNegation(b));
}

std::optional<ExactNumber> exactProduct(const ExactNumber& a, const ExactNumber& b) {
  if (a.isZero() || b.isZero()) return ExactNumber{};
  if (a.isRational()) return bounded({a.factor * b.factor, b.basis, b.radicand});
  if (b.isRational()) return bounded({a.factor * b.factor, a.basis, a.radicand});
  if (a.basis == ExactNumber::Basis::root && b.basis == ExactNumber::Basis::root) {
    return bounded(rootProduct(a.factor * b.factor, a.radicand, b.radicand));
  }
  // π·π and π·√n cannot be written as one term.
  return std::nullopt;
}

std::optional<ExactNumber> exactQuotient(const ExactNumber& a, const ExactNumber& b) {
  if (b.isZero()) return std::nullopt;
  if (a.isZero()) return ExactNumber{};
  const BigRational factor = a.factor / b.factor;
  if (b.isRational()) return bounded({factor, a.basis, a.radicand});
  // π can only cancel against π, as in 6π / 2π = 3.
  if (b.basis == ExactNumber::Basis::pi) {
    if (a.basis != ExactNumber::Basis::pi) return std::nullopt;
    return bounded(ExactNumber::rational(factor));
  }
  // x / √n = x·√n / n
  if (a.basis == ExactNumber::Basis::pi) return std::nullopt;
  // For 3 / √2 this is 3/2, giving (3/2)·√2; for √6 / √2 it is 1/2, and rootProduct's g = 2 makes
  // that √3.
  const BigRational scaled = factor / BigRational(b.radicand);
  if (a.isRational()) return bounded({scaled, ExactNumber::Basis::root, b.radicand});
  return bounded(rootProduct(scaled, a.radicand, b.radicand));
}

ExactNumber exactNegation(const ExactNumber& a) {
  if (a.isZero()) return a;
  return {-a.factor, a.basis, a.radicand};
}

ExactNumber exactMagnitude(const ExactNumber& a) { return {abs(a.factor), a.basis, a.radicand}; }

std::optional<ExactNumber> exactFromDecimalText(std::u16string_view text) {
  // Most literals are a few digits: read them into a machine word, and build big numbers once.
  constexpr std::size_t kWordDigits = 18;
  std::uint64_t small = 0;
  std::size_t smallDigits = 0;
  BigInteger digits = 0;
  long scale = 0;  // the power of ten the digits are multiplied by
  bool point = false;
  bool anyDigit = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= u'0' && c <= u'9') {
      if (smallDigits < kWordDigits) {
        small = small * 10 + (c - u'0');
        ++smallDigits;
      } else {
        // The first 18 digits, which always fit 64 bits, move into the big integer once, when the
        // 19th arrives.
        if (smallDigits == kWordDigits) digits = small;
        digits = digits * 10 + (c - u'0');
        ++smallDigits;
      }
      anyDigit = true;
      if (point) --scale;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (i < text.size()) {
    if (text[i] != u'e' && text[i] != u'E') return std::nullopt;
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    long exponent = 0;
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
      if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
      exponent = exponent * 10 + (text[i] - u'0');
      // Checked after each digit, so `exponent` cannot overflow however long the text is.
      if (exponent > kMaxLiteralExponent) return std::nullopt;
    }
    scale += negative ? -exponent : exponent;
  }
  // Decimals and exponent have both gone into the scale: 1.25e1 has digits 125 and scale −2 + 1 =
  // −1, so it becomes 125/10.
  if (scale > kMaxLiteralExponent || scale < -kMaxLiteralExponent) return std::nullopt;
  if (smallDigits <= kWordDigits) digits = small;
  if (scale == 0) return ExactNumber::rational(BigRational(digits));
  const BigRational value = scale >= 0
                                ? BigRational(digits * powerOfTen(static_cast<unsigned>(scale)))
                                : BigRational(digits, powerOfTen(static_cast<unsigned>(-scale)));
  return bounded(ExactNumber::rational(value));
}

std::optional<ExactNumber> exactFromWholeDouble(double value) {
  constexpr double kTwoTo53 = 9007199254740992.0;
  // The negated comparison turns NaN away too. Beyond 2^53 a double no longer tells neighbouring
  // whole numbers apart, so its value need not be the exact one.
  if (!(std::fabs(value) <= kTwoTo53) || value != std::trunc(value)) return std::nullopt;
  return ExactNumber::rational(BigRational(static_cast<std::int64_t>(value)));
}

}  // namespace numeryx

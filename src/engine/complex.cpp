/*
 * Implements the arithmetic on pairs of doubles, with powers built from the logarithm, a product
 * and the exponential. The zero tests use an absolute tolerance, whereas division compares its
 * divisor exactly.
 */
#include "complex.h"

#include <cmath>

#include "calc_error.h"

namespace numeryx {
namespace {

constexpr double kZeroTolerance = 1e-12;

}  // namespace

bool Complex::isReal() const { return std::abs(im) < kZeroTolerance; }

bool Complex::isZero() const {
  return std::abs(re) < kZeroTolerance && std::abs(im) < kZeroTolerance;
}

Complex Complex::exp() const {
  const double scale = std::exp(re);
  return {scale * std::cos(im), scale * std::sin(im)};
}

Complex Complex::ln() const { return {std::log(std::sqrt(re * re + im * im)), std::atan2(im, re)}; }

Complex Complex::pow(const Complex& w) const {
  // Zero is sorted out first because its logarithm is not finite. For i^2, ln gives πi/2, the
  // product πi and exp -1 with a rounding residue near 1.2e-16 in im.
  if (!isZero()) return (w * ln()).exp();
  return w.isZero() ? Complex{1, 0} : Complex{0, 0};
}

double Complex::modulus() const { return std::hypot(re, im); }

Complex Complex::polar(double r, double thetaRadians) {
  return {r * std::cos(thetaRadians), r * std::sin(thetaRadians)};
}

Complex operator+(const Complex& a, const Complex& b) { return {a.re + b.re, a.im + b.im}; }

Complex operator-(const Complex& a, const Complex& b) { return {a.re - b.re, a.im - b.im}; }

Complex operator*(const Complex& a, const Complex& b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

Complex operator/(const Complex& a, const Complex& b) {
  const double q = b.re * b.re + b.im * b.im;
  if (q == 0) throw ComplexError(MessageId::complexDivisionByZero);
  // Multiplies by the conjugate of b: for (4+2i)/(1+i), q is 2 and the result 3-i.
  return {(a.re * b.re + a.im * b.im) / q, (a.im * b.re - a.re * b.im) / q};
}

Complex operator-(const Complex& z) { return {0 - z.re, 0 - z.im}; }

}  // namespace numeryx

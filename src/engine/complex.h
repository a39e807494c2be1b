#pragma once

namespace numeryx {

// A complex number as the calculator computes with it: a value type of two doubles.
struct Complex {
  double re = 0;
  double im = 0;

  // Parts smaller than 1e-12 in magnitude count as zero for these tests.
  bool isReal() const;
  bool isZero() const;

  Complex conjugate() const { return {re, -im}; }
  Complex exp() const;
  // The principal logarithm, angle in (−π, π]; only for numbers that are not isZero().
  Complex ln() const;
  // this^w; 0^w is 1 when w is zero and 0 otherwise.
  Complex pow(const Complex& w) const;
  double modulus() const;

  static Complex polar(double r, double thetaRadians);

  friend bool operator==(const Complex&, const Complex&) = default;
};

Complex operator+(const Complex& a, const Complex& b);
Complex operator-(const Complex& a, const Complex& b);
Complex operator*(const Complex& a, const Complex& b);
// Throws ComplexError ("Division durch Null") when the divisor is exactly zero; a divisor that is
// only nearly zero is divided by.
Complex operator/(const Complex& a, const Complex& b);
// 0 − z, so that negating a real number never leaves a negative-zero imaginary part behind.
Complex operator-(const Complex& z);

}  // namespace numeryx

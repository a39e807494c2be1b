/*
 * Computes principal values only where the real function has none. complexBuiltinValue() asks
 * realDomain() first and returns nothing if the real function can take over; otherwise it picks
 * the complex formula. Negative real arguments get branches of their own, which avoid rounding
 * residues.
 */
#include "complex_builtins.h"

#include <cmath>
#include <complex>

#include "angle_mode.h"
#include "angles.h"
#include "calc_error.h"

namespace numeryx {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLn10 = 2.302585092994046;

// Exact, unlike Complex::isReal(): an imaginary part of 1e-13 already leads to the complex
// formulas.
bool isExactlyReal(const Complex& z) { return z.im == 0; }

[[noreturn]] void failDomain() { throw EvalError(MessageId::domain); }

Complex fromStd(const std::complex<double>& z) { return {z.real(), z.imag()}; }

// A negative real number has the argument π; its logarithm is exact in both parts (ln(-1) = πi).
Complex naturalLog(const Complex& z) {
  if (z.re == 0 && z.im == 0) failDomain();
  if (isExactlyReal(z) && z.re < 0) return {std::log(-z.re), kPi};
  return {std::log(z.modulus()), std::atan2(z.im, z.re)};
}

Complex squareRoot(const Complex& z) {
  // Covers an imaginary part of -0.0 too, for which std::sqrt would give -2i instead of 2i at -4.
  if (isExactlyReal(z) && z.re < 0) return {0, std::sqrt(-z.re)};
  return fromStd(std::sqrt(std::complex<double>(z.re, z.im)));
}

// The principal n-th root of a negative number lies at the angle π/n, which degrees give
// exactly where it is a quarter turn (the square root of -4 is 2i, not 1.2e-16+2i).
Complex nthRoot(const Complex& index, const Complex& z) {
  // Reached with index 0 only when z is not real, since realDomain() leaves real arguments with
  // that index to the real function.
  if (index.re == 0 && index.im == 0) throw EvalError(MessageId::divisionByZero);
  if (isExactlyReal(index) && isExactlyReal(z) && z.re < 0) {
    // The fourth root of -16 has magnitude 2 and angle 45, about 1.414+1.414i.
    const double magnitude = std::pow(-z.re, 1 / index.re);
    const double angle = 180 / index.re;
    return {magnitude * cosInMode(angle, AngleMode::deg),
            magnitude * sinInMode(angle, AngleMode::deg)};
  }
  return z.pow(Complex{1, 0} / index);
}

bool realDomain(ComplexBuiltin function, std::span<const Complex> args) {
  for (const Complex& arg : args) {
    if (!isExactlyReal(arg)) return false;
  }
  switch (function) {
    case ComplexBuiltin::sqrt:
      return args[0].re >= 0;
    case ComplexBuiltin::ln:
      return args[0].re > 0;
    case ComplexBuiltin::log:
      // With two arguments the base comes first, so back() is the number in both forms.
      return args.back().re > 0 && (args.size() == 1 || (args[0].re > 0 && args[0].re != 1));
    case ComplexBuiltin::nthroot:
      // The index is cut to a whole number: 3 and 3.7 are odd and leave -8 to the real function, 2
      // does not. Comparing with 0 also covers negative indices, where fmod gives -1.
      return args[1].re >= 0 || args[0].re == 0 || std::fmod(std::trunc(args[0].re), 2) != 0;
  }
  return true;
}

}  // namespace

std::optional<ComplexBuiltin> findComplexBuiltin(std::u16string_view lowerCaseName,
                                                 int argumentCount) {
  if (lowerCaseName == u"sqrt" && argumentCount == 1) return ComplexBuiltin::sqrt;
  if (lowerCaseName == u"ln" && argumentCount == 1) return ComplexBuiltin::ln;
  if (lowerCaseName == u"log" && (argumentCount == 1 || argumentCount == 2)) {
    return ComplexBuiltin::log;
  }
  if (lowerCaseName == u"nthroot" && argumentCount == 2) return ComplexBuiltin::nthroot;
  return std::nullopt;
}

std::optional<Complex> complexBuiltinValue(ComplexBuiltin function, std::span<const Complex> args) {
  if (realDomain(function, args)) return std::nullopt;
  switch (function) {
    case ComplexBuiltin::sqrt:
      return squareRoot(args[0]);
    case ComplexBuiltin::ln:
      return naturalLog(args[0]);
    case ComplexBuiltin::log: {
      const Complex value = naturalLog(args.back());
      if (args.size() == 1) return Complex{value.re / kLn10, value.im / kLn10};
      const Complex base = naturalLog(args[0]);
      // The logarithm is 0 for base 1. Without this check the division would throw a division by
      // zero instead of the domain error.
      if (base.re == 0 && base.im == 0) failDomain();
      return value / base;
    }
    case ComplexBuiltin::nthroot:
      return nthRoot(args[0], args[1]);
  }
  return std::nullopt;
}

}  // namespace numeryx

/*
 * Writes a complex value as text in one of three ways: the real part alone, magnitude and angle,
 * or a sum of real and imaginary part. Real mode throws when the imaginary part is not negligible,
 * and the other two modes give the failed result when either part is not finite. All numbers go
 * through formatNumber, and signs and the unit are joined around them.
 */
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/calc_error.h"
#include "state/format/failed_result.h"
#include "state/format/number_format.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

constexpr double kNegligible = 1e-12;

// Whether a formatted magnitude reads as exactly 1 ("1", "1.00", "1E0", "1.000000e+0").
bool showsOne(const std::u16string& text) {
  std::string ascii;
  for (char16_t c : text) {
    if (c > 0x7F) return false;
    ascii += c == u'E' ? 'e' : static_cast<char>(c);
  }
  double value = 0;
  const auto parsed = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  // The whole text must parse: "1,00" stops at the comma and does not count as 1.
  return parsed.ec == std::errc{} && parsed.ptr == ascii.data() + ascii.size() && value == 1;
}

double angleInMode(double radians, AngleMode mode) {
  switch (mode) {
    case AngleMode::deg:
      return radians * 180 / std::numbers::pi;
    case AngleMode::grad:
      return radians * 200 / std::numbers::pi;
    case AngleMode::rad:
      break;
  }
  return radians;
}

}  // namespace

std::u16string formatComplex(Complex value, ComplexMode mode, AngleMode angleMode,
                             const FormatOptions& options) {
  const double a = value.re;
  const double b = value.im;
  if (mode == ComplexMode::real) {
    // The negated comparison also catches NaN, which compares false with everything and would
    // otherwise pass as real.
    if (!(std::fabs(b) < kNegligible)) throw ComplexError(MessageId::complexResultInRealMode);
    return formatNumber(a, options);
  }
  if (!std::isfinite(a) || !std::isfinite(b)) return std::u16string(kFailedResult);
  if (mode == ComplexMode::polar) {
    // atan2 looks at both signs and so finds the right quadrant: -1+i in degrees has the angle
    // 135, where atan(b / a) would give -45.
    return concat({formatNumber(std::hypot(a, b), options), u"∠",
                   formatNumber(angleInMode(std::atan2(b, a), angleMode), options)});
  }
  // This test comes before the one on the real part, so a value with both parts negligible is
  // still written as a number.
  if (std::fabs(b) < kNegligible) return formatNumber(a, options);
  // The magnitude is formatted without its sign, which the lines below write as the joining + or
  // -: 3 and -2 give 3-2i.
  const std::u16string magnitude = formatNumber(std::fabs(b), options);
  // The unit is written without its 1 also when the magnitude only rounds to 1 (2∠30 is
  // 1.732050808+i).
  const std::u16string imaginary =
      std::fabs(b) == 1 || showsOne(magnitude) ? u"i" : concat({magnitude, u"i"});
  if (std::fabs(a) < kNegligible) return concat({b < 0 ? u"-" : u"", imaginary});
  return concat({formatNumber(a, options), b >= 0 ? u"+" : u"-", imaginary});
}

}  // namespace numeryx

#include "angles.h"

#include <cmath>
#include <limits>

#include "calc_error.h"

namespace numeryx {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

double halfTurn(AngleMode mode) { return mode == AngleMode::deg ? 180 : 200; }

// An angle split into whole quarter turns (0 to 3, counted anticlockwise) and a remainder of at
// most an eighth of a turn either way, both exact: fmod is exact, and subtracting the nearest
// multiple of a quarter turn loses nothing (Sterbenz), so the only rounding left is the
// conversion of the small remainder to radians.
struct ReducedAngle {
  int quadrant;
  double remainder;
};

ReducedAngle reduce(double angle, AngleMode mode) {
  const double turn = 2 * halfTurn(mode);
  const double quarter = turn / 4;
  const double withinTurn = std::fmod(angle, turn);
  const double quarters = std::round(withinTurn / quarter);
  const int quadrant = (static_cast<int>(quarters) % 4 + 4) % 4;
  return {quadrant, withinTurn - quarters * quarter};
}

// The remainder lies within an eighth of a turn. Its sine is ½ at a twelfth of a turn and its
// tangent 1 at an eighth, where the library misses by one unit in the last place
// (sin 30° = 0.49999999999999994), which shows as soon as the result is floored or scaled. In
// grad the twelfth is not a double; the nearest one still has ½ as its correctly rounded sine.
double sinOfRemainder(double remainder, AngleMode mode) {
  if (std::fabs(remainder) == halfTurn(mode) / 6) return std::copysign(0.5, remainder);
  return std::sin(toRadians(remainder, mode));
}

double cosOfRemainder(double remainder, AngleMode mode) {
  return std::cos(toRadians(remainder, mode));
}

double tanOfRemainder(double remainder, AngleMode mode) {
  if (std::fabs(remainder) == halfTurn(mode) / 4) return std::copysign(1.0, remainder);
  return std::tan(toRadians(remainder, mode));
}

// sin 180° would otherwise come out as −sin 0, a zero that prints with a minus sign.
double withoutNegativeZero(double value) { return value == 0 ? 0.0 : value; }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// No multiple of π/2 but 0 is a double. A radian angle that lies within one step of the double
// grid from one stands for it: the nearest double, or the one beside it that a product such as
// 3·π rounds to. Its sine or cosine is then the library's rounding noise (sin π =
// 1.2246467991473532e-16), and the exact value is 0. From about 4·10⁹ on the grid is too coarse
// to tell which angle is meant, and the library's values stand.
constexpr double kCoarsestStep = 0x1p-20;

enum class QuarterTurn { none, even, odd };

struct RadianValues {
  double sine;
  double cosine;
  QuarterTurn at;
};

RadianValues radianValues(double angle) {
  const double sine = std::sin(angle);
  const double cosine = std::cos(angle);
  const double step = std::nextafter(std::fabs(angle), kInfinity) - std::fabs(angle);
  if (step <= kCoarsestStep) {
    if (std::fabs(sine) < step) return {0.0, std::copysign(1.0, cosine), QuarterTurn::even};
    if (std::fabs(cosine) < step) return {std::copysign(1.0, sine), 0.0, QuarterTurn::odd};
  }
  return {sine, cosine, QuarterTurn::none};
}

}  // namespace

double toRadians(double angle, AngleMode mode) {
  if (mode == AngleMode::rad) return angle;
  return angle * kPi / halfTurn(mode);
}

double fromRadians(double radians, AngleMode mode) {
  if (mode == AngleMode::rad) return radians;
  return radians * halfTurn(mode) / kPi;
}

double sinInMode(double angle, AngleMode mode) {
  if (mode == AngleMode::rad) return radianValues(angle).sine;
  if (!std::isfinite(angle)) return kNaN;
  const auto [quadrant, remainder] = reduce(angle, mode);
  switch (quadrant) {
    case 0:
      return withoutNegativeZero(sinOfRemainder(remainder, mode));
    case 1:
      return cosOfRemainder(remainder, mode);
    case 2:
      return withoutNegativeZero(-sinOfRemainder(remainder, mode));
    default:
      return -cosOfRemainder(remainder, mode);
  }
}

double cosInMode(double angle, AngleMode mode) {
  if (mode == AngleMode::rad) return radianValues(angle).cosine;
  if (!std::isfinite(angle)) return kNaN;
  const auto [quadrant, remainder] = reduce(angle, mode);
  switch (quadrant) {
    case 0:
      return cosOfRemainder(remainder, mode);
    case 1:
      return withoutNegativeZero(-sinOfRemainder(remainder, mode));
    case 2:
      return -cosOfRemainder(remainder, mode);
    default:
      return withoutNegativeZero(sinOfRemainder(remainder, mode));
  }
}

double tanInMode(double angle, AngleMode mode) {
  if (mode == AngleMode::rad) {
    const RadianValues values = radianValues(angle);
    if (values.at == QuarterTurn::odd) throw EvalError(MessageId::domain);
    return values.at == QuarterTurn::even ? 0.0 : std::tan(angle);
  }
  if (!std::isfinite(angle)) return kNaN;
  const auto [quadrant, remainder] = reduce(angle, mode);
  if (quadrant % 2 == 0) return withoutNegativeZero(tanOfRemainder(remainder, mode));
  if (remainder == 0) throw EvalError(MessageId::domain);
  return -1 / tanOfRemainder(remainder, mode);
}

}  // namespace numeryx

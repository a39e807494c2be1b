/*
 * Splits the magnitude of an angle by flooring and multiplying by 60, and rounds only the seconds,
 * so carries have to be settled afterwards from the seconds upwards.
 */
#include "engine/dms.h"

#include <cmath>

namespace numeryx {

std::optional<Dms> toDms(double x) {
  // 2^63: the first whole number of degrees past the 64-bit range.
  constexpr double kDegreesLimit = 9223372036854775808.0;
  const double magnitude = std::fabs(x);
  if (!std::isfinite(x) || magnitude >= kDegreesLimit) return std::nullopt;
  const double degrees = std::floor(magnitude);
  const double minutes = std::floor((magnitude - degrees) * 60);
  Dms dms;
  dms.negative = x < 0;
  dms.degrees = static_cast<std::int64_t>(degrees);
  dms.minutes = static_cast<int>(minutes);
  dms.seconds = std::round(((magnitude - degrees) * 60 - minutes) * 60 * 100) / 100;
  // 12.9999999 leaves 59 minutes and 59.99964 seconds, which round to 60 and carry twice, giving
  // 13 degrees.
  if (dms.seconds >= 60) {
    dms.seconds = 0;
    ++dms.minutes;
  }
  if (dms.minutes >= 60) {
    dms.minutes = 0;
    if (dms.degrees == INT64_MAX) return std::nullopt;
    ++dms.degrees;
  }
  return dms;
}

}  // namespace numeryx

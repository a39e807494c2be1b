#pragma once

#include <cstdint>
#include <optional>

namespace numeryx {

// An angle in degrees split into whole degrees, whole minutes and seconds; the sign belongs to
// the whole angle, so that -0.5 keeps it although its degrees are 0.
struct Dms {
  bool negative = false;
  std::int64_t degrees = 0;
  int minutes = 0;
  double seconds = 0;  // rounded to hundredths
};

// Seconds that round to 60 carry into the minutes, and 60 minutes into the degrees, so that
// the parts never read 59'60.00". Nothing for a value that is not finite or whose degrees do not
// fit 64 bits.
std::optional<Dms> toDms(double x);

}  // namespace numeryx

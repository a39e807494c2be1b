#pragma once

#include <cstdint>

namespace numeryx {

// x rounded to `decimals` places after the decimal point; a negative count rounds to tens,
// hundreds and so on (−2 gives whole hundreds). Rounds the way a person rounds the number the
// calculator shows: it works on the shortest decimal text that reads back as x, and halves go
// away from zero. So 1.005 with 2 places is 1.01 and 2.675 is 2.68, although the doubles stored
// for them lie just below those halves; −2.5 with 0 places is −3.
//
// The result is the double nearest to the rounded decimal and keeps the sign of x, also when it
// rounds to zero. NaN and ±∞ come back unchanged; rounding up the very largest doubles past the
// double range gives ±∞.
double roundToDecimals(double x, std::int64_t decimals);

}  // namespace numeryx

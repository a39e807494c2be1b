#pragma once

#include <optional>

#include "engine/angle_mode.h"
#include "engine/exact/exact_number.h"

namespace numeryx {

// sin, cos and tan at the angles of a school table: the multiples of 30° and 45° (in RAD the
// multiples of π/6 and π/4, in GRAD their equals), where the values are 0, ±½, ±√2/2, ±√3/2, ±1,
// ±√3 and ±√3/3. Any other angle, and tan at its poles, gives none.
std::optional<ExactNumber> exactSine(const ExactNumber& angle, AngleMode mode);
std::optional<ExactNumber> exactCosine(const ExactNumber& angle, AngleMode mode);
std::optional<ExactNumber> exactTangent(const ExactNumber& angle, AngleMode mode);

}  // namespace numeryx

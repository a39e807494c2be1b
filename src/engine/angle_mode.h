#pragma once

namespace numeryx {

// A full turn is 360 in deg, 2π in rad and 400 in grad.
enum class AngleMode { deg, rad, grad };

}  // namespace numeryx

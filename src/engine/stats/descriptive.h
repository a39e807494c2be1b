#pragma once

#include <span>

#include "engine/stats/stat_types.h"

namespace numeryx {

// One- and two-variable statistics. Element i weighs freqs[i], or 1 where freqs has no element
// i (an empty freqs weighs everything 1). Failures throw StatComputeError.

// "Liste ist leer", "Haeufigkeit muss >= 0 sein", "n = 0".
StatComputation compute1Var(std::span<const double> xs, std::span<const double> freqs = {});

// Over the pairs up to the shorter list; min and max still cover each whole list.
// "L1 und L2 benoetigt", "Haeufigkeit muss >= 0 sein", "n = 0".
StatComputation compute2Var(std::span<const double> xs, std::span<const double> ys,
                            std::span<const double> freqs = {});

}  // namespace numeryx

#pragma once

#include <optional>

#include "engine/exact/exact_number.h"

namespace numeryx {

// A real line's double and, where every step of the line is exact, the exact value beside it.
struct ExactEvaluation {
  double value = 0;
  std::optional<ExactNumber> exact;
};

}  // namespace numeryx

#pragma once

#include <cstdint>

namespace numeryx {

// The steps one evaluation may take (about one per node of the line, and per node of a term
// each time it is evaluated again) before it is stopped with "Berechnung zu aufwendig", so that
// no line can freeze the calculator.
inline constexpr std::uint64_t kEvaluationStepLimit = 200'000'000;

}  // namespace numeryx

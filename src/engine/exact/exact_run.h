#pragma once

#include <cstdint>
#include <optional>

#include "engine/angle_mode.h"
#include "engine/environment.h"
#include "engine/exact/exact_number.h"
#include "engine/program.h"

namespace numeryx {

struct ExactRunContext {
  AngleMode angleMode;
  const Environment& environment;
  std::int32_t ansSlot = -1;         // the slot of ans, when `ans` is given
  const ExactNumber* ans = nullptr;  // the exact value behind ans
  std::uint64_t stepBudget = 0;      // steps left of the line's evaluation budget
};

// Runs a real line's code a second time in exact numbers, after its double run succeeded. Every
// instruction either has an exact rule or makes the line inexact, and the run stops with none at
// the first such step: random numbers, e, measured constants, functions other than the few with
// exact values, sums, user functions, bit words. A variable is exact when it holds a whole
// number; ans also when its exact value is given. Each step costs one step and one per 64 bits
// of its operands, and a run that would exceed the budget is inexact too.
std::optional<ExactNumber> runExact(const Program& program, const ExactRunContext& context);

}  // namespace numeryx

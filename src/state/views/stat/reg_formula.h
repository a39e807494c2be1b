#pragma once

#include <optional>
#include <string>

#include "engine/stats/stat_types.h"

namespace numeryx {

// The fitted equation of a regression as a function body in x ("2*x-1"). Each coefficient is
// its shortest decimal text that reads back as the same double, with E for the exponent,
// whatever the display format or number base, so that f(x) computes what the fit found. None
// for 1-Var and 2-Var and when a coefficient is missing or not finite.
std::optional<std::u16string> regressionFormula(const StatComputation& computation);

// x as the shortest decimal text that reads back as x: "0.4", "-1.5E-7", "1E21".
std::u16string roundTripText(double x);

}  // namespace numeryx

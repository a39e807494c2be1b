#pragma once

#include <span>
#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// "1var", "2var" and the nine regressions ("linreg" ... "exprege").
bool isStatKind(std::u16string_view kind);

// Runs the set-up's computation over its lists: its values and labels go into the variables,
// its equation into f or g when chosen, its rows onto the results screen. A failure leaves a
// message in the main view and the lists as they were.
void runStatistics(KeyContext& context);

// The value a results row shows for `key`: a polynomial coefficient whose term stays below
// 1e-12 of the largest |y| over the x data is rounding noise of the fit and shows as 0 (a
// quadratic fit of exactly linear data gives a ≈ −3e-17).
double shownStatValue(std::u16string_view kind, std::u16string_view key, double value,
                      std::span<const double> xs, std::span<const double> ys);

}  // namespace numeryx

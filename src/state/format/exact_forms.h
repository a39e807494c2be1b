#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/exact/exact_number.h"
#include "state/format/number_format.h"

namespace numeryx {

// n/d in lowest terms with d > 0 and the sign on n; (0, 0) when there is none.
struct Fraction {
  std::int64_t numerator = 0;
  std::int64_t denominator = 0;
};

std::int64_t gcdInt(std::int64_t a, std::int64_t b);

// The best simple fraction for x: the first continued-fraction convergent with a denominator of
// at most 1,000,000 within about 1e-10 of x, relatively for |x| < 1 (else the last convergent
// below the limit). x = 0 gives (0, 1); NaN, ±∞ and numerators beyond 2^53 give (0, 0).
Fraction doubleToFraction(double x);

// How many cells the result line gives an exact form: the width of its longest decimals.
inline constexpr int kResultLineCells = 15;

// The exact form of a real result whose exact value is known, when the line asks for that kind
// of form: a fraction when the input holds a fraction template, a multiple of π when it holds π,
// a root when it holds a root or sin, cos or tan; whole numbers have none. `shown` is false when
// the form is wider than the result line, which then shows the decimal (◄►≈ offers the form).
// `text` is the normalised input.
// Whether a line holds anything that asks for an exact form of some kind (the line's exact value
// is of no use to the result line otherwise).
bool asksForExactForm(std::u16string_view input, std::u16string_view text);

struct ResultForm {
  std::u16string exactForm;
  bool shown = true;
};
std::optional<ResultForm> exactResultForm(std::u16string_view input, std::u16string_view text,
                                          const ExactNumber& exact);

// What the result line shows and which exact form stands behind it.
struct ResultState {
  std::u16string result;
  std::optional<std::u16string> exactForm;
  bool showMixed = false;
};

// The three toggles of the last result `ans`, whose exact value is `exact` when it is known: the
// new state, or none when the key does nothing. Where ans has no exact value the user asks for an
// approximation, and the toggles offer the best simple fraction (π gives frac(104348,33215)).
// Exact form <-> decimal (fractions, π and e are offered also without a form).
std::optional<ResultState> toggleExactDecimal(const ResultState& state, double ans,
                                              const ExactNumber* exact,
                                              const FormatOptions& options);
// Fraction <-> decimal.
std::optional<ResultState> toggleFracDec(const ResultState& state, double ans,
                                         const ExactNumber* exact, const FormatOptions& options);
// Improper fraction <-> mixed number.
std::optional<ResultState> toggleFracMixed(const ResultState& state, double ans,
                                           const ExactNumber* exact);

}  // namespace numeryx

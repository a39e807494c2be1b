#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/format/number_format.h"

namespace numeryx {

// n/d in lowest terms with d > 0 and the sign on n; (0, 0) when there is none.
struct Fraction {
  std::int64_t numerator = 0;
  std::int64_t denominator = 0;
};

// v ≈ k²·m with m > 1 free of squares.
struct RootFactors {
  std::int64_t k = 0;
  std::int64_t m = 0;
};

std::int64_t gcdInt(std::int64_t a, std::int64_t b);

// The best simple fraction for x: the first continued-fraction convergent with a denominator of
// at most 1,000,000 within about 1e-10 of x, relatively for |x| < 1 (else the last convergent
// below the limit). x = 0 gives (0, 1); NaN, ±∞ and numerators beyond 2^53 give (0, 0).
Fraction doubleToFraction(double x);

// The exact forms in the input-line encoding, or none when x has no such simple form.
// A fraction only when it is x up to the rounding errors of a calculation (relative 1e-13).
std::optional<std::u16string> exactFractionToken(double x);  // frac(3,4)
std::optional<std::u16string> exactPiToken(double x);        // 2π, frac(-π,6)
std::optional<RootFactors> simplifyRoot(double v);
std::optional<std::u16string> exactSqrtToken(double x);  // 2√(2), frac(√(2),2)

// The exact form of a real result: a fraction when the input holds a fraction template, a
// multiple of π when it holds π, a root when it holds one; never for whole numbers below 1e15.
// `text` is the normalised input.
std::optional<std::u16string> detectExactForm(std::u16string_view input, std::u16string_view text,
                                              double x);

// What the result line shows and which exact form stands behind it.
struct ResultState {
  std::u16string result;
  std::optional<std::u16string> exactForm;
  bool showMixed = false;
};

// The three toggles of the last result `ans`: the new state, or none when the key does nothing.
// Exact form <-> decimal (fractions, π and e are offered also without a detected form).
std::optional<ResultState> toggleExactDecimal(const ResultState& state, double ans,
                                              const FormatOptions& options);
// Fraction <-> decimal, with the best fraction whatever its accuracy.
std::optional<ResultState> toggleFracDec(const ResultState& state, double ans,
                                         const FormatOptions& options);
// Improper fraction <-> mixed number.
std::optional<ResultState> toggleFracMixed(const ResultState& state, double ans);

}  // namespace numeryx

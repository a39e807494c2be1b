/*
 * Decides when a result is shown in exact form, and works out the next result state for three
 * toggles between exact form, fraction, mixed number and decimal. A known exact value takes
 * precedence, and otherwise a continued fraction finds a simple approximation of the double. The
 * toggles leave the given state alone and return a changed copy, or nothing when they do not
 * apply. In that state exactForm remembers the form to come back to, and showMixed tells whether
 * the mixed form is chosen.
 */
#include "state/format/exact_forms.h"

#include <cmath>
#include <numbers>

#include "state/format/exact_form_text.h"
#include "state/format/failed_result.h"
#include "state/text/template_syntax.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

constexpr double kMaxDenominator = 1'000'000;
// From here on not every whole number is a double of its own, so a numerator this large could not
// be relied on.
constexpr double kTwoTo53 = 9007199254740992.0;

// How close a convergent must come to stop the expansion. For the toggles, which show the best
// simple approximation, (|x| + 1)·1e-10 from 1 on and relative below, where an absolute bound
// would stop at 1/1000000 for 1/1000001.
double approximationTolerance(double magnitude) {
  // The two bounds meet at magnitude 1. For 3 the tolerance is 4e-10, for 0.5 it is 1e-10, and for
  // 1/1000001 about 2e-16.
  return 1e-10 * std::min(magnitude + 1, 2 * magnitude);
}

// The first convergent of the continued fraction of magnitude > 0 within the tolerance, or the
// last one with a denominator up to 10^6; (0, 0) when there is none.
Fraction convergent(double magnitude, double tolerance) {
  // For 2.5 the first round takes a = 2 and gives 2/1. The remainder 0.5 inverts to 2, and the
  // second round gives (2·2+1)/(2·1+0) = 5/2.
  double h1 = 1, h2 = 0, k1 = 0, k2 = 1;  // the two previous convergents
  double h = 0, k = 0;
  double b = magnitude;
  for (int round = 0; round < 64; ++round) {
    const double a = std::floor(b);
    const double kn = a * k1 + k2;
    // Tested before the convergent is taken over, so that h1 and k1 still hold the last one within
    // the limit.
    if (kn > kMaxDenominator) {
      h = h1;
      k = k1;
      break;
    }
    const double hn = a * h1 + h2;
    h2 = h1;
    h1 = h = hn;
    k2 = k1;
    k1 = k = kn;
    if (std::fabs(magnitude - hn / kn) < tolerance) break;
    b -= a;
    // A remainder this small is rounding noise, and its inverse would be a huge next term or a
    // division by zero.
    if (std::fabs(b) < 1e-10) break;
    b = 1 / b;
  }
  if (k == 0 || k > kMaxDenominator || h >= kTwoTo53) return {};
  auto n = static_cast<std::int64_t>(h);
  auto d = static_cast<std::int64_t>(k);
  const std::int64_t divisor = gcdInt(n, d);
  if (divisor > 1) {
    n /= divisor;
    d /= divisor;
  }
  return {n, d};
}

std::u16string digits(std::int64_t n) {
  const std::string text = std::to_string(n);
  return {text.begin(), text.end()};
}

std::u16string fractionText(std::int64_t n, std::int64_t d) {
  return concat({kFracOpening, digits(n), u",", digits(d), u")"});
}

bool contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

// The fraction the toggles offer for ans: its exact value when that is a rational (none when it
// is whole), else the best simple fraction, which the user asked for.
std::optional<BigRational> offeredRational(double ans, const ExactNumber* exact) {
  // An exact value that is not rational goes on to the approximation below, just as a missing one
  // does.
  if (exact && exact->isRational()) {
    if (exact->isWhole()) return std::nullopt;
    return exact->factor;
  }
  const Fraction f = doubleToFraction(ans);
  // Denominator 0 means that no fraction was found, and 1 that the value is whole. Neither is
  // worth offering.
  if (f.denominator == 0 || f.denominator == 1) return std::nullopt;
  return BigRational(f.numerator, f.denominator);
}

std::optional<std::u16string> offeredFraction(double ans, const ExactNumber* exact) {
  const auto fraction = offeredRational(ans, exact);
  if (!fraction) return std::nullopt;
  return fractionFormText(*fraction).text;
}

// Whether the calculation itself used this kind of number. The marks are looked for in the input
// line, the function names in text.
bool asksFor(ExactNumber::Basis kind, std::u16string_view input, std::u16string_view text) {
  switch (kind) {
    case ExactNumber::Basis::one:
      return contains(input, kFracOpening);
    case ExactNumber::Basis::pi:
      return contains(input, u"π") || contains(text, u"pi");
    case ExactNumber::Basis::root:
      // The trigonometric functions count as well, since they yield roots at common angles, such
      // as √3/2 for the sine of 60 degrees.
      return contains(input, u"√") || contains(text, u"sqrt") || contains(text, u"nthroot") ||
             contains(text, u"sin(") || contains(text, u"cos(") || contains(text, u"tan(");
  }
  return false;
}

bool canToggle(const ResultState& state, double ans) {
  return std::isfinite(ans) && !state.result.empty() && !isFailedResult(state.result);
}

}  // namespace

std::int64_t gcdInt(std::int64_t a, std::int64_t b) {
  // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude does
  // not fit the signed type.
  auto x = a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
  auto y = b < 0 ? 0 - static_cast<std::uint64_t>(b) : static_cast<std::uint64_t>(b);
  // For 12 and 18 the pair runs 18, 12, then 12, 6, then 6, 0, and the result is 6. If one
  // argument is 0, the magnitude of the other comes back.
  while (y != 0) {
    const auto r = x % y;
    x = y;
    y = r;
  }
  return static_cast<std::int64_t>(x);
}

Fraction doubleToFraction(double x) {
  // No fraction is reported as the pair (0, 0), which callers recognise by the denominator. Zero
  // itself is the valid 0/1.
  if (!std::isfinite(x)) return {};
  if (x == 0) return {0, 1};
  // The expansion needs a positive value, so the sign is taken off here and put back on the
  // numerator.
  const double magnitude = std::fabs(x);
  const Fraction f = convergent(magnitude, approximationTolerance(magnitude));
  return {x < 0 ? -f.numerator : f.numerator, f.denominator};
}

bool asksForExactForm(std::u16string_view input, std::u16string_view text) {
  return asksFor(ExactNumber::Basis::one, input, text) ||
         asksFor(ExactNumber::Basis::pi, input, text) ||
         asksFor(ExactNumber::Basis::root, input, text);
}

std::optional<ResultForm> exactResultForm(std::u16string_view input, std::u16string_view text,
                                          const ExactNumber& exact) {
  const auto form = exactFormText(exact);
  if (!form || !asksFor(exact.basis, input, text)) return std::nullopt;
  // The second field tells whether the form fits the result line.
  return ResultForm{form->text, form->cells <= kResultLineCells};
}

std::optional<ResultState> toggleExactDecimal(const ResultState& state, double ans,
                                              const ExactNumber* exact,
                                              const FormatOptions& options) {
  if (!canToggle(state, ans)) return std::nullopt;
  ResultState next = state;
  if (state.exactForm) {
    // exactForm stays set in both directions, so that the next press can return to it. When the
    // result differs from it, as a decimal or a mixed form does, the exact form is shown.
    if (state.result == *state.exactForm) {
      next.result = formatNumberFull(ans, options);
    } else {
      next.result = *state.exactForm;
      // The remembered form may itself be a mixed number, so the flag is read from its text.
      next.showMixed = next.result.starts_with(kMfracOpening);
    }
    return next;
  }
  const Fraction f = doubleToFraction(ans);
  // The order matters. A known exact form comes first, and an exact whole number rules out any
  // guess. π and e are tested before the fraction, because the approximation would otherwise offer
  // 104348/33215 for π.
  if (const auto form = exact ? exactFormText(*exact) : std::nullopt) {
    next.exactForm = form->text;
  } else if (exact && exact->isWhole()) {
    next.result = formatNumberFull(ans, options);
    return next;
  } else if (std::fabs(ans - std::numbers::pi) < 1e-10) {
    next.exactForm.emplace(u"π");
  } else if (std::fabs(ans - std::numbers::e) < 1e-10) {
    next.exactForm.emplace(u"e");
  } else if (f.denominator != 0 && f.denominator != 1) {
    next.exactForm = fractionText(f.numerator, f.denominator);
  } else {
    next.result = formatNumberFull(ans, options);
    return next;
  }
  // Reached when one of the branches above has set exactForm. The ones without a form have already
  // returned with the decimal.
  next.result = *next.exactForm;
  next.showMixed = false;
  return next;
}

std::optional<ResultState> toggleFracDec(const ResultState& state, double ans,
                                         const ExactNumber* exact, const FormatOptions& options) {
  if (!canToggle(state, ans)) return std::nullopt;
  ResultState next = state;
  if (state.result.starts_with(kFracOpening) || state.result.starts_with(kMfracOpening)) {
    next.result = formatNumberFull(ans, options);
    // Forgetting the form makes toggleExactDecimal work it out anew from ans on its next press.
    next.exactForm.reset();
    return next;
  }
  const std::optional<std::u16string> fraction = offeredFraction(ans, exact);
  if (fraction) {
    next.result = *fraction;
    next.exactForm = next.result;
    next.showMixed = false;
  } else {
    // Without a fraction the key still has an effect: it shows the full decimal and leaves
    // exactForm as it was.
    next.result = formatNumberFull(ans, options);
  }
  return next;
}

std::optional<ResultState> toggleFracMixed(const ResultState& state, double ans,
                                           const ExactNumber* exact) {
  if (!std::isfinite(ans) || isFailedResult(state.result)) return std::nullopt;
  // Both forms are built from the value and not from the shown text, so this also works while a
  // decimal is displayed.
  const std::optional<BigRational> fraction = offeredRational(ans, exact);
  if (!fraction) return std::nullopt;
  ResultState next = state;
  next.showMixed = !state.showMixed;
  // 7/3 switches between mfrac(2,1,3) and frac(7,3). For 1/2 the flag changes, but both forms read
  // frac(1,2).
  next.result = next.showMixed ? mixedFormText(*fraction) : fractionFormText(*fraction).text;
  return next;
}

}  // namespace numeryx

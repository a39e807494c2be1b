#include "state/format/exact_forms.h"

#include <cmath>
#include <numbers>

#include "state/format/failed_result.h"
#include "state/text/template_syntax.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

constexpr double kMaxDenominator = 1'000'000;
constexpr double kTwoTo53 = 9007199254740992.0;

// How close a convergent must come to stop the expansion. For the toggles, which show the best
// simple approximation, (|x| + 1)·1e-10 from 1 on and relative below, where an absolute bound
// would stop at 1/1000000 for 1/1000001.
double approximationTolerance(double magnitude) {
  return 1e-10 * std::min(magnitude + 1, 2 * magnitude);
}

// An exact form must be the value itself up to rounding errors of the calculation: 1/666667 is
// no form of 3/2000002, and 665857/941664 none of 1/√2 (its convergent misses by 5e-13).
double exactTolerance(double magnitude) { return 1e-13 * magnitude; }

// The first convergent of the continued fraction of magnitude > 0 within the tolerance, or the
// last one with a denominator up to 10^6; (0, 0) when there is none.
Fraction convergent(double magnitude, double tolerance) {
  double h1 = 1, h2 = 0, k1 = 0, k2 = 1;  // the two previous convergents
  double h = 0, k = 0;
  double b = magnitude;
  for (int round = 0; round < 64; ++round) {
    const double a = std::floor(b);
    const double kn = a * k1 + k2;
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

bool canToggle(const ResultState& state, double ans) {
  return std::isfinite(ans) && !state.result.empty() && !isFailedResult(state.result);
}

}  // namespace

std::int64_t gcdInt(std::int64_t a, std::int64_t b) {
  auto x = a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
  auto y = b < 0 ? 0 - static_cast<std::uint64_t>(b) : static_cast<std::uint64_t>(b);
  while (y != 0) {
    const auto r = x % y;
    x = y;
    y = r;
  }
  return static_cast<std::int64_t>(x);
}

Fraction doubleToFraction(double x) {
  if (!std::isfinite(x)) return {};
  if (x == 0) return {0, 1};
  const double magnitude = std::fabs(x);
  const Fraction f = convergent(magnitude, approximationTolerance(magnitude));
  return {x < 0 ? -f.numerator : f.numerator, f.denominator};
}

std::optional<std::u16string> exactFractionToken(double x) {
  if (!std::isfinite(x) || x == 0) return std::nullopt;
  const double magnitude = std::fabs(x);
  const Fraction f = convergent(magnitude, exactTolerance(magnitude));
  if (f.denominator <= 1) return std::nullopt;
  const double value = static_cast<double>(f.numerator) / static_cast<double>(f.denominator);
  if (!(std::fabs(value - magnitude) <= exactTolerance(magnitude))) return std::nullopt;
  return fractionText(x < 0 ? -f.numerator : f.numerator, f.denominator);
}

std::optional<std::u16string> exactPiToken(double x) {
  if (x == 0 || !std::isfinite(x)) return std::nullopt;
  const Fraction f = doubleToFraction(x / std::numbers::pi);
  if (f.denominator == 0 || f.numerator == 0) return std::nullopt;
  const double value =
      static_cast<double>(f.numerator) / static_cast<double>(f.denominator) * std::numbers::pi;
  if (!(std::fabs(value - x) <= (std::fabs(x) + 1) * 1e-9)) return std::nullopt;
  if (std::abs(f.numerator) > 1000 || f.denominator > 100) return std::nullopt;
  const std::u16string multiple = f.numerator == 1    ? u"π"
                                  : f.numerator == -1 ? u"-π"
                                                      : concat({digits(f.numerator), u"π"});
  if (f.denominator == 1) return multiple;
  return concat({kFracOpening, multiple, u",", digits(f.denominator), u")"});
}

std::optional<RootFactors> simplifyRoot(double v) {
  if (!(v > 0) || !std::isfinite(v)) return std::nullopt;
  const double rounded = std::round(v);
  if (std::fabs(v - rounded) > (v + 1) * 1e-7) return std::nullopt;
  if (rounded < 1 || rounded > 0x1p40) return std::nullopt;
  auto n = static_cast<std::int64_t>(rounded);
  std::int64_t k = 1;
  for (std::int64_t c = 2; c * c <= n; ++c) {
    while (n % (c * c) == 0) {
      n /= c * c;
      k *= c;
    }
  }
  if (n == 1) return std::nullopt;
  return RootFactors{k, n};
}

std::optional<std::u16string> exactSqrtToken(double x) {
  if (x == 0 || !std::isfinite(x)) return std::nullopt;
  const std::u16string sign = x < 0 ? u"-" : u"";
  const double magnitude = std::fabs(x);
  const double tolerance = (magnitude + 1) * 1e-9;
  auto rootText = [](const RootFactors& r) {
    const std::u16string root = concat({kSqrtOpening, digits(r.m), u")"});
    return r.k == 1 ? root : concat({digits(r.k), root});
  };
  if (const auto r = simplifyRoot(x * x)) {
    const double value = static_cast<double>(r->k) * std::sqrt(static_cast<double>(r->m));
    if (std::fabs(value - magnitude) < tolerance) return concat({sign, rootText(*r)});
  }
  const double inverseSquare = 1 / (x * x);
  if (!std::isfinite(inverseSquare)) return std::nullopt;
  if (const auto r = simplifyRoot(inverseSquare)) {
    const std::int64_t d = r->k * r->m;
    const double value =
        static_cast<double>(r->k) * std::sqrt(static_cast<double>(r->m)) / static_cast<double>(d);
    if (d > 1 && d <= 1000 && std::fabs(value - magnitude) < tolerance) {
      return concat({kFracOpening, sign, rootText(*r), u",", digits(d), u")"});
    }
  }
  return std::nullopt;
}

std::optional<std::u16string> detectExactForm(std::u16string_view input, std::u16string_view text,
                                              double x) {
  if (!std::isfinite(x)) return std::nullopt;
  if (x == std::trunc(x) && (x == 0 || std::fabs(x) < 1e15)) return std::nullopt;
  const bool pi = contains(input, u"π") || contains(text, u"pi");
  const bool root = contains(input, u"√") || contains(text, u"sqrt") || contains(text, u"nthroot");
  if (contains(input, kFracOpening) && !pi && !root) {
    if (auto form = exactFractionToken(x)) return form;
  }
  if (pi) {
    if (auto form = exactPiToken(x)) return form;
  }
  if (root) {
    if (auto form = exactSqrtToken(x)) return form;
  }
  return std::nullopt;
}

std::optional<ResultState> toggleExactDecimal(const ResultState& state, double ans,
                                              const FormatOptions& options) {
  if (!canToggle(state, ans)) return std::nullopt;
  ResultState next = state;
  if (state.exactForm) {
    if (state.result == *state.exactForm) {
      next.result = formatNumberFull(ans, options);
    } else {
      next.result = *state.exactForm;
      next.showMixed = next.result.starts_with(kMfracOpening);
    }
    return next;
  }
  const Fraction f = doubleToFraction(ans);
  if (std::fabs(ans - std::numbers::pi) < 1e-10) {
    next.exactForm.emplace(u"π");
  } else if (std::fabs(ans - std::numbers::e) < 1e-10) {
    next.exactForm.emplace(u"e");
  } else if (f.denominator != 0 && f.denominator != 1) {
    next.exactForm = fractionText(f.numerator, f.denominator);
  } else {
    next.result = formatNumberFull(ans, options);
    return next;
  }
  next.result = *next.exactForm;
  next.showMixed = false;
  return next;
}

std::optional<ResultState> toggleFracDec(const ResultState& state, double ans,
                                         const FormatOptions& options) {
  if (!canToggle(state, ans)) return std::nullopt;
  ResultState next = state;
  if (state.result.starts_with(kFracOpening) || state.result.starts_with(kMfracOpening)) {
    next.result = formatNumberFull(ans, options);
    next.exactForm.reset();
    return next;
  }
  const Fraction f = doubleToFraction(ans);
  if (f.denominator != 0 && f.denominator != 1) {
    next.result = fractionText(f.numerator, f.denominator);
    next.exactForm = next.result;
    next.showMixed = false;
  } else {
    next.result = formatNumberFull(ans, options);
  }
  return next;
}

std::optional<ResultState> toggleFracMixed(const ResultState& state, double ans) {
  if (!std::isfinite(ans) || isFailedResult(state.result)) return std::nullopt;
  const Fraction f = doubleToFraction(ans);
  if (f.denominator == 0 || f.denominator == 1) return std::nullopt;
  ResultState next = state;
  next.showMixed = !state.showMixed;
  const std::int64_t whole = std::abs(f.numerator) / f.denominator;
  const std::int64_t rest = std::abs(f.numerator) % f.denominator;
  if (next.showMixed && whole != 0 && rest != 0) {
    next.result = concat({kMfracOpening, digits(f.numerator < 0 ? -whole : whole), u",",
                          digits(rest), u",", digits(f.denominator), u")"});
  } else {
    next.result = fractionText(f.numerator, f.denominator);
  }
  return next;
}

}  // namespace numeryx

#include "state/format/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "state/format/ecma_number_format.h"
#include "state/format/failed_result.h"

namespace numeryx {
namespace {

constexpr RoundingSource kDisplay = RoundingSource::shortestText;

std::u16string fromAscii(std::string_view text) { return {text.begin(), text.end()}; }

int fixedDecimals(const FormatOptions& options) { return std::min(options.fixDigits, 9); }

// The decimals of SCI and ENG: the fixed count, or 6 for FLOAT.
int scientificDecimals(const FormatOptions& options) {
  return options.fixDigits >= 0 ? fixedDecimals(options) : 6;
}

std::string withoutTrailingZeros(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// 10^k: the double nearest the exact power for k >= 0, the library power below.
double powerOfTen(int k) {
  if (k < 0) return std::pow(10.0, k);
  const std::string text = "1e" + std::to_string(k);
  double value = HUGE_VAL;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// x / 10^k with the given decimals.
std::string engineeringMantissa(double x, int k, int decimals) {
  double scaled = x / powerOfTen(k);
  if (!std::isfinite(scaled)) scaled = x * 1e18 / powerOfTen(k + 18);  // 10^k is subnormal
  return fixedForm(scaled, decimals, kDisplay);
}

int integerDigits(std::string_view fixed) {
  const std::size_t start = fixed.starts_with('-') ? 1 : 0;
  return static_cast<int>(std::min(fixed.find('.'), fixed.size()) - start);
}

// A value that rounds to zero has no sign: -0.001 with two decimals is 0.00.
std::string withoutSignOnZero(std::string fixed) {
  if (fixed.starts_with('-') && fixed.find_first_of("123456789") == std::string::npos) {
    fixed.erase(0, 1);
  }
  return fixed;
}

// The FLOAT branch: whole numbers below 1e10 as integers, else 10 significant digits.
std::u16string floatForm(double x) {
  if (x == std::trunc(x) && std::fabs(x) < 1e10) return fromAscii(shortestNumberText(x));
  const std::string text = significantForm(x, 10, kDisplay);
  if (text.find('e') != std::string::npos) return toUpperENotation(fromAscii(text));
  return fromAscii(withoutTrailingZeros(text));
}

}  // namespace

std::u16string toUpperENotation(std::u16string_view text) {
  const auto mark = text.find(u'e');
  if (mark == std::u16string_view::npos) return std::u16string(text);
  std::u16string mantissa(text.substr(0, mark));
  if (mantissa.find(u'.') != std::u16string::npos) {
    while (mantissa.back() == u'0') mantissa.pop_back();
    if (mantissa.back() == u'.') mantissa.pop_back();
  }
  std::u16string_view exponent = text.substr(mark + 1);
  bool negative = false;
  if (!exponent.empty() && (exponent.front() == u'+' || exponent.front() == u'-')) {
    negative = exponent.front() == u'-';
    exponent.remove_prefix(1);
  }
  while (exponent.size() > 1 && exponent.front() == u'0') exponent.remove_prefix(1);
  mantissa += u'E';
  if (negative && exponent != u"0") mantissa += u'-';
  mantissa += exponent;
  return mantissa;
}

std::u16string toEngineering(int decimals, double x) {
  if (!std::isfinite(x)) return std::u16string(kFailedResult);
  if (x == 0) return u"0";
  // k follows from the decimal the user sees, so that 1 <= |x| / 10^k < 1000 holds for it; the
  // logarithm would put exact powers of 1000 one step too low.
  const int exponent = decimalExponent(x);
  int k = 3 * (exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3));
  std::string text = engineeringMantissa(x, k, decimals);
  // Rounding can carry the mantissa to 1000 (999.9999999 with two decimals); it then belongs to
  // the next power of a thousand.
  if (integerDigits(text) > 3) text = engineeringMantissa(x, k += 3, decimals);
  text += 'e';
  if (k >= 0) text += '+';
  text += std::to_string(k);
  return fromAscii(text);
}

std::u16string formatNumber(double x, const FormatOptions& options) {
  if (!std::isfinite(x)) return std::u16string(kFailedResult);
  if (x == 0) x = 0;  // no minus sign on a zero
  switch (options.notation) {
    case NotationMode::sci:
      return toUpperENotation(fromAscii(exponentialForm(x, scientificDecimals(options), kDisplay)));
    case NotationMode::eng:
      return toEngineering(scientificDecimals(options), x);
    case NotationMode::norm:
      break;
  }
  if (options.fixDigits >= 0) {
    return fromAscii(withoutSignOnZero(fixedForm(x, fixedDecimals(options), kDisplay)));
  }
  return floatForm(x);
}

std::u16string formatNumberFull(double x, const FormatOptions& options) {
  if (!std::isfinite(x)) return std::u16string(kFailedResult);
  if (x == 0) return u"0";
  switch (options.notation) {
    case NotationMode::sci:
      return fromAscii(exponentialForm(x, 13, kDisplay));
    case NotationMode::eng:
      return toEngineering(13, x);
    case NotationMode::norm:
      break;
  }
  return floatForm(x);
}

}  // namespace numeryx

#include "decimal_rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace numeryx {
namespace {

// The significant digits of the shortest round-trip text of a positive finite double, and the
// power of ten of the first of them: 1.005 is "1005" with exponent 0, 0.0042 is "42" with −3.
struct DecimalDigits {
  std::array<char, 24> digits{};
  int count = 0;
  int exponent = 0;
};

DecimalDigits decimalDigitsOf(double magnitude) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                     std::chars_format::scientific);
  const std::string_view scientific(text.data(), written.ptr);
  const auto exponentMark = scientific.find('e');

  DecimalDigits result;
  for (char c : scientific.substr(0, exponentMark)) {
    if (c != '.') result.digits[result.count++] = c;
  }
  std::string_view exponentText = scientific.substr(exponentMark + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);  // from_chars rejects '+'
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), result.exponent);
  return result;
}

// Adds one to a string of decimal digits in place; returns false when a carry runs off the front
// (all nines), in which case the digits have become zeros.
bool incrementDigits(char* first, char* last) {
  for (char* digit = last; digit != first;) {
    --digit;
    if (*digit != '9') {
      ++*digit;
      return true;
    }
    *digit = '0';
  }
  return false;
}

}  // namespace

double roundToDecimals(double x, std::int64_t decimals) {
  if (!std::isfinite(x) || x == 0) return x;
  // A double has at most 17 significant digits between 10^-324 and 10^308, so counts beyond
  // ±400 round exactly like ±400; clamping keeps the arithmetic below far from overflow.
  const int places = static_cast<int>(std::clamp<std::int64_t>(decimals, -400, 400));
  const DecimalDigits decimal = decimalDigitsOf(std::fabs(x));

  const int kept = decimal.exponent + places + 1;
  if (kept >= decimal.count) return x;
  if (kept < 0) return std::copysign(0.0, x);

  // The rounded value is the kept digits (possibly none) as a whole number times 10^-places.
  std::array<char, 48> text{};
  char* out = text.data();
  *out++ = '0';  // room for a carry out of the leading digit
  out = std::copy_n(decimal.digits.data(), kept, out);
  if (decimal.digits[kept] >= '5') {
    if (!incrementDigits(text.data() + 1, out)) text[0] = '1';
  }
  *out++ = 'e';
  out = std::to_chars(out, text.data() + text.size(), -places).ptr;

  double magnitude = 0;
  const auto parsed = std::from_chars(text.data(), out, magnitude);
  if (parsed.ec == std::errc::result_out_of_range) {
    magnitude = std::numeric_limits<double>::infinity();
  }
  return std::copysign(magnitude, x);
}

}  // namespace numeryx

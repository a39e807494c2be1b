/*
 * Produces the ECMAScript texts of a double from its decimal digits. Each finite nonzero value is
 * expanded by std::to_chars, either to its shortest text or to its exact value, and parsed into a
 * Decimal. The fixed, exponential and significant forms then round that Decimal in one place and
 * read it out digit by digit, while the shortest text uses the digits unrounded. The sign is kept
 * apart: the Decimal holds the magnitude, and each form puts the minus in front.
 */
#include "state/format/ecma_number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace numeryx {
namespace {

// A positive decimal d1.d2d3… × 10^exponent, without trailing zeros; no digits means zero.
struct Decimal {
  // The point stands behind the first digit: 1500 is "15" with exponent 3, and 0.02 is "2" with
  // exponent -2.
  std::string digits;
  int exponent = 0;
};

// The longest exact expansion of a double has 767 significant digits.
constexpr int kExactDigits = 770;

// Expects the scientific form of to_chars, with an e and a signed exponent: "1.25e+02" gives the
// digits 125 and exponent 2.
Decimal parseScientific(std::string_view text) {
  Decimal result;
  const auto mark = text.find('e');
  for (char c : text.substr(0, mark)) {
    if (c != '.') result.digits.push_back(c);
  }
  std::string_view exponent = text.substr(mark + 1);
  // from_chars accepts a minus but no plus, so the plus has to go first.
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

Decimal decimalOf(double magnitude, RoundingSource source) {
  if (magnitude == 0) return {};
  if (source == RoundingSource::shortestText) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                   std::chars_format::scientific);
    return parseScientific({text.data(), end.ptr});
  }
  // The precision counts digits after the point. The 16 extra places hold the first digit, the
  // point and an exponent such as e-308.
  std::array<char, kExactDigits + 16> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                 std::chars_format::scientific, kExactDigits);
  return parseScientific({text.data(), end.ptr});
}

// Keeps `kept` significant digits; the first dropped digit decides, so an exact half goes up.
Decimal roundToDigits(Decimal value, int kept) {
  const int count = static_cast<int>(value.digits.size());
  if (kept >= count) return value;
  // The first digit lies at least one place below the first dropped one, so the value is under
  // half a unit and becomes zero. With kept at 0 the first digit itself still decides: 0.5 without
  // decimals goes up to 1.
  if (kept < 0) return {};
  const bool up = value.digits[kept] >= '5';
  value.digits.resize(kept);
  if (up) {
    // The carry runs left over nines, which become zeros and are cut off: 1.296 to three digits
    // turns 129 into 13, that is 1.3.
    int i = kept - 1;
    while (i >= 0 && value.digits[i] == '9') --i;
    if (i < 0) {
      // Nothing but nines was kept, or no digit at all, so the value becomes the next power of
      // ten: 9.96 to two digits is 1 with exponent 1, that is 10.
      value.digits.assign(1, '1');
      ++value.exponent;
    } else {
      ++value.digits[i];
      value.digits.resize(i + 1);
    }
  }
  while (!value.digits.empty() && value.digits.back() == '0') value.digits.pop_back();
  // A fresh Decimal also resets the exponent, so that zero does not carry the old one along.
  if (value.digits.empty()) return {};
  return value;
}

// The digit at 10^power, and 0 outside the stored digits. In 123.4 (1234, exponent 2) power 0 has
// index 2, the 3.
char digitAt(const Decimal& value, int power) {
  const int index = value.exponent - power;
  if (index < 0 || index >= static_cast<int>(value.digits.size())) return '0';
  return value.digits[index];
}

void appendExponent(std::string& out, int exponent) {
  // The exponent gets no leading zeros: e+5, where to_chars writes e+05.
  out += 'e';
  out += exponent < 0 ? '-' : '+';
  out += std::to_string(exponent < 0 ? -exponent : exponent);
}

// d.ddd with `decimals` digits after the point, then the exponent.
std::string exponentialText(const Decimal& value, int decimals) {
  std::string out(1, digitAt(value, value.exponent));
  if (decimals > 0) out += '.';
  for (int i = 1; i <= decimals; ++i) out += digitAt(value, value.exponent - i);
  appendExponent(out, value.digits.empty() ? 0 : value.exponent);
  return out;
}

std::string nonFiniteText(double x) {
  if (std::isnan(x)) return "NaN";
  return x < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string shortestNumberText(double x) {
  if (!std::isfinite(x)) return nonFiniteText(x);
  if (x == 0) return "0";
  const Decimal value = decimalOf(std::fabs(x), RoundingSource::shortestText);
  std::string out = x < 0 ? "-" : "";
  const int count = static_cast<int>(value.digits.size());
  const int point = value.exponent + 1;  // digits before the decimal point
  // A whole number: 1500 has the digits 15 and point 4, so two zeros follow.
  if (count <= point && point <= 21) {
    out += value.digits;
    out.append(point - count, '0');
  } else if (0 < point && point <= 21) {
    out += value.digits.substr(0, point);
    out += '.';
    out += value.digits.substr(point);
  } else if (-6 < point && point <= 0) {
    // For 0.00123 the point is -2, which puts two zeros before 123. The last value written this
    // way is 1e-6, with point -5.
    out += "0.";
    out.append(-point, '0');
    out += value.digits;
  } else {
    out += value.digits[0];
    if (count > 1) {
      out += '.';
      out += value.digits.substr(1);
    }
    appendExponent(out, value.exponent);
  }
  return out;
}

int decimalExponent(double x) {
  return decimalOf(std::fabs(x), RoundingSource::shortestText).exponent;
}

std::string fixedForm(double x, int decimals, RoundingSource source) {
  if (!std::isfinite(x)) return nonFiniteText(x);
  if (std::fabs(x) >= 1e21) return shortestNumberText(x);
  decimals = std::clamp(decimals, 0, 100);
  const Decimal exact = decimalOf(std::fabs(x), source);
  // The digits to keep are those before the point plus the decimals: 123.456 with two decimals has
  // exponent 2 and keeps 5 digits, giving 123.46.
  const Decimal value = roundToDigits(exact, exact.exponent + 1 + decimals);
  // The sign comes from x and not from the rounded value, so -0.001 with two decimals is "-0.00".
  std::string out = x < 0 ? "-" : "";
  // Taken after rounding, which may add a place (9.99 with one decimal is 10.0), and at least 0,
  // so that 0.5 gets its leading zero.
  const int top = value.digits.empty() ? 0 : std::max(value.exponent, 0);
  for (int power = top; power >= 0; --power) out += digitAt(value, power);
  if (decimals > 0) out += '.';
  for (int power = -1; power >= -decimals; --power) out += digitAt(value, power);
  return out;
}

std::string exponentialForm(double x, int decimals, RoundingSource source) {
  if (!std::isfinite(x)) return nonFiniteText(x);
  decimals = std::clamp(decimals, 0, 100);
  const Decimal value = roundToDigits(decimalOf(std::fabs(x), source), decimals + 1);
  std::string out = x < 0 ? "-" : "";
  out += exponentialText(value, decimals);
  return out;
}

std::string significantForm(double x, int digits, RoundingSource source) {
  if (!std::isfinite(x)) return nonFiniteText(x);
  digits = std::clamp(digits, 1, 100);
  const Decimal value = roundToDigits(decimalOf(std::fabs(x), source), digits);
  std::string out = x < 0 ? "-" : "";
  const int exponent = value.digits.empty() ? 0 : value.exponent;
  // The exponent after rounding decides: 999.9 to three digits rounds to 1000, whose exponent 3 is
  // no longer below 3, and reads 1.00e+3.
  if (exponent < -6 || exponent >= digits) return out + exponentialText(value, digits - 1);
  if (exponent >= 0) {
    for (int power = exponent; power >= 0; --power) out += digitAt(value, power);
    if (exponent < digits - 1) out += '.';
    for (int power = -1; power > exponent - digits; --power) out += digitAt(value, power);
    return out;
  }
  out += "0.";
  // The zeros behind the point do not count as significant: 0.0123 to two digits runs down to
  // power -3 and gives 0.012.
  for (int power = -1; power > exponent - digits; --power) out += digitAt(value, power);
  return out;
}

}  // namespace numeryx

#include "state/format/shown_value_input.h"

#include <cmath>
#include <string>

#include "state/format/ecma_number_format.h"
#include "state/text/text_concat.h"
#include "state/text/text_scan.h"

namespace numeryx {
namespace {

using text_scan::isAsciiLetter;
using text_scan::isDigit;

int size(std::u16string_view text) { return static_cast<int>(text.size()); }

int digitsFrom(std::u16string_view text, int i) {
  while (i < size(text) && isDigit(text[i])) ++i;
  return i;
}

// The end of the exponent ("e+3", "E-12") that starts at `i`, or -1 when there is none.
int exponentEnd(std::u16string_view text, int i) {
  if (i >= size(text) || (text[i] != u'e' && text[i] != u'E')) return -1;
  int digits = i + 1;
  if (digits < size(text) && (text[digits] == u'+' || text[digits] == u'-')) ++digits;
  const int end = digitsFrom(text, digits);
  return end > digits ? end : -1;
}

// The digits of `mantissa` (with or without a point) times ten to `exponent`, as a plain
// decimal: in a base other than decimal "E" is a digit, so the exponent cannot stay.
std::u16string shiftedDecimal(std::u16string_view mantissa, int exponent) {
  std::u16string digits;
  int point = size(mantissa);
  for (int i = 0; i < size(mantissa); ++i) {
    if (mantissa[i] == u'.') {
      point = i;
    } else {
      digits += mantissa[i];
    }
  }
  point += exponent;
  const int count = static_cast<int>(digits.size());
  if (point <= 0) return u"0." + std::u16string(-point, u'0') + digits;
  if (point >= count) return digits + std::u16string(point - count, u'0');
  return digits.substr(0, point) + u'.' + digits.substr(point);
}

int exponentValue(std::u16string_view digits) {
  int value = 0;
  for (char16_t c : digits) value = value * 10 + (c - u'0');
  return value;
}

// The shortest round-trip text of a finite x; -0 is written as 0.
std::u16string shortestText(double x) {
  const std::string text = shortestNumberText(x == 0 ? 0.0 : x);
  return std::u16string(text.begin(), text.end());
}

}  // namespace

std::u16string shownValueAsInput(std::u16string_view shown, NumberBase base) {
  const bool markDecimals = base != NumberBase::dec;
  std::u16string out;
  for (int i = 0; i < size(shown);) {
    if (!isDigit(shown[i])) {
      out += shown[i++];
      continue;
    }
    int end = digitsFrom(shown, i);
    if (end < size(shown) && shown[end] == u'.') end = digitsFrom(shown, end + 1);
    // Digits that run into a letter are a base-N result ("1Fh", "101b") or an imaginary part.
    const bool suffixed =
        end < size(shown) && isAsciiLetter(shown[end]) && exponentEnd(shown, end) < 0;
    if (suffixed && shown[end] != u'i') {
      while (end < size(shown) && text_scan::isAsciiAlnum(shown[end])) ++end;
      out += shown.substr(i, end - i);
      i = end;
      continue;
    }
    const std::u16string_view number = shown.substr(i, end - i);
    i = end;
    if (const int exponentEnds = exponentEnd(shown, i); exponentEnds >= 0) {
      const bool negative = shown[i + 1] == u'-';
      const int digits = shown[i + 1] == u'+' || negative ? i + 2 : i + 1;
      const std::u16string_view exponent = shown.substr(digits, exponentEnds - digits);
      i = exponentEnds;
      if (markDecimals) {
        const int shift = exponentValue(exponent);
        out += shiftedDecimal(number, negative ? -shift : shift) + u'd';
      } else {
        out += concat({number, u"E", negative ? u"-" : u"", exponent});
      }
    } else {
      out += number;
      if (markDecimals) out += u'd';
    }
    // "4di" would read as a product with the variable d.
    if (markDecimals && i < size(shown) && isAsciiLetter(shown[i])) out += u'×';
  }
  return out;
}

std::u16string valueAsInput(Complex value, NumberBase base) {
  if (!std::isfinite(value.re) || !std::isfinite(value.im)) return {};
  if (value.im == 0) return shownValueAsInput(shortestText(value.re), base);
  const std::u16string imaginary = concat({shortestText(value.im), u"i"});
  if (value.re == 0) return concat({u"(", shownValueAsInput(imaginary, base), u")"});
  const std::u16string_view sign = value.im < 0 ? u"" : u"+";
  return concat(
      {u"(", shownValueAsInput(concat({shortestText(value.re), sign, imaginary}), base), u")"});
}

}  // namespace numeryx

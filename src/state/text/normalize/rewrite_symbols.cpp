#include <array>
#include <optional>
#include <string>
#include <utility>

#include "state/format/unit_conversions.h"
#include "state/text/normalize/normalize_steps.h"
#include "state/text/text_concat.h"
#include "state/text/text_scan.h"

namespace numeryx::normalization {
namespace {

using text_scan::isDigit;
using text_scan::isEngineLetter;
using text_scan::replaceAll;

bool isLineTerminator(char16_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }

// What stands before " key" at the very end of the line, if the line ends that way and holds no
// line break before it.
std::optional<std::u16string_view> valueBeforeKey(std::u16string_view text,
                                                  std::u16string_view key) {
  if (text.size() < key.size() + 1 || !text.ends_with(key)) return std::nullopt;
  const std::size_t blank = text.size() - key.size() - 1;
  if (text[blank] != u' ') return std::nullopt;
  const std::u16string_view value = text.substr(0, blank);
  for (char16_t c : value) {
    if (isLineTerminator(c)) return std::nullopt;
  }
  return value;
}

// A π directly after one of these is multiplied by it (xπ, 2π, )π, π π, !π).
bool multipliesBeforePi(char16_t c) {
  return isEngineLetter(c) || isDigit(c) || c == u'²' || c == u')' || c == u'!' || c == u'π';
}

// … and one of these directly after a π multiplies it (πx, π2, π(…), π√(…), π and a constant
// token); ππ is handled by the rule before.
bool multipliesAfterPi(char16_t c) {
  return (isEngineLetter(c) && c != u'π') || isDigit(c) || c == u'(' || c == u'√';
}

std::u16string replacePi(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'π') {
      out += text[i];
      continue;
    }
    if (i > 0 && multipliesBeforePi(text[i - 1])) out += u'*';
    out += u"pi";
    if (i + 1 < text.size() && multipliesAfterPi(text[i + 1])) out += u'*';
  }
  return out;
}

}  // namespace

std::u16string rewriteConversions(std::u16string_view text) {
  for (const TemperatureConversion& conversion : kTemperatureConversions) {
    if (const auto value = valueBeforeKey(text, conversion.key)) {
      return concat({conversion.prefix, *value, conversion.suffix});
    }
  }
  for (const UnitConversion& conversion : kUnitConversions) {
    if (const auto value = valueBeforeKey(text, conversion.key)) {
      return concat({u"(", *value, u")", conversion.operation});
    }
  }
  return std::u16string(text);
}

std::u16string rewriteSymbols(std::u16string_view text) {
  std::u16string t = replaceAll(text, u"×", u"*");
  t = replaceAll(t, u"÷", u"/");
  t = replacePi(t);
  t = replaceAll(t, u"√", u"sqrt");
  static constexpr std::array<std::u16string_view, 10> kMarkers{
      u"►Pfactor", u"►DMS", u"►Hex", u"►Bin", u"►Dec", u"►Oct", u"►r∠θ", u"►a+bi", u"►f◄►d", u"◄►",
  };
  for (std::u16string_view marker : kMarkers) t = replaceAll(t, marker, u"");
  return t;
}

std::u16string rewriteInverseTrig(std::u16string_view text) {
  static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 6> kNames{{
      {u"sinh⁻¹", u"asinh"},
      {u"cosh⁻¹", u"acosh"},
      {u"tanh⁻¹", u"atanh"},
      {u"sin⁻¹", u"asin"},
      {u"cos⁻¹", u"acos"},
      {u"tan⁻¹", u"atan"},
  }};
  std::u16string t(text);
  for (const auto& [from, to] : kNames) t = replaceAll(t, from, to);
  return t;
}

}  // namespace numeryx::normalization

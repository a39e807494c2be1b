/*
 * Checks a text character by character against the accepted number form, copies it to ASCII and
 * lets std::from_chars convert it without regard to locale.
 */
#include "state/views/data/typed_number.h"

#include <charconv>
#include <string>

namespace numeryx {

std::optional<double> parseTypedNumber(std::u16string_view text) {
  std::string ascii;
  bool digit = false;
  bool point = false;
  std::size_t exponentAt = std::u16string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool afterExponent = exponentAt != std::u16string_view::npos;
    if (c >= u'0' && c <= u'9') {
      digit = true;
    } else if (c == u'.' && !point && !afterExponent) {
      point = true;
    } else if (c == u'E' && digit && !afterExponent) {
      // The mark needs a digit before it and may occur once; a "-" is then accepted right behind
      // it, so "1E-3" passes and "2-5" does not.
      exponentAt = i;
    } else if (!(c == u'-' && (i == 0 || (afterExponent && i == exponentAt + 1)))) {
      return std::nullopt;
    }
    ascii.push_back(static_cast<char>(c));
  }
  // The exponent mark needs its digits: "2E" and "2E-" are no numbers.
  if (!digit || ascii.back() == 'E' || ascii.back() == '-') return std::nullopt;
  double value = 0;
  const char* first = ascii.data();
  if (*first == '-') ++first;
  const auto [end, error] = std::from_chars(first, ascii.data() + ascii.size(), value);
  // A value outside the range of double, such as "1E999", gives none as well.
  if (error != std::errc{} || end != ascii.data() + ascii.size()) return std::nullopt;
  return ascii.front() == '-' ? -value : value;
}

}  // namespace numeryx

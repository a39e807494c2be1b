/*
 * Writes exact rationals and multiples of π or of a square root in the input-line encoding, and
 * counts the cells they are drawn across. The sign and any factor stay in the numerator text, and
 * one shared step puts it over the denominator or leaves the denominator out when it is 1. The
 * width is counted separately because the encoded text also holds brackets and commas, which are
 * not counted.
 */
#include "state/format/exact_form_text.h"

#include <algorithm>
#include <cstdint>

#include "state/text/template_syntax.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

// Written in chunks of 18 digits (Boost's own str() trips a false -Wrestrict of GCC 12 at -O3).
std::u16string digits(const BigInteger& n) {
  constexpr std::uint64_t kChunk = 1'000'000'000'000'000'000;
  BigInteger rest = abs(n);
  std::u16string reversed;
  do {
    const auto chunk = static_cast<std::uint64_t>(rest % kChunk);
    rest /= kChunk;
    std::uint64_t part = chunk;
    // While higher digits remain, all 18 are written, zeros included: 10^18 gives 18 zeros and
    // then a 1. The last chunk stops at its top digit, and the test on i keeps the one 0 of zero.
    for (int i = 0; i < 18 && (rest != 0 || part != 0 || i == 0); ++i) {
      reversed.push_back(static_cast<char16_t>(u'0' + part % 10));
      part /= 10;
    }
  } while (rest != 0);
  // The digits were collected from the lowest up, so the sign goes last and comes first once the
  // text is reversed.
  if (n < 0) reversed.push_back(u'-');
  return {reversed.rbegin(), reversed.rend()};
}

int cellsOf(std::u16string_view text) { return static_cast<int>(text.size()); }

// The numerator over the denominator, or the numerator alone when the denominator is 1.
ExactFormText over(std::u16string numerator, int numeratorCells, const BigInteger& denominator) {
  if (denominator == 1) return {std::move(numerator), numeratorCells};
  const std::u16string bottom = digits(denominator);
  // The two parts stand above each other, so the wider one sets the width: 5 over 12 takes 2
  // cells.
  return {concat({kFracOpening, numerator, u",", bottom, u")"}),
          std::max(numeratorCells, cellsOf(bottom))};
}

// "π", "-π" or the digits before π.
std::u16string piMultiple(const BigInteger& n) {
  const std::u16string factor = n == 1 ? std::u16string() : n == -1 ? u"-" : digits(n);
  return concat({factor, u"π"});
}

}  // namespace

ExactFormText fractionFormText(const BigRational& value) {
  const std::u16string top = digits(numerator(value));
  return over(top, cellsOf(top), denominator(value));
}

std::u16string mixedFormText(const BigRational& value) {
  // Dividing the magnitude keeps the rest positive: -7/3 gives whole 2 and rest 1, written as
  // mfrac with -2, 1 and 3.
  const BigInteger magnitude = abs(numerator(value));
  const BigInteger& d = denominator(value);
  const BigInteger whole = magnitude / d;
  const BigInteger rest = magnitude % d;
  // A whole part of 0 could not carry the sign, so -7/12 stays a plain fraction. With a rest of 0
  // just the whole number remains.
  if (whole == 0 || rest == 0) return fractionFormText(value).text;
  return concat({kMfracOpening, digits(value < 0 ? BigInteger(-whole) : whole), u",", digits(rest),
                 u",", digits(d), u")"});
}

std::optional<ExactFormText> exactFormText(const ExactNumber& value) {
  switch (value.basis) {
    case ExactNumber::Basis::one:
      // Just this basis can give a whole number. A multiple of π or of a root has a form even when
      // its factor is whole.
      if (value.isWhole()) return std::nullopt;
      return fractionFormText(value.factor);
    case ExactNumber::Basis::pi: {
      const std::u16string multiple = piMultiple(numerator(value.factor));
      return over(multiple, cellsOf(multiple), denominator(value.factor));
    }
    case ExactNumber::Basis::root: {
      const BigInteger& k = numerator(value.factor);
      const std::u16string m = digits(value.radicand);
      const std::u16string root = concat({kSqrtOpening, m, u")"});
      // A factor of 1 is left out and -1 leaves its sign: √2, -√2, 3√2.
      const std::u16string factor = k == 1 ? std::u16string() : k == -1 ? u"-" : digits(k);
      const std::u16string multiple = concat({factor, root});
      // The radical sign takes one cell before the radicand.
      const int cells = cellsOf(factor) + 1 + cellsOf(m);
      // For 3√2/4 the numerator takes 3 cells: the factor, the radical sign and the radicand.
      return over(multiple, cells, denominator(value.factor));
    }
  }
  return std::nullopt;
}

}  // namespace numeryx

/*
 * Rewrites numbers of other bases as decimal digits, so that the later steps meet a single
 * notation. The line travels as a LockedText through a chain of passes, where each one works on
 * the result of the one before. Suffixed numbers are read first and their results locked; in a
 * base other than decimal, numbers with a point are locked next, and the plain digits still free
 * are read last. The order matters because a decimal result looks just like a number of the
 * current base. A number too large for a signed 64-bit value keeps its written form.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/text/normalize/normalize_steps.h"
#include "state/text/text_scan.h"

namespace numeryx::normalization {
namespace {

using text_scan::isAsciiAlnum;
using text_scan::isAsciiLetter;
using text_scan::isDigit;
using text_scan::isHexDigit;

// The text being rewritten, with a lock on every code unit that no later pattern may read as a
// digit: constant tokens, and the decimal numbers a suffix has already produced.
struct LockedText {
  std::u16string text;
  // Runs parallel to text, one entry per code unit; both add overloads grow the two together, and
  // the passes index them with the same i.
  std::vector<char> locked;

  int size() const { return static_cast<int>(text.size()); }
  // Also false past the end, so the scanning loops need no bounds check of their own.
  bool free(int i) const { return i < size() && !locked[i]; }
  void add(char16_t c, bool lock) {
    text += c;
    locked.push_back(lock);
  }
  void add(std::u16string_view part, bool lock) {
    text += part;
    locked.insert(locked.end(), part.size(), lock);
  }
};

// A token is U+200D and the name characters after it. The joiner is neither letter nor digit, so
// without the lock a token spelled F would count as standing alone and become 15 in hex.
LockedText lockConstantTokens(std::u16string_view text) {
  LockedText out;
  out.text.reserve(text.size());
  out.locked.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != 0x200D) {
      out.add(text[i++], false);
      continue;
    }
    out.add(text[i++], true);
    while (i < text.size() && text_scan::isNameChar(text[i])) out.add(text[i++], true);
  }
  return out;
}

// Expects an ASCII digit or letter, which the digit tests of the callers ensure; f and F both give
// 15.
int digitValue(char16_t c) {
  if (isDigit(c)) return c - u'0';
  if (c >= u'a' && c <= u'z') return c - u'a' + 10;
  return c - u'A' + 10;
}

// The digits read in `radix` as a signed 64-bit value, or none when they do not fit.
std::optional<std::u16string> decimalOf(std::u16string_view digits, int radix) {
  std::uint64_t value = 0;
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  for (char16_t c : digits) {
    const auto digit = static_cast<std::uint64_t>(digitValue(c));
    // Tested before the multiplication, so that value cannot wrap: in hex 7FFFFFFFFFFFFFFF still
    // fits, 8000000000000000 does not.
    if (value > (kMax - digit) / static_cast<std::uint64_t>(radix)) return std::nullopt;
    value = value * static_cast<std::uint64_t>(radix) + digit;
  }
  // Leading zeros are lost here: 0017 in octal gives 15.
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

bool isBinaryDigit(char16_t c) { return c == u'0' || c == u'1'; }
bool isOctalDigit(char16_t c) { return c >= u'0' && c <= u'7'; }
// Lower-case letters are no digits here: in hex 1F is read as 31, while in 1f the letter beside
// the 1 keeps it as it is.
bool isUpperHexDigit(char16_t c) { return isDigit(c) || (c >= u'A' && c <= u'F'); }

// Numbers written as a run of digits and a suffix letter not followed by a letter (1Fh, 101b).
LockedText replaceSuffixed(LockedText in, bool (*isDigitOf)(char16_t), char16_t suffix, int radix) {
  if (in.text.find(suffix) == std::u16string::npos) return in;
  LockedText out;
  for (int i = 0; i < in.size();) {
    if (!in.free(i) || !isDigitOf(in.text[i])) {
      out.add(in.text[i], in.locked[i]);
      ++i;
      continue;
    }
    int end = i;
    while (in.free(end) && isDigitOf(in.text[end])) ++end;
    const bool suffixed = in.free(end) && in.text[end] == suffix &&
                          (end + 1 >= in.size() || !isAsciiLetter(in.text[end + 1]));
    const auto digits = std::u16string_view(in.text).substr(i, end - i);
    if (suffixed) {
      if (const auto decimal = decimalOf(digits, radix)) {
        // Without the lock, 1010b would become 10 and a hex line would then read that again as 16.
        out.add(*decimal, true);
        i = end + 1;
        continue;
      }
    }
    // Reached without a suffix or on overflow; the digits stay free for the next passes, and the
    // suffix letter is copied by the next round.
    out.add(digits, false);
    i = end;
  }
  return out;
}

// "2.5d" and "12d": a decimal number marked as such keeps its digits.
LockedText replaceDecimalSuffixed(LockedText in) {
  if (in.text.find(u'd') == std::u16string::npos) return in;
  auto digitsFrom = [&](int i) {
    while (in.free(i) && isDigit(in.text[i])) ++i;
    return i;
  };
  auto suffixAt = [&](int i) {
    return in.free(i) && in.text[i] == u'd' &&
           (i + 1 >= in.size() || !isAsciiLetter(in.text[i + 1]));
  };
  LockedText out;
  for (int i = 0; i < in.size();) {
    if (!in.free(i) || !isDigit(in.text[i])) {
      out.add(in.text[i], in.locked[i]);
      ++i;
      continue;
    }
    const int whole = digitsFrom(i);
    int end = -1;
    // For 2.5d, whole stops at the point and end at the d, so 2.5 is kept and the d skipped. The
    // point counts only with a digit after it.
    if (in.free(whole) && in.text[whole] == u'.' && in.free(whole + 1) &&
        isDigit(in.text[whole + 1]) && suffixAt(digitsFrom(whole + 1))) {
      end = digitsFrom(whole + 1);
    } else if (suffixAt(whole)) {
      end = whole;
    }
    if (end < 0) {
      out.add(std::u16string_view(in.text).substr(i, whole - i), false);
      i = whole;
      continue;
    }
    out.add(std::u16string_view(in.text).substr(i, end - i), true);
    i = end + 1;
  }
  return out;
}

// A number with a decimal point is decimal in every base, its exponent included ("0.05",
// ".5", "1.5E-3"): it is locked before the base's digits are read.
LockedText lockDecimalFractions(LockedText in) {
  if (in.text.find(u'.') == std::u16string::npos) return in;
  auto digitsFrom = [&](int i) {
    while (in.free(i) && isDigit(in.text[i])) ++i;
    return i;
  };
  for (int i = 0; i < in.size();) {
    const bool starts = in.free(i) && (isDigit(in.text[i]) || in.text[i] == u'.') &&
                        (i == 0 || !isAsciiAlnum(in.text[i - 1]));
    if (!starts) {
      ++i;
      continue;
    }
    const int whole = digitsFrom(i);
    if (!in.free(whole) || in.text[whole] != u'.') {
      i = std::max(whole, i + 1);
      continue;
    }
    int end = digitsFrom(whole + 1);
    // A point with no digit on either side is no number; "5." does count and is locked.
    if (end == whole + 1 && whole == i) {
      i = end;
      continue;
    }
    // E is also a hex digit, so it belongs to the number only when exponent digits follow: 1.5E-3
    // is locked whole, 1.5E only up to the 5.
    if (in.free(end) && in.text[end] == u'E') {
      int exponent = end + 1;
      if (in.free(exponent) && (in.text[exponent] == u'+' || in.text[exponent] == u'-')) {
        ++exponent;
      }
      if (const int digits = digitsFrom(exponent); digits > exponent) end = digits;
    }
    // Only the locks change. Left free, the 05 of 0.05 would be read as a number of its own in hex
    // or octal and come back as 5, giving 0.5.
    std::fill(in.locked.begin() + i, in.locked.begin() + end, 1);
    i = end;
  }
  return in;
}

// In a base other than decimal: a run of the base's digits with no letter or digit around it.
LockedText replacePlain(const LockedText& in, bool (*isDigitOf)(char16_t),
                        bool (*isNeighbour)(char16_t), int radix) {
  LockedText out;
  for (int i = 0; i < in.size();) {
    if (!in.free(i) || !isDigitOf(in.text[i])) {
      out.add(in.text[i], in.locked[i]);
      ++i;
      continue;
    }
    int end = i;
    while (in.free(end) && isDigitOf(in.text[end])) ++end;
    const auto digits = std::u16string_view(in.text).substr(i, end - i);
    const bool alone = (i == 0 || !isNeighbour(in.text[i - 1])) &&
                       (end >= in.size() || !isNeighbour(in.text[end]));
    // Digits with a neighbour, or too large to fit, are copied as written.
    const auto decimal = alone ? decimalOf(digits, radix) : std::nullopt;
    out.add(decimal ? std::u16string_view(*decimal) : digits, false);
    i = end;
  }
  return out;
}

}  // namespace

std::u16string rewriteBaseNPreprocess(std::u16string_view text, NumberBase base) {
  // Replaced first because rewriteAngleNotation, which runs later, would take the apostrophe for a
  // minutes mark.
  LockedText t = lockConstantTokens(text_scan::replaceAll(text, u"2's(", u"btwos("));
  t = replaceSuffixed(std::move(t), isHexDigit, u'h', 16);
  t = replaceSuffixed(std::move(t), isBinaryDigit, u'b', 2);
  t = replaceSuffixed(std::move(t), isOctalDigit, u'o', 8);
  t = replaceDecimalSuffixed(std::move(t));
  // Has to follow the suffix passes: if 2.5 were already locked, replaceDecimalSuffixed would pass
  // over it and leave the d of 2.5d in the text.
  if (base != NumberBase::dec) t = lockDecimalFractions(std::move(t));
  switch (base) {
    case NumberBase::bin:
      // Here only hex digits count as neighbours: 102 stays whole because of the 2, while 10x
      // becomes 2x. In hex and octal a letter such as x also keeps the number as written.
      t = replacePlain(t, isBinaryDigit, isHexDigit, 2);
      break;
    case NumberBase::hex:
      t = replacePlain(t, isUpperHexDigit, isAsciiAlnum, 16);
      break;
    case NumberBase::oct:
      t = replacePlain(t, isOctalDigit, isAsciiAlnum, 8);
      break;
    case NumberBase::dec:
      break;
  }
  return std::move(t.text);
}

}  // namespace numeryx::normalization

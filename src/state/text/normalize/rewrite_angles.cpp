#include <optional>
#include <string>

#include "state/text/normalize/normalize_steps.h"
#include "state/text/paren_structure.h"
#include "state/text/template_syntax.h"
#include "state/text/text_concat.h"
#include "state/text/text_scan.h"
#include "state/text/tracked_text.h"

namespace numeryx::normalization {
namespace {

using text_scan::isDigit;
using text_scan::isEngineLetter;
using text_scan::isNameChar;

// 0 for degrees, 1 for minutes, 2 for seconds; -1 for other characters.
int markOrder(char16_t c) {
  switch (c) {
    case u'°':
      return 0;
    case u'\'':
      return 1;
    case u'"':
      return 2;
    default:
      return -1;
  }
}

bool isNumberChar(char16_t c) { return isDigit(c) || c == u'.'; }

// Where a number ending at `end` (exclusive) starts: digits and points with an optional exponent
// (2.5, 1E-3); `end` when there is none.
int numberStartBefore(const std::u16string& text, int end) {
  int i = end;
  while (i > 0 && isDigit(text[i - 1])) --i;
  if (i == end) return end;
  int mark = i - 1;
  if (mark >= 0 && (text[mark] == u'+' || text[mark] == u'-')) --mark;
  if (mark >= 1 && (text[mark] == u'E' || text[mark] == u'e') && isNumberChar(text[mark - 1])) {
    i = mark;
  }
  while (i > 0 && isNumberChar(text[i - 1])) --i;
  return i;
}

// Where the name (letters first, then letters and digits) that ends at `end` starts.
int nameStartBefore(const std::u16string& text, int end) {
  int i = end;
  while (i > 0 && isNameChar(text[i - 1])) --i;
  while (i < end && !isEngineLetter(text[i])) ++i;
  return i;
}

// The value that ends the output: a parenthesised group with the name of a call in front, a
// number that is not the tail of a name, or a name. -1 when none.
int operandStart(const TrackedText& out) {
  const std::u16string& text = out.text();
  const int end = out.size();
  if (end == 0) return -1;
  if (text[end - 1] == u')') {
    const int open = out.openOf(end - 1);
    return open < 0 ? -1 : nameStartBefore(text, open);
  }
  const int number = numberStartBefore(text, end);
  if (number < end && (number == 0 || !isNameChar(text[number - 1]))) return number;
  const int name = nameStartBefore(text, end);
  return name < end ? name : -1;
}

// The end of a number or parenthesised group that starts at i, or -1.
int operandEndAfter(std::u16string_view text, const ParenStructure& parens, int i) {
  const int size = static_cast<int>(text.size());
  if (i >= size) return -1;
  if (text[i] == u'(') {
    const int close = parens.closeOf(i);
    return close < 0 ? -1 : close + 1;
  }
  int end = i;
  while (end < size && isNumberChar(text[end])) ++end;
  return end > i ? end : -1;
}

// The factor that turns an angle in degrees (0), radians (1) or gradians (2) into the mode.
std::u16string_view conversionFactor(int from, AngleMode to) {
  static constexpr std::u16string_view kFactors[3][3] = {
      {u"", u"*pi/180", u"*10/9"},
      {u"*180/pi", u"", u"*200/pi"},
      {u"*9/10", u"*pi/200", u""},
  };
  return kFactors[from][static_cast<int>(to)];
}

std::u16string inMode(std::u16string_view value, int from, AngleMode to) {
  const std::u16string_view factor = conversionFactor(from, to);
  if (factor.empty()) return concat({u"(", value, u")"});
  return concat({u"((", value, u")", factor, u")"});
}

}  // namespace

std::u16string rewriteAngleNotation(std::u16string_view text, AngleMode angleMode) {
  const ParenStructure parens(text);
  const int size = static_cast<int>(text.size());
  TrackedText out;
  for (int i = 0; i < size;) {
    const char16_t c = text[i];
    const int order = markOrder(c);
    if (order >= 0) {
      // degrees°minutes'seconds": each part optional, in this order.
      const int start = operandStart(out);
      ++i;
      if (start < 0) continue;  // a mark after no value says nothing
      std::u16string parts[3];
      parts[order] = out.text().substr(start);
      out.cutTo(start);
      for (int next = order + 1; next < 3;) {
        const int end = operandEndAfter(text, parens, i);
        const int nextOrder = end >= 0 && end < size ? markOrder(text[end]) : -1;
        if (nextOrder < next) break;
        parts[nextOrder] = std::u16string(text.substr(i, end - i));
        i = end + 1;
        next = nextOrder + 1;
      }
      std::u16string degrees;
      static constexpr std::u16string_view kDivisors[3] = {u"", u"/60", u"/3600"};
      for (int p = 0; p < 3; ++p) {
        if (parts[p].empty()) continue;
        if (!degrees.empty()) degrees += u'+';
        degrees += parts[p];
        degrees += kDivisors[p];
      }
      out.append(inMode(degrees, 0, angleMode));
      continue;
    }
    // 2ʳ, πʳ, ansʳ, (π/2)ʳ, 100ᵍ: a value in radians or gradians, bound like a factorial. The
    // plain letters stay names, so that 2r is a product with the correlation coefficient.
    if (c == kRadianMark || c == kGradianMark) {
      const int start = operandStart(out);
      if (start >= 0) {
        const std::u16string value = out.text().substr(start);
        out.cutTo(start);
        out.append(inMode(value, c == kRadianMark ? 1 : 2, angleMode));
        ++i;
        continue;
      }
    }
    out.append(c);
    ++i;
  }
  return out.text();
}

}  // namespace numeryx::normalization

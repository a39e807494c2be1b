#include <string>

#include "state/text/normalize/normalize_steps.h"
#include "state/text/paren_structure.h"
#include "state/text/text_scan.h"
#include "state/text/tracked_text.h"

namespace numeryx::normalization {
namespace {

using text_scan::isAsciiAlnum;
using text_scan::isAsciiLetter;
using text_scan::isBlank;
using text_scan::isDigit;

bool startsExponent(char16_t c) { return isDigit(c) || c == u'+' || c == u'-'; }

// Characters a digit multiplies when they follow it directly.
bool followsDigitAsFactor(char16_t c) {
  return isAsciiLetter(c) || c == u'(' || c == 0x200D || c == u'µ' || c == u'ε';
}

bool isOperandChar(char16_t c) { return isAsciiAlnum(c) || c == u'.' || c == u'_'; }

bool isPostfixMark(char16_t c) { return c == u'!' || c == u'%'; }
bool isNameChar(char16_t c) { return isAsciiAlnum(c) || c == u'_'; }

// Where the operand that ends at `end` of the written text starts: a value (a parenthesised
// group with the name of a call in front, or a run of letters, digits, "." and "_") and its
// postfix marks. `end` when there is none.
int operandStartBefore(const TrackedText& out, int end) {
  const std::u16string& written = out.text();
  int start = end;
  while (start > 0 && isPostfixMark(written[start - 1])) --start;
  const int valueEnd = start;
  if (start > 0 && written[start - 1] == u')') {
    start = std::max(out.openOf(start - 1), 0);
    while (start > 0 && isNameChar(written[start - 1])) --start;
  } else {
    while (start > 0 && isOperandChar(written[start - 1])) --start;
  }
  return start == valueEnd ? end : start;
}

// The end of the operand that starts at `start`: an optional sign, a value as on the left (a
// name followed by "(" is a call) and its postfix marks. `start` when there is none.
int operandEndAfter(std::u16string_view text, const ParenStructure& parens, int start) {
  const int size = static_cast<int>(text.size());
  auto groupEnd = [&](int open) {
    const int close = parens.closeOf(open);
    return close < 0 ? size : close + 1;
  };
  int end = start;
  if (end < size && (text[end] == u'+' || text[end] == u'-')) ++end;
  const int valueStart = end;
  while (end < size && isOperandChar(text[end])) ++end;
  if (end < size && text[end] == u'(') end = groupEnd(end);
  if (end == valueStart) return start;
  while (end < size && isPostfixMark(text[end])) ++end;
  return end;
}

// Rewrites every `name` between two operands (a nCr b -> nCr(a,b)). The left operand is taken
// from the text already written, so that a chain takes the previous result as its operand:
// 10 nCr 3 nCr 2 -> nCr(nCr(10,3),2).
std::u16string expandInfix(std::u16string_view text, std::u16string_view name) {
  const int size = static_cast<int>(text.size());
  const int nameLength = static_cast<int>(name.size());
  const ParenStructure parens(text);
  TrackedText out;
  for (int i = 0; i < size;) {
    const bool found = text.substr(i).starts_with(name) &&
                       (out.size() == 0 || !isAsciiLetter(out.text().back())) &&
                       (i + nameLength >= size || !isAsciiLetter(text[i + nameLength]));
    if (!found) {
      out.append(text[i++]);
      continue;
    }
    int leftEnd = out.size();
    while (leftEnd > 0 && isBlank(out.text()[leftEnd - 1])) --leftEnd;
    const int leftStart = operandStartBefore(out, leftEnd);
    int rightStart = i + nameLength;
    while (rightStart < size && isBlank(text[rightStart])) ++rightStart;
    const int rightEnd = operandEndAfter(text, parens, rightStart);
    if (leftStart == leftEnd || rightStart == rightEnd) {
      out.append(name);
      i += nameLength;
      continue;
    }
    const std::u16string left = out.text().substr(leftStart, leftEnd - leftStart);
    out.cutTo(leftStart);
    out.append(name);
    out.append(u'(');
    out.append(left);
    out.append(u',');
    out.append(text.substr(rightStart, rightEnd - rightStart));
    out.append(u')');
    i = rightEnd;
  }
  return out.text();
}

}  // namespace

// The exponent mark E stands for "times ten to the power of the digits after it". Without a
// number before it the factor is 1 (E5 is 1E5); without digits after it the line has no value,
// and "1E" keeps it from being read as Euler's e.
std::u16string rewriteLoneExponent(std::u16string_view text) {
  const std::size_t size = text.size();
  std::u16string out;
  out.reserve(size + 4);
  for (std::size_t i = 0; i < size; ++i) {
    const char16_t c = text[i];
    if (c != u'E') {
      out += c;
      continue;
    }
    const char16_t before = i > 0 ? text[i - 1] : u'\0';
    const char16_t after = i + 1 < size ? text[i + 1] : u'\0';
    const bool afterNumber = isDigit(before) || before == u'.' || before == u')';
    const bool withExponent = startsExponent(after);
    const bool inName = isAsciiAlnum(before) || before == u'_' || isAsciiAlnum(after);
    if (!afterNumber && (withExponent || !inName)) out += u'1';
    out += c;
  }
  return out;
}

namespace {

// The rectangular-polar conversions carry a digit inside their names; 2p is no product there.
constexpr std::u16string_view kNamesWithDigit[] = {u"r2p_r", u"r2p_t", u"p2r_x", u"p2r_y"};

// The length of such a name at `i`, where the text written so far ends in `before`; 0 if none.
std::size_t nameWithDigitAt(std::u16string_view text, std::size_t i, char16_t before) {
  if (isNameChar(before)) return 0;
  for (std::u16string_view name : kNamesWithDigit) {
    if (text.substr(i).starts_with(name)) return name.size();
  }
  return 0;
}

}  // namespace

std::u16string insertProductAfterDigit(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const std::size_t length = nameWithDigitAt(text, i, out.empty() ? u' ' : out.back())) {
      out += text.substr(i, length);
      i += length - 1;
      continue;
    }
    out += text[i];
    if (!isDigit(text[i]) || i + 1 >= text.size() || !followsDigitAsFactor(text[i + 1])) continue;
    // 2E5 is a number, and 2E without exponent digits is no product with Euler's e.
    if (text[i + 1] == u'E') continue;
    out += u'*';
  }
  return out;
}

// A percentage ends its operand as a ")" does: 15%200 is 15% of 200.
std::u16string insertProductAfterGroup(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if ((text[i] != u')' && text[i] != u'%') || i + 1 >= text.size()) continue;
    const char16_t next = text[i + 1];
    if (next == u'E') continue;
    if (isAsciiAlnum(next) || next == u'(' || next == 0x200D || next == u'µ' || next == u'ε') {
      out += u'*';
      out += next;
      ++i;
    }
  }
  return out;
}

std::u16string expandInfixCombinatorics(std::u16string_view text) {
  return expandInfix(expandInfix(text, u"nCr"), u"nPr");
}

std::u16string balanceParentheses(std::u16string_view text) {
  std::ptrdiff_t opened = 0;
  std::ptrdiff_t closed = 0;
  for (char16_t c : text) {
    if (c == u'(') ++opened;
    if (c == u')') ++closed;
  }
  std::u16string out(text);
  if (opened > closed) out.append(static_cast<std::size_t>(opened - closed), u')');
  return out;
}

}  // namespace numeryx::normalization

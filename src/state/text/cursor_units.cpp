/*
 * Recognises the pieces of an input line that the cursor and delete treat as one, by comparing the
 * text with fixed names and with the constant mark. Both public queries go through longestUnit,
 * which tries the starts before p, has unitLengthAt measure the unit at each, and keeps the
 * longest whose ends pass the caller's test. Nothing is stored between calls; p must lie within
 * the text.
 */
#include "state/text/cursor_units.h"

#include <algorithm>

namespace numeryx {
namespace {

constexpr char16_t kConstantMark = u'\u200D';

// Functions are units together with their "(" (and a "⁻¹" in front of it).
constexpr std::u16string_view kFunctions[] = {
    u"sin", u"cos", u"tan", u"sinh", u"cosh", u"tanh", u"ln", u"log", u"logBASE", u"abs", u"frac",
    u"mfrac", u"sqrt", u"nthroot", u"round", u"ipart", u"fpart", u"intf", u"min", u"max", u"mod",
    u"lcm", u"gcd", u"not", u"randint", u"conj", u"real", u"imag", u"angle", u"sum", u"prod", u"√",
    u"ⁿ√", u"Σ", u"Π",
    // The distribution functions' page writes these.
    u"normalpdf", u"normalcdf", u"invNorm", u"binompdf", u"binomcdf", u"poissonpdf", u"poissoncdf",
    u"invBinom"};
constexpr std::u16string_view kWords[] = {u"ans", u"nCr", u"nPr", u"rand"};

bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

int length(std::u16string_view text) { return static_cast<int>(text.size()); }

// The unit that starts at q, or 0.
int unitLengthAt(std::u16string_view text, int q) {
  const std::u16string_view rest = text.substr(static_cast<std::size_t>(q));
  int best = 0;
  for (std::u16string_view name : kFunctions) {
    // A function name counts only with its "(": "sin(" gives 3 + 0 + 1 = 4 and "sin⁻¹(" gives 3 +
    // 2 + 1 = 6, while a bare "sin" gives nothing.
    if (!rest.starts_with(name)) continue;
    std::u16string_view after = rest.substr(name.size());
    int extra = 0;
    if (after.starts_with(u"⁻¹")) extra = 2;
    if (after.substr(static_cast<std::size_t>(extra)).starts_with(u"(")) {
      best = std::max(best, length(name) + extra + 1);
    }
  }
  for (std::u16string_view word : kWords) {
    // "randint(" also starts with "rand"; the maximum keeps 8 rather than 4.
    if (rest.starts_with(word)) best = std::max(best, length(word));
  }
  if (!rest.empty() && rest.front() == kConstantMark) {
    int i = 1;
    while (i < length(rest) && (isLetter(rest[i]) || (rest[i] >= u'0' && rest[i] <= u'9') ||
                                rest[i] == u'µ' || rest[i] == u'ε')) {
      ++i;
    }
    best = std::max(best, i);
  }
  // A constant mark with no name behind it has length 1 and is no unit.
  return best > 1 ? best : 0;
}

// The units' starts lie at most this far before a position inside them.
constexpr int kLongestUnit = 12;

template <class Holds>
std::optional<CursorUnit> longestUnit(std::u16string_view text, int p, Holds holds) {
  std::optional<CursorUnit> found;
  for (int q = std::max(0, p - kLongestUnit); q < p; ++q) {
    const int size = unitLengthAt(text, q);
    // Starts can overlap: in "ⁿ√(" with p = 3, q = 0 gives 3 characters and q = 1 only "√(" with
    // 2, so the whole root wins.
    if (size > 0 && holds(q, q + size) && (!found || size > found->end - found->start)) {
      found = CursorUnit{q, q + size};
    }
  }
  return found;
}

}  // namespace

std::optional<CursorUnit> unitAround(std::u16string_view text, int p) {
  return longestUnit(text, p, [p](int start, int end) { return start < p && p < end; });
}

std::optional<CursorUnit> unitEndingAt(std::u16string_view text, int p) {
  return longestUnit(text, p, [p](int, int end) { return end == p; });
}

}  // namespace numeryx

#include "state/text/template_parts.h"

#include <algorithm>

#include "state/text/input_text.h"
#include "state/text/template_syntax.h"

namespace numeryx {
namespace {

struct Opening {
  std::u16string_view text;
  std::size_t parts;
};

constexpr Opening kOpenings[] = {
    {kMfracOpening, 3}, {kFracOpening, 2}, {kNthRootOpening, 2}, {kSqrtOpening, 1},
    {kAbsOpening, 1},   {kLogOpening, 2},  {kSumOpening, 3},     {kProductOpening, 3},
};

std::optional<Opening> openingAt(std::u16string_view text, int i) {
  const std::u16string_view rest = text.substr(static_cast<std::size_t>(i));
  for (const Opening& opening : kOpenings) {
    if (!rest.starts_with(opening.text)) continue;
    // The tails of longer openings are not openings of their own.
    if (opening.text == kFracOpening && i > 0 && text[i - 1] == u'm') return std::nullopt;
    if (opening.text == kSqrtOpening && i > 0 && text[i - 1] == u'ⁿ') return std::nullopt;
    if (opening.text == kLogOpening && i > 0 && text[i - 1] >= u'a' && text[i - 1] <= u'z') {
      return std::nullopt;
    }
    return opening;
  }
  return std::nullopt;
}

}  // namespace

bool TemplateParts::allEmpty(std::u16string_view text) const {
  return std::ranges::all_of(parts,
                             [&](const Part& p) { return isEmptyPart(text, p.start, p.end); });
}

std::optional<TemplateParts> templateAt(std::u16string_view text, const ParenStructure& parens,
                                        int start) {
  const auto opening = openingAt(text, start);
  if (!opening) return std::nullopt;
  const int open = start + lengthOf(opening->text) - 1;
  const int close = parens.closeOf(open);
  const auto commas = parens.commasOf(open);
  // A log with one argument is the plain logarithm, not the template.
  if (close < 0 || commas.size() + 1 != opening->parts) return std::nullopt;
  TemplateParts found{start, close, {}};
  int partStart = open + 1;
  if (opening->parts == 3 && (text[start] == kSumSymbol || text[start] == kProductSymbol)) {
    const auto math = MathTemplateInfo::tryParse(text, start);
    if (!math) return std::nullopt;
    partStart = math->slots.front().start;
  }
  for (int comma : commas) {
    found.parts.push_back({partStart, comma});
    partStart = comma + 1;
  }
  found.parts.push_back({partStart, close});
  return found;
}

std::optional<TemplateParts> templateHolding(std::u16string_view text, int p) {
  const ParenStructure parens(text);
  std::optional<TemplateParts> innermost;
  for (int i = 0; i < std::min(p, lengthOf(text)); ++i) {
    auto found = templateAt(text, parens, i);
    if (!found || p > found->end) continue;
    if (std::ranges::any_of(found->parts,
                            [p](const auto& part) { return part.start <= p && p <= part.end; })) {
      innermost = std::move(found);
    }
  }
  return innermost;
}

std::optional<TemplateParts> templateClosedAt(std::u16string_view text, int close) {
  const ParenStructure parens(text);
  for (int i = close - 1; i >= 0; --i) {
    if (auto found = templateAt(text, parens, i); found && found->end == close) return found;
  }
  return std::nullopt;
}

bool isWellFormedLine(std::u16string_view text) {
  const ParenStructure parens(text);
  for (int i = 0; i < lengthOf(text); ++i) {
    const auto opening = openingAt(text, i);
    if (!opening) continue;
    const auto found = templateAt(text, parens, i);
    // Any log that is no template is the plain logarithm.
    if (!found && opening->text == kLogOpening) continue;
    if (!found) return false;
    for (const auto& part : found->parts) {
      if (part.start >= part.end) return false;
    }
  }
  return true;
}

}  // namespace numeryx

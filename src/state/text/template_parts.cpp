/*
 * Finds the templates of an input line and tells which of their parts, or which exponent box, a
 * position lies in. templateAt recognises a template at one start, from its opening text and the
 * commas of its "("; the searches and the check of the whole line try it at one start after
 * another. A position p counts as inside a part from the part's start up to and including its end,
 * where the comma or the ")" stands.
 */
#include "state/text/template_parts.h"

#include <algorithm>

#include "state/text/input_text.h"
#include "state/text/template_syntax.h"

namespace numeryx {
namespace {

// `text` must end in its "(", since templateAt takes the last character as the bracket; `parts` is
// one more than the number of commas required.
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

// A box is whole like a template's part: closed by its end mark, never empty, and its brackets
// and commas are its own.
bool isWholeBox(std::u16string_view text, int caret) {
  const ExponentExtent box = exponentAt(text, caret);
  if (!box.closedIn(text) || box.contentStart >= box.end) return false;
  int depth = 0;
  for (int i = box.contentStart; i < box.end; ++i) {
    if (text[i] == u'(') ++depth;
    // Checked at each step and not only at the end: ")(" also adds up to 0, but its ")" closes
    // nothing inside the box.
    if ((text[i] == u')' && --depth < 0) || (text[i] == u',' && depth == 0)) return false;
  }
  return depth == 0;
}

}  // namespace

bool TemplateParts::allEmpty(std::u16string_view text) const {
  return std::ranges::all_of(parts,
                             [&](const Part& p) { return isEmptyPart(text, p.start, p.end); });
}

// `parens` must be built from the same text. Commas in nested brackets do not count: f(1,2),3 has
// one comma of its own and so two parts.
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
      // Starts are tried from left to right and templates that hold the same p are nested, so the
      // last match is the innermost.
      innermost = std::move(found);
    }
  }
  return innermost;
}

std::optional<ExponentExtent> innermostBoxPartAt(std::u16string_view text, int p) {
  auto box = innermostBoxAt(text, p);
  if (!box) return std::nullopt;
  // A template that starts after the box's caret and holds p lies inside the box, so its part is
  // nearer to p than the box is.
  if (const auto holder = templateHolding(text, p); holder && holder->start > box->caret) {
    return std::nullopt;
  }
  return box;
}

std::optional<TemplateParts> templateClosedAt(std::u16string_view text, int close) {
  const ParenStructure parens(text);
  for (int i = close - 1; i >= 0; --i) {
    if (auto found = templateAt(text, parens, i); found && found->end == close) return found;
  }
  return std::nullopt;
}

// Plain brackets outside boxes and templates are not checked, so 2+( passes.
bool isWellFormedLine(std::u16string_view text) {
  const ParenStructure parens(text);
  for (int i = 0; i < lengthOf(text); ++i) {
    if (opensExponentBox(text, i) && !isWholeBox(text, i)) return false;
    const auto opening = openingAt(text, i);
    if (!opening) continue;
    const auto found = templateAt(text, parens, i);
    // Any log that is no template is the plain logarithm.
    if (!found && opening->text == kLogOpening) continue;
    if (!found) return false;
    for (const auto& part : found->parts) {
      // Only a part without any character fails; a slot mark is enough to fill it.
      if (part.start >= part.end) return false;
    }
  }
  return true;
}

ClosingBracket closingBracketAt(std::u16string_view text, int p) {
  std::optional<TemplateParts::Part> part;
  if (const auto box = innermostBoxPartAt(text, p)) {
    part = TemplateParts::Part{box->contentStart, box->end};
  } else if (const auto holder = templateHolding(text, p)) {
    // The search cannot fail, because templateHolding returns only a template with a part that
    // passes this same test.
    part = *std::ranges::find_if(
        holder->parts, [p](const TemplateParts::Part& q) { return q.start <= p && p <= q.end; });
  }
  if (!part) return {};
  int depth = 0;
  for (int i = part->start; i < p; ++i) {
    if (text[i] == u'(') ++depth;
    if (text[i] == u')') --depth;
  }
  const bool onEmptySlot = p == part->start && isEmptyPart(text, part->start, part->end);
  // A positive depth means that a bracket opened in this part is still open at p: at the end of
  // (1+2 the part is not left, at the end of (1+2) it is.
  if ((p == part->end || onEmptySlot) && depth <= 0) {
    return {ClosingBracket::leavesPart, part->end};
  }
  if (p < part->end && text[p] == u')') return {ClosingBracket::stepsOver, part->end};
  return {};
}

}  // namespace numeryx

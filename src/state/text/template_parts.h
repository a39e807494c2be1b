#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "state/text/exponent_extent.h"
#include "state/text/paren_structure.h"

namespace numeryx {

// A template of the two-dimensional line with all of its parts: frac(N,D), mfrac(W,N,D), √(X),
// ⁿ√(N,X), abs(X), log(B,X) and Σ/Π(x=L,U,E). A part is [start, end) with end its "," or ")".
struct TemplateParts {
  struct Part {
    int start = 0;
    int end = 0;
  };
  int start = 0;  // the opening's first character
  int end = 0;    // the closing ")"
  std::vector<Part> parts;

  bool allEmpty(std::u16string_view text) const;
};

// The template whose opening starts at `start`, when it is complete.
std::optional<TemplateParts> templateAt(std::u16string_view text, const ParenStructure& parens,
                                        int start);
// The innermost complete template with a part that holds p (its end included).
std::optional<TemplateParts> templateHolding(std::u16string_view text, int p);
// The exponent box whose content holds p, when no template's part inside the box holds p too.
std::optional<ExponentExtent> innermostBoxPartAt(std::u16string_view text, int p);
// The complete template whose closing ")" is at `close`.
std::optional<TemplateParts> templateClosedAt(std::u16string_view text, int close);
// Whether every template opening of the line has its separators and its closing, in order, and
// every part holds something (at least "▯"); every exponent box has its end mark, holds
// something and closes the brackets it opens.
bool isWellFormedLine(std::u16string_view text);

// What a ")" typed at p does in the two-dimensional line. At the end of the innermost template
// part or exponent box around p (or on its empty slot), when that part has no "(" of its own
// still open, it leaves the part as ► does from the part's end; in front of a ")" inside a part
// it steps over it, since a second one there would close nothing of the part; anywhere else it
// is a bracket.
struct ClosingBracket {
  enum Kind { bracket, leavesPart, stepsOver } kind = bracket;
  int partEnd = 0;  // where ► leaves the part from
};
ClosingBracket closingBracketAt(std::u16string_view text, int p);

}  // namespace numeryx

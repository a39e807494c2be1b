#pragma once

#include <optional>
#include <string_view>
#include <vector>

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
// The complete template whose closing ")" is at `close`.
std::optional<TemplateParts> templateClosedAt(std::u16string_view text, int close);
// Whether every template opening of the line has its separators and its closing, in order, and
// every part holds something (at least "▯").
bool isWellFormedLine(std::u16string_view text);

}  // namespace numeryx

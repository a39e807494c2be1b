#pragma once

#include <optional>
#include <string_view>

namespace numeryx {

// The one rule for how far an exponent reaches; the drawing, the cursor and normalisation all
// follow it. After "^" an optional "-", then as long as possible: digits, ".", letters, "_",
// "▯", "π", "!", "√", "ⁿ", "Σ", "Π", "⁻¹", a constant's mark, whole parenthesised groups and
// further powers with their own exponents. The exponent-end mark stops it (after it the line is
// back on the base), and it also closes one inner exponent that is still open.
struct ExponentExtent {
  int caret = 0;  // the "^"
  int end = 0;    // one past the exponent's last character; the end mark when there is one
};

// One past the last character of the exponent whose "^" is at `caret`, looking no further
// than `limit`.
int exponentEnd(std::u16string_view text, int caret, int limit);
inline int exponentEnd(std::u16string_view text, int caret) {
  return exponentEnd(text, caret, static_cast<int>(text.size()));
}
// The innermost exponent that p lies in: after its "^", up to and including its end.
std::optional<ExponentExtent> innermostExponentAt(std::u16string_view text, int p);

}  // namespace numeryx

#pragma once

#include <optional>
#include <string_view>

namespace numeryx {

// The one rule for how far an exponent reaches; the drawing, the cursor and normalisation all
// follow it. An exponent box ("^", the box mark, its content, the end mark) holds everything up
// to its matching end mark; the exponents inside it take their own end marks along. Any other
// "^" scans: an optional "-", then as long as possible: digits, ".", letters, "_", "▯", "π",
// "!", "√", "ⁿ", "Σ", "Π", "⁻¹", a constant's mark, whole parenthesised groups, whole boxes and
// further powers with their own exponents. The exponent-end mark stops it (after it the line is
// back on the base), and it also closes one inner exponent that is still open.
struct ExponentExtent {
  int caret = 0;         // the "^"
  int contentStart = 0;  // the exponent's first character: behind the "^" or the box mark
  int end = 0;           // one past the exponent's last character; the end mark when there is one
  bool box = false;

  // Whether its end mark is there (a box from an unfinished text may lack it).
  bool closedIn(std::u16string_view text) const;
};

// Whether the "^" at `caret` opens an exponent box.
bool opensExponentBox(std::u16string_view text, int caret);
// One past the last character of the exponent whose "^" is at `caret`, looking no further
// than `limit`.
int exponentEnd(std::u16string_view text, int caret, int limit);
inline int exponentEnd(std::u16string_view text, int caret) {
  return exponentEnd(text, caret, static_cast<int>(text.size()));
}
ExponentExtent exponentAt(std::u16string_view text, int caret);
// The innermost exponent that p lies in: after its "^", up to and including its end.
std::optional<ExponentExtent> innermostExponentAt(std::u16string_view text, int p);
// The innermost exponent box whose content holds p (its end included).
std::optional<ExponentExtent> innermostBoxAt(std::u16string_view text, int p);

}  // namespace numeryx

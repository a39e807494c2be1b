#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace numeryx {

// Queries on the input line. Templates are written inline and delimited by ordinary "(" "," ")"
// (frac(N,D), mfrac(W,N,D), √(X), ⁿ√(N,X), abs(X), log(B,X), Σ(x=L,U,E), Π(…), ^E, "▯" for an
// empty slot). Parts are found by counting parentheses, every "(" and ")" alike, and splitting at
// commas of the template's own depth; a template whose parentheses do not close is plain text.
// Positions count UTF-16 code units; a position equal to a part's closing separator is inside the
// part (the cursor after its last character). Every query is linear in the text length.

struct FracInfo {
  int start = 0;  // the "f"
  int comma = 0;
  int end = 0;  // the closing ")"
};

struct MfracInfo {
  int start = 0;  // the "m"
  int comma1 = 0;
  int comma2 = 0;
  int end = 0;
};

struct AbsInfo {
  int start = 0;  // the "a"
  int end = 0;
};

struct MathTemplateSlot {
  int start = 0;
  int end = 0;  // the "," or ")" that ends the slot
};

// A Σ or Π template: the symbol, "(", optionally a name and "=", then slots split at commas.
struct MathTemplateInfo {
  int start = 0;  // the symbol
  int end = 0;    // the closing ")"
  int contentStart = 0;
  char16_t symbol = u'Σ';
  std::vector<MathTemplateSlot> slots;

  static std::optional<MathTemplateInfo> tryParse(std::u16string_view text, int index);
  // The slot that holds p (its closing separator included), or null.
  const MathTemplateSlot* slotAt(int p) const;
  // The slot boundary (first slot's start, then each slot's start and end) nearest to p; the
  // earlier one on a tie.
  int snapToNearestSlotBoundary(int p) const;
};

// The innermost template whose parts contain p.
std::optional<FracInfo> findEnclosingFrac(std::u16string_view text, int p);
std::optional<MfracInfo> findEnclosingMfrac(std::u16string_view text, int p);
std::optional<AbsInfo> findEnclosingAbs(std::u16string_view text, int p);  // start <= p <= end
std::optional<MathTemplateInfo> findEnclosingMathTemplate(std::u16string_view text, int p);

// How many fraction, mixed-fraction, root, abs, Σ and Π templates surround the cursor.
int currentMathTemplateDepth(std::u16string_view text, int cursor);
// How many exponents the cursor stands in.
int currentPowerDepth(std::u16string_view text, int cursor);
// The start of the operand that ends at the cursor: after the enclosing "(" or a "," of the same
// depth, else 0.
int currentSlotStart(std::u16string_view text, int cursor);
// How many characters typing at p replaces: 1 on "▯", else 0. Typing never replaces a
// template or a power.
int templateExtentAt(std::u16string_view text, int p);
// Whether the part [from, to) holds nothing but the empty slot "▯".
bool isEmptyPart(std::u16string_view text, int from, int to);
// Whether an operator key typed at the cursor needs "ans" before it.
bool needsAnsPrefix(std::u16string_view text, int cursor);

}  // namespace numeryx

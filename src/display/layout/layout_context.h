#pragma once

#include <string_view>

#include "display/layout/layout_tree.h"
#include "state/controller/controller_types.h"
#include "state/text/paren_structure.h"

// Shared by the line scan, the template boxes and the cursor shapes; private to the library.
namespace numeryx::math_layout_detail {

// A piece of the whole text, [begin, end) in its indices.
struct Range {
  int begin = 0;
  int end = 0;
  int length() const { return end - begin; }
};

// What all nested calls of one layout share: the whole text and its parentheses, found once so
// that nested slots and exponents cost no rescans.
struct LayoutContext {
  std::u16string_view text;
  ParenStructure parens;
  DisplayMode mode = DisplayMode::folio;
  bool cursorVisible = true;

  std::u16string_view textOf(Range range) const { return text.substr(range.begin, range.length()); }
  // The ")" closing the "(" at `open` when it lies before `end`, else -1.
  int closeBefore(int open, int end) const {
    const int close = parens.closeOf(open);
    return close >= 0 && close < end ? close : -1;
  }
};

// One call of the line renderer: the text range, the cursor as an index of the whole text (-1 for
// none), the styles, the exponent depth, and how many templates enclose it.
struct LineCall {
  Range range;
  int cursor = -1;
  TextStyle base;
  TextStyle exponent;
  int depth = 0;
  bool exitedExp = false;
  int nesting = 0;
};

Line layoutLine(const LayoutContext& context, const LineCall& call);

// A template slot with the cursor offset inside it (-1 for none).
struct Slot {
  Range range;
  int cursorOffset = -1;
};

// The slot's row: the slot renderer for an empty or "▯" slot, else a nested line render at depth
// 0 with the given styles.
Line layoutSlot(const LayoutContext& context, int nesting, const Slot& slot, const TextStyle& base,
                const TextStyle& exponent);

// Template boxes; `nesting` counts the templates around this one.
struct TemplateCall {
  const LayoutContext& context;
  int nesting;
  const TextStyle& base;
  const TextStyle& exponent;
};
Item buildFracWidget(const TemplateCall& call, const Slot& numerator, const Slot& denominator);
Item buildMfracWidget(const TemplateCall& call, const Slot& whole, const Slot& numerator,
                      const Slot& denominator);
Item buildSqrtWidget(const TemplateCall& call, const Slot& radicand);
Item buildNthRootWidget(const TemplateCall& call, const Slot& index, const Slot& radicand);
Item buildAbsWidget(const TemplateCall& call, const Slot& content);
Item buildLogBaseWidget(const TemplateCall& call, const Slot& base, const Slot& argument);
Item buildSigmaPiWidget(const TemplateCall& call, char16_t symbol, const Slot& lower,
                        const Slot& upper, const Slot& body);

// Style helpers.
double sizeOr(const TextStyle& style, double fallback);
std::uint32_t inkOf(const TextStyle& style);
TextStyle withSize(TextStyle style, double size);

// Cursor shapes and empty slots.
Item blockCursor(const TextStyle& style, bool visible, Placement placement);
Item arrowCursor(const TextStyle& style, bool visible);
Item cursorOnText(std::u16string_view text, const TextStyle& style, double inset, bool visible,
                  Placement placement);
Item slotSquare(double side, double marginLeft, double marginRight, std::uint32_t ink, bool filled);
// The code units of the character at i: a surrogate pair and the combining marks after it stay
// together under the cursor.
int characterLength(std::u16string_view text, int i);
// The slot renderer: an empty slot, or plain slot text with the cursor at offset k (-1: none).
Line renderSlot(std::u16string_view text, const TextStyle& style, int k, bool cursorVisible);

}  // namespace numeryx::math_layout_detail

/*
 * Builds the items for the cursor and for empty slots, and the row of a slot that holds plain
 * text. Dimensions come from the style's font size, or a default, times fixed ratios. Visibility
 * changes only colours, fill and the arrow's glyph, never a box's dimensions, so blinking does not
 * shift the row. The slot renderer picks the shape from the cursor offset and splits the text
 * around the character under it.
 */
#include <string>

#include "display/layout/layout_constants.h"
#include "display/layout/layout_context.h"
#include "state/text/template_syntax.h"

namespace numeryx::math_layout_detail {
namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool isCombiningMark(char16_t c) { return c >= 0x0300 && c <= 0x036F; }

Item boxed(decltype(Item::content) content, Placement placement) {
  return Item{std::move(content), placement, 0};
}

// Adds nothing for empty text, so a cursor at either end of the slot has no empty run beside it.
void appendRun(Line& line, std::u16string_view text, const TextStyle& style) {
  if (!text.empty()) line.push_back(Item{TextRun{std::u16string(text), style}});
}

}  // namespace

double sizeOr(const TextStyle& style, double fallback) { return style.size.value_or(fallback); }

std::uint32_t inkOf(const TextStyle& style) { return style.color.value_or(layout::kInk); }

TextStyle withSize(TextStyle style, double size) {
  style.size = size;
  return style;
}

Item blockCursor(const TextStyle& style, bool visible, Placement placement) {
  const double s = sizeOr(style, layout::kDefaultCursorSize);
  // A font size of 20 gives a block 11 wide and 17 high.
  BlockCursor cursor{s * layout::kBlockCursorWidthRatio, s * layout::kCursorHeightRatio,
                     std::nullopt};
  if (visible) cursor.fill = inkOf(style);
  return boxed(cursor, placement);
}

Item arrowCursor(const TextStyle& style, bool visible) {
  const double s = sizeOr(style, layout::kDefaultCursorSize);
  ArrowCursor cursor{s * layout::kArrowCursorWidthRatio, s * layout::kCursorHeightRatio,
                     std::nullopt, std::nullopt};
  if (visible) {
    cursor.fill = inkOf(style);
    // At the default size 14 the glyph has size 7.28 in a box 9.1 wide and 11.9 high.
    cursor.glyph = TextRun{u"▶", TextStyle{s * layout::kArrowGlyphRatio, layout::kPaper,
                                           layout::kArrowGlyphWeight, 1.0}};
  }
  return boxed(cursor, Placement::middle);
}

Item cursorOnText(std::u16string_view text, const TextStyle& style, double inset, bool visible,
                  Placement placement) {
  CursorOnText cursor{TextRun{std::u16string(text), style}, inset, std::nullopt};
  if (visible) {
    cursor.fill = inkOf(style);
    // Paper replaces the style's own colour only while the fill is there to contrast with it.
    cursor.run.style.color = layout::kPaper;
  }
  return boxed(cursor, placement);
}

Item slotSquare(double side, double marginLeft, double marginRight, std::uint32_t ink,
                bool filled) {
  SlotSquare square{side, marginLeft, marginRight, ink, std::nullopt};
  if (filled) square.fill = ink;
  return boxed(square, Placement::middle);
}

// Needs i to be a valid index and returns at least 1. A letter followed by U+0301 gives 2, a
// surrogate pair with one such mark 3; a high surrogate without its partner counts alone.
int characterLength(std::u16string_view text, int i) {
  const int size = static_cast<int>(text.size());
  int end = i + 1;
  if (isHighSurrogate(text[i]) && end < size && isLowSurrogate(text[end])) ++end;
  while (end < size && isCombiningMark(text[end])) ++end;
  return end - i;
}

Line renderSlot(std::u16string_view text, const TextStyle& style, int k, bool cursorVisible) {
  Line line;
  const int size = static_cast<int>(text.size());
  // The placeholder text counts as empty, and any offset from 0 up then gives the same block
  // cursor.
  if (text.empty() || text == kSlotText) {
    if (k >= 0) {
      line.push_back(blockCursor(style, cursorVisible, Placement::middle));
    } else {
      const double side = sizeOr(style, layout::kDefaultSlotSquareSize) * layout::kSlotSquareRatio;
      line.push_back(slotSquare(side, layout::kSlotSquareMargin, layout::kSlotSquareMargin,
                                inkOf(style), false));
    }
    return line;
  }
  // An offset equal to the size is still valid and means after the last character; beyond it,
  // substr would throw.
  if (k < 0 || k > size) {
    appendRun(line, text, style);
    return line;
  }
  appendRun(line, text.substr(0, k), style);
  if (k < size) {
    // For "123" with k = 1 the row is a run "1", the cursor on "2" and a run "3".
    const int length = characterLength(text, k);
    line.push_back(
        cursorOnText(text.substr(k, length), style, 0, cursorVisible, Placement::middle));
    appendRun(line, text.substr(k + length), style);
  } else {
    line.push_back(arrowCursor(style, cursorVisible));
  }
  return line;
}

}  // namespace numeryx::math_layout_detail

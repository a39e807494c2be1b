#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The laid-out expression: one row of inline items, each a text run or a box with a vertical
// placement. Nothing here is measured: the painter measures the runs with real font metrics and
// places the boxes; sizes derived from the styles are already resolved into the tree, fixed pixel
// amounts (bars, gaps, insets) are in layout_constants.h.
namespace numeryx {

struct TextStyle {
  std::optional<double> size{};          // logical pixels; none: the painter's default size
  std::optional<std::uint32_t> color{};  // 0xAARRGGBB; none: ink
  int weight = 400;                      // 100..900
  std::optional<double> lineHeight{};    // a multiple of the size; none: the font's own
};

// Where a box sits on the row: centred on it, at its top, on the text baseline, or at its bottom.
enum class Placement { baseline, middle, top, bottom };

struct Item;
using Line = std::vector<Item>;  // items in reading order, laid out as one row

struct TextRun {
  std::u16string text;
  TextStyle style;
};

// Text of a flat (deeply nested) exponent, in a box with kRaisedTextTopInset above it.
struct RaisedText {
  TextRun run;
};

// The cursor standing on a character, or on the "e" / "10" of an "e^" / "10^" power. While shown,
// the run is paper-coloured on a box of `fill` with `inset` left and right; while hidden, the run
// keeps its own style and the same inset.
struct CursorOnText {
  TextRun run;
  double inset = 0;
  std::optional<std::uint32_t> fill;  // none while the blink phase hides it
};

// The cursor after the last character of a run or in an empty slot.
struct BlockCursor {
  double width = 0;
  double height = 0;
  std::optional<std::uint32_t> fill;  // none: transparent, the blink phase hides it
};

// The cursor after the last character of a Σ/Π slot: a box with a "▶" glyph centred in it.
struct ArrowCursor {
  double width = 0;
  double height = 0;
  std::optional<std::uint32_t> fill;
  std::optional<TextRun> glyph;  // only while shown
};

// An empty slot: a square outline of kSlotSquareBorder, filled while the cursor blinks on it.
struct SlotSquare {
  double side = 0;
  double marginLeft = 0;
  double marginRight = 0;
  std::uint32_t border = 0;
  std::optional<std::uint32_t> fill;
};

// A raised exponent, laid out as its own row.
struct ExponentBox {
  Line content;
};

// A stacked fraction: numerator over denominator, each centred, with a bar kFractionBarOverhang
// wider than the wider one on each side (kFractionBarThickness, kFractionBarGap above and below).
struct FractionBox {
  Line numerator;
  Line denominator;
  std::uint32_t barColor = 0;
};

// A mixed fraction, two-dimensional: the whole part, kMixedFractionGap, then the fraction.
struct MixedFractionBox {
  Line whole;
  FractionBox fraction;
};

// A mixed fraction in the one-line mode: whole, hook "└", numerator, "/", denominator, all on one
// baseline.
struct InlineMixedFractionBox {
  Line whole;
  TextRun hook;
  Line numerator;
  TextRun slash;
  Line denominator;
};

// A square root: the radical sign, then the radicand under a bar of kRootBarThickness along its
// top, with kRootRadicandSideInset left and right and kRootRadicandTopInset above.
struct RootBox {
  TextRun radical;
  Line radicand;
  std::uint32_t barColor = 0;
};

// An n-th root: the index raised by `indexRaise` in front of a square root.
struct NthRootBox {
  Line index;
  double indexRaise = 0;
  RootBox root;
};

// An absolute value: bar, content, bar, aligned on their baselines.
struct AbsBox {
  TextRun leftBar;
  Line content;
  TextRun rightBar;
};

// A logarithm to a base: "log", the base in a box at the bottom lowered by kLogBaseDrop, "(", the
// argument in a centred box, ")"; all on the baseline.
struct LogBaseBox {
  TextRun log;
  Line base;
  TextRun open;
  Line argument;
  TextRun close;
};

// A sum or product: the symbol with the upper limit in a band `bandGap` above its top and the
// lower limit ("x=" and the limit) in a band `bandGap` below its bottom, both centred on the
// symbol, reaching `bandOverhang` beyond each side and not clipped; after kSigmaPiBodyGap,
// "(" body ")". The whole has `sideMargin` on the left and the right.
struct SigmaPiBox {
  TextRun symbol;
  Line upper;
  Line lower;
  double bandGap = 0;
  double bandOverhang = 0;
  double sideMargin = 0;
  TextRun open;
  Line body;
  TextRun close;
};

struct Item {
  std::variant<TextRun, RaisedText, CursorOnText, BlockCursor, ArrowCursor, SlotSquare, ExponentBox,
               FractionBox, MixedFractionBox, InlineMixedFractionBox, RootBox, NthRootBox, AbsBox,
               LogBaseBox, SigmaPiBox>
      content;
  // A text run flows on the baseline; the placement applies to everything else.
  Placement placement = Placement::baseline;
  double raise = 0;  // logical pixels, upwards; negative lowers
};

}  // namespace numeryx

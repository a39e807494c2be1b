#pragma once

#include <cstdint>

// Every size, ratio and pixel amount of the expression layout. Sizes are logical pixels; ratios
// multiply the font size S of the base style or X of the exponent style in use. The painter reads
// the fixed amounts that the tree does not carry (bars, gaps, insets) from here too.
namespace numeryx::layout {

// Colours, 0xAARRGGBB. Ink is used where a style has no colour; paper is the colour of a glyph
// under the cursor.
inline constexpr std::uint32_t kInk = 0xFF1B2620;
inline constexpr std::uint32_t kPaper = 0xFFB6C7A4;

// Sizes used when a style carries none.
inline constexpr double kDefaultFractionSize = 20;
inline constexpr double kDefaultSigmaPiSize = 18;
inline constexpr double kDefaultCursorSize = 14;  // also the n-th root shift and the log base
inline constexpr double kDefaultSlotSquareSize = 11;
inline constexpr double kDefaultExponentSize = 9;

// Exponents: full boxes up to this depth, flat raised runs from it on.
inline constexpr int kFlatExponentDepth = 4;
inline constexpr double kExponentRaiseRatio = 0.6;  // × X × depth
inline constexpr double kFirstExponentExtraRaise = 3;
inline constexpr double kNestedExponentRatio = 0.8;  // next level's size, clamped below
inline constexpr double kNestedExponentMinSize = 5;
inline constexpr double kNestedExponentMaxSize = 9;
inline constexpr double kRaisedTextTopInset = 1;  // above a flat exponent's text

// Empty slots: the main-level and empty-exponent square, and the square inside a template slot.
inline constexpr double kMainSlotSquareSide = 8;
inline constexpr double kMainSlotSquareGap = 1;  // from the preceding item
inline constexpr double kSlotSquareRatio = 0.9;
inline constexpr double kSlotSquareMargin = 1;  // left and right
inline constexpr double kSlotSquareBorder = 1;

// Cursor shapes.
inline constexpr double kBlockCursorWidthRatio = 0.55;
inline constexpr double kCursorHeightRatio = 0.85;
inline constexpr double kArrowCursorWidthRatio = 0.65;
inline constexpr double kArrowGlyphRatio = 0.52;
inline constexpr int kArrowGlyphWeight = 900;
inline constexpr double kPrefixCursorInset = 1;  // left and right of an inverse "e" or "10"

// Fractions: parts and their exponents shrink; a bar between them.
inline constexpr double kFractionPartRatio = 0.72;
inline constexpr double kFractionExponentRatio = 0.55;  // of the part size
inline constexpr double kFractionBarThickness = 1.2;
inline constexpr double kFractionBarGap = 1;  // above and below the bar
// The bar reaches this far beyond the wider part on each side, so that nested bars differ.
inline constexpr double kFractionBarOverhang = 2;

// Mixed fractions.
inline constexpr double kMixedFractionGap = 2;           // between the whole part and the fraction
inline constexpr double kMixedFractionHookRatio = 0.75;  // the "└" of the one-line form

// Roots.
inline constexpr double kRootBarThickness = 1.2;  // over the radicand
inline constexpr double kRootRadicandSideInset = 2;
inline constexpr double kRootRadicandTopInset = 1;
inline constexpr double kRootIndexRatio = 0.9;        // × X
inline constexpr double kRootIndexRaiseRatio = 0.55;  // × S

// Absolute values.
inline constexpr int kAbsBarWeight = 900;

// Logarithms to a base.
inline constexpr double kLogBaseRatio = 0.55;
inline constexpr double kLogBaseDrop = 3;  // the base box sits this much below the line's bottom

// Sums and products.
inline constexpr int kSigmaPiSymbolWeight = 800;
inline constexpr double kSigmaPiLimitRatio = 0.55;
inline constexpr int kSigmaPiLimitWeight = 700;
inline constexpr double kSigmaPiBandGapRatio = 0.55;      // band to the symbol's top or bottom
inline constexpr double kSigmaPiBandOverhangRatio = 1.0;  // band beyond each side of the symbol
inline constexpr double kSigmaPiSideMarginRatio = 0.4;    // × S, plus the pixels below
inline constexpr double kSigmaPiSideMarginExtra = 2;
inline constexpr double kSigmaPiBodyGap = 2;  // between the symbol and "("

// Templates nest at most four deep from the keys; deeper nesting (only from edited or foreign
// texts) is shown as plain text so that any text lays out in bounded stack depth.
inline constexpr int kMaxTemplateNesting = 32;

}  // namespace numeryx::layout

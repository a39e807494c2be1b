#pragma once

#include "widgets/expression_painter.h"

// Shared by the measuring and the painting half of ExpressionPainter.
namespace numeryx::expression_painter_detail {

// A box without a baseline of its own: its extent is all above.
inline Extent boxOf(double width, double height) { return {width, height, 0}; }

// The baseline of content centred across a box's height.
inline double centredBaseline(double top, double boxHeight, const Extent& inner) {
  return top + (boxHeight - inner.height()) / 2 + inner.ascent;
}

}  // namespace numeryx::expression_painter_detail

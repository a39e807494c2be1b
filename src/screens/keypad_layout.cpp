/*
 * Divides a given size into one cell per key and an area for the cursor pad, as pure arithmetic
 * without widgets. Heights are shared out by weight and widths by key count, with negative sizes
 * held at zero.
 */
#include "screens/keypad_layout.h"

#include <algorithm>

namespace numeryx {

namespace {

constexpr qreal kTopWeight = 4;
constexpr qreal kRowWeight = 2;

void placeRow(KeypadGeometry& g, std::size_t first, int count, QRectF row) {
  const qreal w = std::max<qreal>(0, (row.width() - kKeyGap * (count - 1)) / count);
  for (int i = 0; i < count; ++i) {
    g.keys[first + i] = QRectF(row.left() + i * (w + kKeyGap), row.top(), w, row.height());
  }
}

}  // namespace

KeypadGeometry layoutKeypad(QSizeF size) {
  KeypadGeometry g;
  // With seven rows the weights add up to 18. A height of 364 gives a unit of 20: the top block
  // takes 80, the rows start at 84 and are 40 high, ending at 364.
  const qreal unit =
      std::max<qreal>(0, size.height() - kBlockGap) / (kTopWeight + kRows * kRowWeight);
  const qreal topHeight = kTopWeight * unit;
  const qreal sideWidth = std::max<qreal>(0, size.width() - kPadGap);
  // A width of 406 leaves 400 beside the gap: 240 for the two key rows and 160 for the pad.
  const qreal leftWidth = sideWidth * 3 / 5;
  const qreal topRowHeight = std::max<qreal>(0, (topHeight - kTopRowGap) / 2);
  placeRow(g, 0, kTopRowKeys, QRectF(0, 0, leftWidth, topRowHeight));
  placeRow(g, kTopRowKeys, kTopRowKeys,
           QRectF(0, topRowHeight + kTopRowGap, leftWidth, topRowHeight));
  g.pad = QRectF(leftWidth + kPadGap, 0, sideWidth - leftWidth, topHeight);
  const qreal rowsTop = topHeight + kBlockGap;
  for (int r = 0; r < kRows; ++r) {
    placeRow(g, kTopRows * kTopRowKeys + r * kRowKeys, kRowKeys,
             QRectF(0, rowsTop + r * kRowWeight * unit, size.width(), kRowWeight * unit));
  }
  return g;
}

}  // namespace numeryx

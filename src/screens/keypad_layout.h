#pragma once

#include <QRectF>
#include <array>

#include "display/keypad/keypad_keys.h"

namespace numeryx {

struct KeypadGeometry {
  std::array<QRectF, kKeypadKeys.size()> keys;  // cells, in the key table's order
  QRectF pad;                                   // the cursor pad's area
};

inline constexpr qreal kKeyGap = 4;
inline constexpr qreal kTopRowGap = 4;
inline constexpr qreal kPadGap = 6;
inline constexpr qreal kBlockGap = 4;

// The top block (weight 4: rows A and B on three fifths, the pad on two) and seven rows of
// weight 2, filling `size`; keys of a row share its width equally, 4 pixels apart.
KeypadGeometry layoutKeypad(QSizeF size);

}  // namespace numeryx

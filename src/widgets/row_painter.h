#pragma once

#include <QPainter>
#include <QRectF>

#include "display/screens/row_screen.h"
#include "widgets/lcd_fonts.h"

namespace numeryx {

// Paints a row screen into `area`, the screen below the status bar: the header along the top,
// the rows sharing the height below it, the scroll marks at the right end of the top and the
// bottom row. Each text role has its one font (a row too low for it gets a smaller one);
// `cursorVisible` is the blink phase, for expression cursors and the blinking cursor cell.
void paintRowScreen(QPainter& painter, QRectF area, const RowScreen& screen, bool cursorVisible,
                    LcdFonts& fonts);

}  // namespace numeryx

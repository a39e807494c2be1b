#pragma once

#include <QPainter>
#include <QRectF>
#include <string_view>

#include "widgets/lcd_fonts.h"

// The LCD's frame and status bar, shared by every screen of the display.
namespace numeryx {

// Paints the rounded LCD panel with its border and a light drop shadow inside `bounds`; returns
// the area inside its padding.
QRectF paintLcdPanel(QPainter& painter, QRectF bounds);

// Paints the status bar at the top of `content` (the tokens centred, the up and down arrows at
// the right end); returns the area left for the view's screen below it.
QRectF paintStatusBar(QPainter& painter, QRectF content, std::u16string_view text, LcdFonts& fonts);

}  // namespace numeryx

#pragma once

#include <QPainter>
#include <QRectF>
#include <string_view>

#include "widgets/lcd_fonts.h"

namespace numeryx {

// The error screen in `area`: "Error" inverse in the first row, the message centred in the rows
// below, in the main view's text size, wrapped to the cells a row of that size holds.
void paintErrorScreen(QPainter& painter, QRectF area, std::u16string_view message, LcdFonts& fonts);

}  // namespace numeryx

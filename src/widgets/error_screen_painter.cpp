/*
 * Lays the error rows out evenly over the area and centres each text in its row. The rows become
 * one-run lines first, which a single ExpressionPainter then measures and paints.
 */
#include "widgets/error_screen_painter.h"

#include <algorithm>
#include <vector>

#include "display/frame/error_screen.h"
#include "display/layout/layout_constants.h"
#include "display/screens/main_view_metrics.h"
#include "widgets/expression_painter.h"

namespace numeryx {
namespace {

constexpr int kTextWeight = 700;

TextStyle textStyle(double size, std::uint32_t color) {
  return TextStyle{size, color, kTextWeight, 1.0};
}

}  // namespace

void paintErrorScreen(QPainter& painter, QRectF area, std::u16string_view message,
                      LcdFonts& fonts) {
  const MainViewTextSizes sizes = mainViewTextSizes(area.width(), area.height());
  const std::vector<ErrorRow> rows =
      errorScreenRows(message, cellsPerRow(area.width(), sizes.normal));
  const double rowHeight = area.height() / static_cast<double>(rows.size());
  // Many rows make each one low, so the text shrinks to fit; the wrapping above still counts cells
  // at the normal size.
  const double size = std::min(sizes.normal, rowHeight);
  std::vector<Line> lines;
  lines.reserve(rows.size());
  for (const ErrorRow& row : rows) {
    lines.push_back(
        Line{Item{TextRun{row.text, textStyle(size, row.header ? layout::kPaper : layout::kInk)}}});
  }
  ExpressionPainter expressions(fonts);
  // Measuring starts only when all lines are in place, because ExpressionPainter remembers lines
  // by their address.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QRectF rect(area.left(), area.top() + rowHeight * static_cast<double>(i), area.width(),
                      rowHeight);
    if (rows[i].header) painter.fillRect(rect, argb(layout::kInk));
    const Line& line = lines[i];
    const TextStyle& style = std::get<TextRun>(line.front().content).style;
    const Extent extent = expressions.measure(line, &style);
    const double x = rect.left() + std::max(0.0, (rect.width() - extent.width) / 2);
    // In a row 20 high, a text with ascent 12 and descent 4 leaves 4 spare, so its baseline lies 2
    // + 12 = 14 below the row's top.
    const double baseline = rect.top() + (rect.height() - extent.height()) / 2 + extent.ascent;
    expressions.paint(painter, line, {x, baseline}, &style, rect.width());
  }
}

}  // namespace numeryx

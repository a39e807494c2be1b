/*
 * Draws the display's surroundings from the outside in, each step handing on the rectangle that is
 * left: paintLcdPanel turns the bounds into the padded content area, and paintStatusBar takes its
 * bar off the top of the area it is given. Both restore the painter's state before returning.
 */
#include "widgets/lcd_frame.h"

#include <QPainterPath>

#include "display/layout/layout_constants.h"

namespace numeryx {
namespace {

constexpr std::uint32_t kBorderColor = 0xFF222B33;
constexpr double kBorderWidth = 2;
constexpr double kCornerRadius = 6;
constexpr double kPaddingLeft = 10;
constexpr double kPaddingTop = 6;
constexpr double kPaddingRight = 10;
constexpr double kPaddingBottom = 8;
// The shadow falls this far below the panel and spreads this far around it.
constexpr double kShadowOffset = 2;
constexpr double kShadowSpread = 3;
constexpr int kShadowAlpha = 14;  // of each of its layers

constexpr double kStatusTextSize = 11;
constexpr int kStatusTextWeight = 700;
constexpr double kStatusLetterSpacing = 0.8;
constexpr double kStatusArrowSize = 8;
constexpr double kStatusGap = 4;  // between the bar and the screen

}  // namespace

// The panel is inset so that its shadow just fits the bounds: 3 at the sides, 1 above and 5 below,
// as the shadow is shifted down by 2 and grows by 3. Bounds of 200 x 100 give a panel of 194 x 94
// and a returned area of 170 x 76.
QRectF paintLcdPanel(QPainter& painter, QRectF bounds) {
  const QRectF panel = bounds.adjusted(kShadowSpread, kShadowSpread - kShadowOffset, -kShadowSpread,
                                       -kShadowSpread - kShadowOffset);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Layers widening and fading outwards give a soft edge without a blur pass.
  for (int layer = 1; layer <= 3; ++layer) {
    // Grows by 1, 2 and 3. All the layers overlap near the panel but only the widest reaches the
    // rim, so equal alphas still add up to a fade.
    const double grow = kShadowSpread * layer / 3.0;
    painter.setBrush(QColor(0, 0, 0, kShadowAlpha));
    painter.drawRoundedRect(panel.translated(0, kShadowOffset).adjusted(-grow, -grow, grow, grow),
                            kCornerRadius + grow, kCornerRadius + grow);
  }
  painter.setBrush(argb(layout::kPaper));
  painter.setPen(QPen(argb(kBorderColor), kBorderWidth));
  // A pen is centred on its path, so the path moves in by half the border to keep the stroke
  // inside the panel; the radius shrinks from 6 to 5 so that the outer edge keeps 6.
  const double half = kBorderWidth / 2;
  painter.drawRoundedRect(panel.adjusted(half, half, -half, -half), kCornerRadius - half,
                          kCornerRadius - half);
  painter.restore();
  return panel.adjusted(kBorderWidth + kPaddingLeft, kBorderWidth + kPaddingTop,
                        -kBorderWidth - kPaddingRight, -kBorderWidth - kPaddingBottom);
}

QRectF paintStatusBar(QPainter& painter, QRectF content, std::u16string_view text,
                      LcdFonts& fonts) {
  const LcdFonts::Entry& font = fonts.get(kStatusTextSize, kStatusTextWeight, kStatusLetterSpacing);
  // The height comes from the font and not from the text, so an empty text takes the same space
  // and the screen below does not jump.
  const double height = font.metrics.height();
  const QRectF bar(content.left(), content.top(), content.width(), height);
  const double baseline = bar.top() + font.metrics.ascent();
  painter.save();
  painter.setPen(argb(layout::kInk));
  painter.setFont(font.font);
  // Converted before measuring, so that the centring uses the glyphs really drawn.
  const QString tokens = lcdText(text);
  painter.drawText(QPointF(bar.center().x() - font.metrics.horizontalAdvance(tokens) / 2, baseline),
                   tokens);
  const LcdFonts::Entry& arrows = fonts.get(kStatusArrowSize, kStatusTextWeight);
  const QString upDown = QStringLiteral("▲▼");
  painter.setFont(arrows.font);
  // drawText takes a baseline, so centring the smaller arrows needs half of ascent minus descent:
  // with 8 and 2 the baseline lies 3 below the bar's centre and the text reaches 5 to either side
  // of it.
  painter.drawText(
      QPointF(bar.right() - arrows.metrics.horizontalAdvance(upDown),
              bar.center().y() + (arrows.metrics.ascent() - arrows.metrics.descent()) / 2),
      upDown);
  painter.restore();
  return content.adjusted(0, height + kStatusGap, 0, 0);
}

}  // namespace numeryx

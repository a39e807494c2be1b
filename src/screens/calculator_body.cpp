/*
 * Draws the calculator's case and places the display and keypad on it. layoutBody is the one
 * source of positions: placeChildren uses it for the child widgets and paintEvent for the painted
 * header and footer, both with the current size and theme, so the two stay aligned. A resize or a
 * new theme therefore has to place the children again.
 */
#include "screens/calculator_body.h"

#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

#include "screens/themes.h"
#include "screens/window_layout.h"
#include "widgets/key_faces.h"

namespace numeryx {

namespace {

constexpr qreal kBezelRadius = 20;
constexpr qreal kBodyRadius = 16;
// Counts slots, bars and gaps alike, so half of them are painted.
constexpr int kPlateStripes = 30;

QColor whiteAt(qreal opacity) {
  QColor c(Qt::white);
  c.setAlphaF(opacity);
  return c;
}

}  // namespace

CalculatorBody::CalculatorBody(CalculatorController& controller, LastPressedKey& lastPressedKey,
                               QWidget* parent)
    : QWidget(parent),
      display_(new CalculatorDisplay(controller, this)),
      keypad_(new Keypad(lastPressedKey, this)) {}

// The screen calls this on every controller notification, so an unchanged theme must cost no
// layout and no repaint. The children move too, because the layout depends on the theme.
void CalculatorBody::setTheme(CalcTheme theme) {
  if (theme == theme_) return;
  theme_ = theme;
  placeChildren();
  update();
}

void CalculatorBody::resizeEvent(QResizeEvent*) { placeChildren(); }

// A widget cannot paint outside its own rectangle, so the keypad's is widened by the margin on all
// four sides. toAlignedRect rounds outwards, so no fraction of a pixel is cut off.
void CalculatorBody::placeChildren() {
  const BodyLayout l = layoutBody(size(), theme_);
  display_->setGeometry(l.display.toAlignedRect());
  const int m = Keypad::kGlowMargin;
  keypad_->setGeometry(l.keypad.toAlignedRect().adjusted(-m, -m, m, m));
}

void CalculatorBody::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const BodyLayout l = layoutBody(size(), theme_);
  painter.setPen(Qt::NoPen);
  // The white shape goes first and the body over it; what stays uncovered is the bezel.
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(rect(), kBezelRadius, kBezelRadius);
  painter.setBrush(QColor::fromRgba(themeLook(theme_).body));
  painter.drawRoundedRect(l.body, kBodyRadius, kBodyRadius);
  paintHeader(painter, l.header);
  paintFooter(painter, l.footer);
}

void CalculatorBody::paintHeader(QPainter& painter, const QRectF& header) {
  if (!themeLook(theme_).logoHeader) {
    paintModelPlate(painter, header);
    return;
  }
  // The picture is kept after the first successful read. A failed read leaves it null: this paint
  // then shows no logo and the next one tries again.
  if (logo_.isNull()) {
    // Naming the format keeps the image reader from loading every image plugin to probe it.
    QImageReader reader(QStringLiteral(":/assets/logo-QL.png"), "png");
    reader.setAutoDetectImageFormat(false);
    logo_ = QPixmap::fromImage(reader.read());
  }
  if (logo_.isNull()) return;
  // Scaled to the strip's height (or width, if narrower), at its bottom right.
  const QSizeF size = QSizeF(logo_.size()).scaled(header.size(), Qt::KeepAspectRatio);
  // A 400 by 100 picture in a 300 by 50 header becomes 200 by 50 and starts 100 from the header's
  // left edge.
  const QRectF target(header.right() - size.width(), header.bottom() - size.height(), size.width(),
                      size.height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(target, logo_, QRectF(logo_.rect()));
}

void paintModelPlate(QPainter& painter, const QRectF& plate) {
  // The pen, brush, font and clip set below must not reach the caller's later painting; restore()
  // at the end undoes them.
  painter.save();
  QLinearGradient gradient(plate.topLeft(), plate.topRight());
  gradient.setColorAt(0, QColor::fromRgba(0xFF1B120A));
  gradient.setColorAt(0.5, QColor::fromRgba(0xFF3A2410));
  gradient.setColorAt(1, QColor::fromRgba(0xFF1B120A));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawRoundedRect(plate, 4, 4);
  painter.setClipRect(plate);
  // On a plate 300 wide a slot is 10, so the bars are 9 wide and start at 0.5, 20.5, 40.5 and so
  // on to 280.5.
  const qreal stripe = plate.width() / kPlateStripes;
  painter.setBrush(QColor::fromRgba(0x22000000));
  for (int i = 0; i < kPlateStripes; i += 2) {
    painter.drawRect(
        QRectF(plate.left() + i * stripe + 0.5, plate.top(), stripe - 1, plate.height()));
  }
  painter.setClipping(false);

  const QFont name = faceFont(14, 800);
  const QFont subtitle = faceFont(9, 600);
  const QString nameText = QStringLiteral("ZR-90 Vista");
  const QString subtitleText = QStringLiteral("Folio");
  const qreal textWidth = std::max(QFontMetricsF(name).horizontalAdvance(nameText),
                                   QFontMetricsF(subtitle).horizontalAdvance(subtitleText));
  const qreal blockHeight = 14 + 9;
  // The block ends 14 before the plate's right edge and is as wide as the wider text, so both
  // texts centre on one axis. Its height is 23, so on a plate 43 high it starts 10 below the top.
  const QRectF block(plate.right() - 14 - textWidth, plate.center().y() - blockHeight / 2,
                     textWidth, blockHeight);
  painter.setFont(name);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(block.left(), block.top(), textWidth, 14),
                   Qt::AlignCenter | Qt::TextDontClip, nameText);
  painter.setFont(subtitle);
  painter.setPen(whiteAt(0.7));
  painter.drawText(QRectF(block.left(), block.top() + 14, textWidth, 9),
                   Qt::AlignCenter | Qt::TextDontClip, subtitleText);
  painter.restore();
}

void CalculatorBody::paintFooter(QPainter& painter, const QRectF& footer) const {
  const ThemeLook& look = themeLook(theme_);
  QFont font = faceFont(10, 700);
  // Set before the text is measured; otherwise the row would be computed too narrow and sit off
  // centre.
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  const QString brand =
      QString::fromUtf16(look.brand.data(), static_cast<qsizetype>(look.brand.size()));
  const qreal textWidth = QFontMetricsF(font).horizontalAdvance(brand);
  // The dot is 10 wide, then comes a gap of 6, then the text. With a text of 84 the row is 100, so
  // in a footer 300 wide the dot starts at 100 and the text at 116.
  const qreal rowWidth = 10 + 6 + textWidth;
  const qreal left = footer.center().x() - rowWidth / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(look.dot));
  painter.drawEllipse(QRectF(left, footer.center().y() - 5, 10, 10));
  painter.setFont(font);
  painter.setPen(whiteAt(0.7));
  painter.drawText(QRectF(left + 16, footer.top(), textWidth + 2, footer.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, brand);
}

}  // namespace numeryx

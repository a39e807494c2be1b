/*
 * Draws one key from back to front: the 2nd-label strip, then the cap's shadow, the cap, and last
 * the face scaled into it. The press depth feeds the shadow alone, so a caller that wants the cap
 * to move must shift its rectangle. The painter's state is saved first and restored at the end.
 */
#include "widgets/key_painter.h"

#include <QFontMetricsF>

#include "widgets/soft_shadow.h"

namespace numeryx {

namespace {

constexpr qreal kCapRadius = 7;
constexpr qreal kMarkPadX = 3;
constexpr QRgb kMarkedSecondTextColor = 0xFF101820;
constexpr qreal kUsedSecondFaceOpacity = 0.45;

qreal lerp(qreal a, qreal b, qreal t) { return a + (b - a) * t; }

// Red, green and blue come from `a`; `b` contributes nothing but its alpha. With alphas 0x55 and
// 0x44 (85 and 68) and t = 0.5 the result is 76.5 / 255 = 0.3.
QColor blendAlpha(QRgb a, QRgb b, qreal t) {
  QColor c = QColor::fromRgba(a);
  c.setAlphaF(lerp(QColor::fromRgba(a).alphaF(), QColor::fromRgba(b).alphaF(), t));
  return c;
}

QRectF centredIn(const QRectF& area, QSizeF size) {
  QRectF box(QPointF(), size);
  box.moveCenter(area.center());
  return box;
}

void paintSecondLabel(QPainter& painter, const QRectF& strip, const QString& label, bool used) {
  painter.setFont(faceFont(9, 600));
  QColor text = QColor::fromRgba(kSecondLabelColor);
  if (used) {
    const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(label);
    // Sized from the text and not from the strip: a label 20 wide gives a pill 26 wide, which may
    // stick out of the strip on both sides.
    QRectF pill(0, 0, width + 2 * kMarkPadX, strip.height());
    pill.moveCenter(strip.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(text);
    painter.drawRoundedRect(pill, strip.height() / 2, strip.height() / 2);
    text = QColor::fromRgba(kMarkedSecondTextColor);
  }
  painter.setPen(text);
  painter.drawText(strip, Qt::AlignCenter | Qt::TextDontClip, label);
}

}  // namespace

void paintKey(QPainter& painter, const QRectF& strip, const QRectF& cap, const ButtonLook& look,
              const FaceDrawing& face, KeyPaintState state) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  switch (look.secondFace) {
    case SecondFace::moon:
      paintMoonIcon(painter, centredIn(strip, kMoonIconSize));
      break;
    case SecondFace::document:
      paintDocumentIcon(painter, centredIn(strip, kDocumentIconSize));
      break;
    case SecondFace::acute:
      painter.setPen(QColor::fromRgba(kSecondLabelColor));
      painter.setFont(faceFont(15, 700));
      painter.drawText(strip, Qt::AlignCenter | Qt::TextDontClip, QStringLiteral("´"));
      break;
    // The text label is read only here, so an icon or the acute takes precedence over it.
    case SecondFace::none:
      if (!look.secondLabel.isEmpty()) {
        paintSecondLabel(painter, strip, look.secondLabel, state.secondUsed);
      }
      break;
  }

  // At 0.5 the shadow lies 1.5 below the cap, halfway between 2 (released) and 1 (fully pressed).
  // lerp does not clamp, so a press outside 0..1 would run past these ends.
  const qreal press = state.press;
  const SoftShadow shadow{blendAlpha(0x55000000, 0x44000000, press), QPointF(0, lerp(2, 1, press)),
                          lerp(3, 1, press), 0};
  paintSoftShadow(painter, cap, kCapRadius, shadow);
  painter.setPen(Qt::NoPen);
  painter.setBrush(capColor(look.kind, state.active));
  painter.drawRoundedRect(cap, kCapRadius, kCapRadius);
  QColor label = labelColor(look.kind);
  if (state.secondUsed) label.setAlphaF(kUsedSecondFaceOpacity);
  face.paintCentered(painter, cap.adjusted(2, 0, -2, 0), label);
  painter.restore();
}

}  // namespace numeryx

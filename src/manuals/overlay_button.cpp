/*
 * Paints a round button and limits its clicks to the same circle. The constructor fixes the
 * widget's size, and both the hit test and the painting take their centre from the resulting
 * rectangle. Painting fills a translucent disc first, then strokes over it the glyph chosen at
 * construction.
 */
#include "manuals/overlay_button.h"

#include <QPainter>
#include <QPainterPath>

namespace numeryx {

namespace {

constexpr qreal kGlyphSize = 16;

}  // namespace

OverlayButton::OverlayButton(Glyph glyph, QWidget* parent)
    : QAbstractButton(parent), glyph_(glyph) {
  setFixedSize(kDiameter, kDiameter);
  setCursor(Qt::PointingHandCursor);
  // The keyboard belongs to the viewer; the buttons are for the pointer.
  setFocusPolicy(Qt::NoFocus);
}

// Compares squared distances, which needs no root: the squared radius is 28 * 28 / 4 = 196, so the
// corner (0, 0), at 14 * 14 + 14 * 14 = 392, misses.
bool OverlayButton::hitButton(const QPoint& pos) const {
  const QPointF d = QPointF(pos) - QRectF(rect()).center();
  return d.x() * d.x() + d.y() * d.y() <= kDiameter * kDiameter / 4.0;
}

void OverlayButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // Pressing raises the disc's alpha from 138 to 191, the only visible feedback.
  p.setBrush(QColor(0, 0, 0, qRound(255 * (isDown() ? 0.75 : 0.54))));
  p.drawEllipse(QRectF(rect()));
  const QRectF g(QRectF(rect()).center() - QPointF(kGlyphSize / 2, kGlyphSize / 2),
                 QSizeF(kGlyphSize, kGlyphSize));
  QPen pen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // An inset of 4.48 at both ends leaves the glyph 7.04 of the 16 pixels high.
  const qreal inset = 0.28 * kGlyphSize;
  switch (glyph_) {
    case Glyph::back:
      p.drawPolyline(QPolygonF({QPointF(g.center().x() + 0.15 * kGlyphSize, g.top() + inset),
                                QPointF(g.center().x() - 0.15 * kGlyphSize, g.center().y()),
                                QPointF(g.center().x() + 0.15 * kGlyphSize, g.bottom() - inset)}));
      break;
    case Glyph::forward:
      p.drawPolyline(QPolygonF({QPointF(g.center().x() - 0.15 * kGlyphSize, g.top() + inset),
                                QPointF(g.center().x() + 0.15 * kGlyphSize, g.center().y()),
                                QPointF(g.center().x() - 0.15 * kGlyphSize, g.bottom() - inset)}));
      break;
    case Glyph::close:
      p.drawLine(g.topLeft() + QPointF(inset, inset), g.bottomRight() - QPointF(inset, inset));
      p.drawLine(g.topRight() + QPointF(-inset, inset), g.bottomLeft() + QPointF(inset, -inset));
      break;
  }
}

}  // namespace numeryx

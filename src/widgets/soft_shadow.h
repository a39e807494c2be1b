#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace numeryx {

struct SoftShadow {
  QColor color;
  QPointF offset;
  qreal blur = 0;
  qreal spread = 0;
};

// A blurred drop shadow of a rounded rectangle, painted below whatever is drawn next. The blur
// is approximated by concentric translucent layers, cheap enough to repaint every animation
// frame of a glow.
void paintSoftShadow(QPainter& painter, const QRectF& rect, qreal radius, const SoftShadow& shadow);

}  // namespace numeryx

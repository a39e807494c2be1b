#include "widgets/soft_shadow.h"

#include <algorithm>
#include <cmath>

namespace numeryx {

void paintSoftShadow(QPainter& painter, const QRectF& rect, qreal radius,
                     const SoftShadow& shadow) {
  if (shadow.color.alpha() == 0) return;
  const QRectF base = rect.translated(shadow.offset);
  painter.save();
  painter.setPen(Qt::NoPen);
  if (shadow.blur <= 0.5) {
    const qreal grow = shadow.spread;
    painter.setBrush(shadow.color);
    painter.drawRoundedRect(base.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    painter.restore();
    return;
  }
  // Layers stacked from the outermost inwards add up to the shadow's own opacity in the middle
  // and fall off over the blur width around the edge, centred on it as a Gaussian blur is.
  const int layers = std::clamp(static_cast<int>(std::ceil(shadow.blur)), 2, 16);
  const qreal alpha = shadow.color.alphaF();
  const qreal layerAlpha = 1.0 - std::pow(1.0 - std::min(alpha, 0.999), 1.0 / layers);
  QColor layerColor = shadow.color;
  layerColor.setAlphaF(layerAlpha);
  painter.setBrush(layerColor);
  for (int i = layers; i >= 1; --i) {
    const qreal grow = shadow.spread - shadow.blur / 2 + shadow.blur * i / layers;
    const qreal r = std::max<qreal>(0, radius + grow);
    painter.drawRoundedRect(base.adjusted(-grow, -grow, grow, grow), r, r);
  }
  painter.restore();
}

}  // namespace numeryx

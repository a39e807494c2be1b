/*
 * Computes where the calculator and the panel lie in the window, and where the calculator's parts
 * lie within its body. layoutBody measures from the body's own corner, not the window's.
 */
#include "screens/window_layout.h"

#include <algorithm>

#include "screens/themes.h"

namespace numeryx {

WindowLayout layoutWindow(QSizeF window, qreal panelWidth, qreal t) {
  const qreal budget = std::max<qreal>(0, window.width() - (panelWidth + kPanelGap) * t);
  const qreal tallest = window.height() / 2;
  const qreal alone = std::min<qreal>(window.width(), tallest);
  // The panel may squeeze the body only down to the minimum. In a window of 500 by 700 with a
  // panel of 240 fully open, the budget is 250, so the body gets 330, the gap 10 and the panel the
  // remaining 160.
  const qreal w = std::max(std::min(budget, tallest), std::min(kMinBodyWidth, alone));
  const qreal h = 2 * w;
  const qreal gap = t > 0 ? std::min(kPanelGap * t, window.width() - w) : 0;
  const qreal panel = t > 0 ? std::clamp<qreal>(window.width() - w - gap, 0, panelWidth * t) : 0;
  const qreal left = (window.width() - (w + gap + panel)) / 2;
  const qreal top = (window.height() - h) / 2;
  WindowLayout layout;
  layout.body = QRectF(left, top, w, h);
  if (t > 0) layout.panel = QRectF(left + w + gap, top, panel, h);
  return layout;
}

qreal clampPanelWidth(qreal width) { return std::clamp(width, kMinPanelWidth, kMaxPanelWidth); }

BodyLayout layoutBody(QSizeF size, CalcTheme theme) {
  constexpr qreal kSide = 10;
  constexpr qreal kTop = 8;
  constexpr qreal kBottom = 12;
  constexpr qreal kDisplayGap = 10;
  constexpr qreal kFooterGap = 6;
  const ThemeLook& look = themeLook(theme);
  BodyLayout l;
  l.body = QRectF(QPointF(), size).adjusted(kBezel, kBezel, -kBezel, -kBezel);
  const qreal x = l.body.left() + kSide;
  const qreal w = std::max<qreal>(0, l.body.width() - 2 * kSide);
  qreal y = l.body.top() + kTop;
  l.header = QRectF(x, y, w, look.headerHeight);
  y += look.headerHeight + look.headerGap;
  l.display = QRectF(x, y, w, w / kDisplayRatio);
  y += l.display.height() + kDisplayGap;
  // The footer is placed from the bottom and the header and display from the top; the keypad takes
  // what lies between, down to a height of zero.
  const qreal footerTop = l.body.bottom() - kBottom - kFooterHeight;
  l.keypad = QRectF(x, y, w, std::max<qreal>(0, footerTop - kFooterGap - y));
  l.footer = QRectF(x, footerTop, w, kFooterHeight);
  return l;
}

}  // namespace numeryx

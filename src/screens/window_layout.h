#pragma once

#include <QRectF>

#include "state/controller/controller_types.h"

namespace numeryx {

inline constexpr qreal kPanelGap = 10;
inline constexpr qreal kMinPanelWidth = 160;
inline constexpr qreal kMaxPanelWidth = 520;
inline constexpr qreal kInitialPanelWidth = 240;
// The narrowest calculator, bezel included, whose key labels all fit and stay apart: the
// panel never squeezes it below this.
inline constexpr qreal kMinBodyWidth = 330;

struct WindowLayout {
  QRectF body;   // the calculator, bezel included: always 1 : 2
  QRectF panel;  // the key-log panel's area; empty while closed
};

// The calculator as large as fits beside the panel opened to `t` (0 closed, 1 open), the row
// of body, gap and panel centred in `window`. Where the window is too narrow for both, the
// calculator keeps kMinBodyWidth (or its whole width without the panel, if less) and the panel
// gets what is left.
WindowLayout layoutWindow(QSizeF window, qreal panelWidth, qreal t);

qreal clampPanelWidth(qreal width);

struct BodyLayout {
  QRectF body;  // inside the bezel
  QRectF header;
  QRectF display;
  QRectF keypad;
  QRectF footer;
};

inline constexpr qreal kBezel = 6;
inline constexpr qreal kDisplayRatio = 1.9;
inline constexpr qreal kFooterHeight = 14;

// The parts of the calculator from top to bottom, within a calculator of `size`.
BodyLayout layoutBody(QSizeF size, CalcTheme theme);

}  // namespace numeryx

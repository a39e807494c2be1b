#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "display/keypad/keypad_keys.h"
#include "widgets/glow_animator.h"
#include "widgets/last_pressed_key.h"

namespace numeryx {

// The four-way cursor pad. Each arrow glows like a key while it is the last pressed one, and
// its glow pushes the pad's orange shadow out towards its direction. The pad's shadows reach
// beyond the widget, so the parent paints them with paintShadows().
class NavPad : public QWidget {
  Q_OBJECT

 public:
  static constexpr qreal kArrowSize = 28;
  static constexpr qreal kVerticalInset = 10;

  NavPad(LastPressedKey& lastPressedKey, QWidget* parent = nullptr);

  // Marks the direction as last pressed, then emits `pressed`.
  void press(PadDirection direction);
  qreal glow(PadDirection direction) const;
  // The pad's body in this widget's coordinates.
  QRectF padRect() const;
  QRectF arrowRect(PadDirection direction) const;
  // The base shadow and the directional glows, in the parent's coordinates.
  void paintShadows(QPainter& painter) const;

 signals:
  void pressed(PadDirection direction);
  void glowChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::optional<PadDirection> directionAt(QPointF point) const;

  LastPressedKey& lastPressed_;
  std::array<GlowAnimator, 4> glows_;
};

}  // namespace numeryx

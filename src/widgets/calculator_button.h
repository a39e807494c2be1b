#pragma once

#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include "widgets/glow_animator.h"
#include "widgets/key_faces.h"
#include "widgets/key_painter.h"
#include "widgets/key_style.h"
#include "widgets/last_pressed_key.h"

namespace numeryx {

// One key of the keypad: the 2nd-label strip above a cap with a drop shadow. A tap or a long
// press first marks the key in `lastPressedKey`, then emits `tapped` or `held`; the key glows
// while it is the last pressed one. The glow reaches beyond the key's own rectangle, so the
// parent paints it (paintKeyGlow) under the keys, using glowRect() and glow().
class CalculatorButton : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kStripHeight = kKeyStripHeight;
  static constexpr int kStripGap = kKeyStripGap;
  static constexpr qreal kCapRatio = kKeyCapRatio;
  static constexpr int kPressMs = 70;

  CalculatorButton(const ButtonLook& look, QString keyId, bool holdable,
                   LastPressedKey& lastPressedKey, QWidget* parent = nullptr);

  const QString& keyId() const { return keyId_; }
  const ButtonLook& look() const { return look_; }
  bool isActive() const { return active_; }
  void setActive(bool active);
  bool isPressed() const { return pressed_; }
  qreal glow() const { return glow_.value(); }

  // The cap and the strip above it, in this widget's coordinates.
  QRectF capRect() const;
  QRectF glowRect() const;

  // What a tap and a long press do, for pointer, keyboard and scripted input alike.
  void tap();
  void hold();

 signals:
  void tapped();
  void held();
  void glowChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void onLastPressedChanged(const QString& keyId);
  void setPressed(bool pressed);

  ButtonLook look_;
  FaceDrawing face_;
  QString keyId_;
  bool holdable_;
  bool active_ = false;
  bool pressed_ = false;
  bool holdFired_ = false;
  qreal press_ = 0;
  QTimer holdTimer_;
  GlowAnimator glow_;
  LastPressedKey* lastPressed_;
  QVariantAnimation pressAnim_;
};

// The orange glow around a key cell (or any rounded cell) at glow value `t` in 0..1.
void paintKeyGlow(QPainter& painter, const QRectF& cell, qreal t);

}  // namespace numeryx

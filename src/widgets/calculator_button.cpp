/*
 * Draws one key and turns a left-button press into either a tap or a hold. The press starts the
 * timer on a holdable key; if it runs out first, hold() fires and holdFired_ keeps the later
 * release from tapping as well, otherwise the release stops the timer and taps. Both write the
 * shared LastPressedKey, whose signal switches the glow, while setPressed animates the cap on its
 * own.
 */
#include "widgets/calculator_button.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <algorithm>

#include "widgets/soft_shadow.h"

namespace numeryx {

namespace {

constexpr qreal kGlowRadius = 9;

}  // namespace

CalculatorButton::CalculatorButton(const ButtonLook& look, QString keyId, bool holdable,
                                   LastPressedKey& lastPressedKey, QWidget* parent)
    : QWidget(parent),
      look_(look),
      face_(FaceDrawing::build(look.face, look.label, look.small)),
      keyId_(std::move(keyId)),
      holdable_(holdable),
      lastPressed_(&lastPressedKey) {
  // Clicking a key leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  holdTimer_.setSingleShot(true);
  holdTimer_.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
  connect(&holdTimer_, &QTimer::timeout, this, [this] {
    holdFired_ = true;
    // The cap comes back up as soon as the hold fires, though the mouse button is still down; the
    // release then finds nothing to change.
    setPressed(false);
    hold();
  });
  connect(&lastPressedKey, &LastPressedKey::changed, this, &CalculatorButton::onLastPressedChanged);
  connect(&glow_, &GlowAnimator::changed, this, &CalculatorButton::glowChanged);
  pressAnim_.setDuration(kPressMs);
  connect(&pressAnim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    press_ = v.toReal();
    update();
  });
}

void CalculatorButton::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  update();
}

// Fits the largest cap of the fixed ratio into the space below the strip and centres it there. The
// width limits it in a narrow widget and the height in a flat one; a widget lower than the strip
// gives an empty cap, not a negative size.
QRectF CalculatorButton::capRect() const {
  const qreal top = kStripHeight + kStripGap;
  const qreal availW = width();
  const qreal availH = std::max<qreal>(0, height() - top);
  const qreal w = std::min(availW, availH * kCapRatio);
  const qreal h = w / kCapRatio;
  return QRectF((availW - w) / 2, top + (availH - h) / 2, w, h);
}

QRectF CalculatorButton::glowRect() const {
  const QRectF cap = capRect();
  return QRectF(cap.left(), cap.top() - kStripHeight - kStripGap, cap.width(),
                cap.height() + kStripHeight + kStripGap);
}

void CalculatorButton::tap() {
  lastPressed_->setValue(keyId_);
  emit tapped();
}

void CalculatorButton::hold() {
  lastPressed_->setValue(keyId_);
  emit held();
}

void CalculatorButton::onLastPressedChanged(const QString& keyId) { glow_.setLit(keyId == keyId_); }

void CalculatorButton::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  pressAnim_.stop();
  // Starting from the current press_ lets a quick release turn round midway: at 0.4 the cap runs
  // from 0.4 back to 0 without a jump.
  pressAnim_.setStartValue(press_);
  pressAnim_.setEndValue(pressed ? 1.0 : 0.0);
  pressAnim_.start();
}

void CalculatorButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  holdFired_ = false;
  setPressed(true);
  if (holdable_) holdTimer_.start();
}

void CalculatorButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  holdTimer_.stop();
  setPressed(false);
  // Moving off the key before the release cancels the tap. The test takes the whole widget, strip
  // included.
  if (!holdFired_ && rect().contains(event->position().toPoint())) tap();
  holdFired_ = false;
}

void CalculatorButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF cap = capRect();
  const QRectF strip(cap.left(), cap.top() - kStripGap - kStripHeight, cap.width(), kStripHeight);
  // Only the cap sinks with press_; the strip keeps its place.
  paintKey(painter, strip, cap.translated(0, press_), look_, face_, {active_, press_, false});
}

void paintKeyGlow(QPainter& painter, const QRectF& cell, qreal t) {
  if (t <= 0) return;
  QColor color = QColor::fromRgba(kGlowColor);
  color.setAlphaF(std::clamp(0.75 * t, 0.0, 1.0));
  // At t 0.5 the alpha is 0.375 and the last two values are 7 and 1, so the glow fades and shrinks
  // together.
  paintSoftShadow(painter, cell, kGlowRadius, SoftShadow{color, {}, 14 * t, 2 * t});
}

}  // namespace numeryx

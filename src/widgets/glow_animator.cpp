/*
 * Moves a linear progress, raw_, between 0 and 1 and bends it by an easing curve only when value()
 * is read, so a reversed glow can continue from the progress reached.
 */
#include "widgets/glow_animator.h"

#include <cmath>

namespace numeryx {

GlowAnimator::GlowAnimator(QObject* parent) : QObject(parent) {
  animation_.setEasingCurve(QEasingCurve::Linear);
  connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    raw_ = v.toReal();
    emit changed();
  });
}

qreal GlowAnimator::value() const {
  const QEasingCurve curve(lit_ ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
  return curve.valueForProgress(raw_);
}

void GlowAnimator::setLit(bool lit) {
  if (lit == lit_ && (animation_.state() == QAbstractAnimation::Running || raw_ == (lit ? 1 : 0)))
    return;
  lit_ = lit;
  animation_.stop();
  const qreal target = lit ? 1 : 0;
  const int full = lit ? kInMs : kOutMs;
  // Time shrinks with the distance left: fading from a progress of 0.25 takes 700 * 0.25 = 175 ms.
  const int duration = static_cast<int>(std::lround(full * std::abs(target - raw_)));
  if (duration <= 0) {
    raw_ = target;
    emit changed();
    return;
  }
  animation_.setStartValue(raw_);
  animation_.setEndValue(target);
  animation_.setDuration(duration);
  animation_.start();
}

}  // namespace numeryx

/*
 * Animates the key-log panel open and closed, either by widening the window or by sharing out the
 * width it has. toggle plans the growth first and then runs the animation, whose ticks update t_
 * and, depending on growBy_, resize the window or call relayout_. A growBy_ of zero means the
 * window keeps its size.
 */
#include "screens/panel_slide.h"

#include <QScreen>
#include <QtMath>
#include <algorithm>

#include "screens/window_layout.h"

namespace numeryx {

namespace {

QEasingCurve easeInOut() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment({0.42, 0}, {0.58, 1}, {1, 1});
  return curve;
}

}  // namespace

PanelSlide::PanelSlide(QWidget& window, std::function<void()> relayout)
    : window_(window), relayout_(std::move(relayout)), width_(kInitialPanelWidth) {
  animation_.setDuration(kAnimationMs);
  animation_.setEasingCurve(easeInOut());
  QObject::connect(&animation_, &QVariantAnimation::valueChanged, &window_,
                   [this](const QVariant& v) {
                     t_ = v.toReal();
                     // With a base of 400 and a growth of 220, halfway gives a width of 510.
                     // relayout_ is not called on this path, so the window's own resize has to
                     // bring the new layout.
                     if (growBy_ > 0) {
                       window_.resize(growBase_ + qRound(growBy_ * t_), window_.height());
                     } else {
                       relayout_();
                     }
                   });
}

void PanelSlide::toggle() {
  // Flipped first because planWindowGrowth reads it. Starting from the current t_ lets a slide
  // reversed midway carry on without a jump.
  open_ = !open_;
  planWindowGrowth();
  animation_.stop();
  animation_.setStartValue(t_);
  animation_.setEndValue(open_ ? 1.0 : 0.0);
  animation_.start();
}

void PanelSlide::setOpenAtOnce(bool open) {
  animation_.stop();
  // Dropping the planned growth also keeps a later close from shrinking the window.
  growBy_ = 0;
  open_ = open;
  t_ = open ? 1 : 0;
  relayout_();
}

void PanelSlide::planWindowGrowth() {
  // A window resized by hand since the panel opened keeps the size it was given.
  if (growBy_ > 0 && window_.width() != growBase_ + qRound(growBy_ * t_)) growBy_ = 0;
  // Closing, or reopening midway, keeps the existing plan, so the window returns along the widths
  // it grew by.
  if (!open_ || t_ > 0) return;
  growBy_ = 0;
  if (!window_.isWindow() || !window_.isVisible() ||
      (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    return;
  }
  const WindowLayout closed = layoutWindow(window_.size(), width_, 0);
  // The calculator keeps its width and the row keeps a little of the space around it.
  const qreal margin = std::min<qreal>(window_.width() - closed.body.width(), 2 * kPanelGap);
  // In a window of 400 by 700 the closed body is 350 wide and the margin 20, so a panel of 240
  // needs 350 + 10 + 240 + 20 - 400 = 220 more.
  const int needed = qCeil(closed.body.width() + kPanelGap + width_ + margin) - window_.width();
  const QRect screenArea = window_.screen()->availableGeometry();
  const QRect frame = window_.frameGeometry();
  const int room = screenArea.width() - frame.width();
  // Without room on the screen this becomes zero, and the panel slides open within the present
  // width.
  growBy_ = std::clamp(needed, 0, std::max(0, room));
  growBase_ = window_.width();
  // Grown past the screen's right edge, the window moves left as far as it must.
  const int overflow = frame.right() + growBy_ - screenArea.right();
  if (growBy_ > 0 && overflow > 0) {
    window_.move(std::max(screenArea.left(), frame.left() - overflow), window_.y());
  }
}

void PanelSlide::finish() {
  if (animation_.state() == QAbstractAnimation::Running) {
    animation_.setCurrentTime(animation_.duration());
  }
  t_ = open_ ? 1 : 0;
  relayout_();
}

void PanelSlide::resizeBy(qreal dx) {
  const qreal width = clampPanelWidth(width_ + dx);
  if (width == width_) return;
  width_ = width;
  relayout_();
}

}  // namespace numeryx

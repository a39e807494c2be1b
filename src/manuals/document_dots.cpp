/*
 * Draws a row of dots and animates the change of the current one. Each dot has a start and a
 * target emphasis, and the animation moves the shared blend factor t_ from 0 to 1, repainting at
 * each step.
 */
#include "manuals/document_dots.h"

#include <QPainter>

namespace numeryx {

namespace {

constexpr qreal kWideSlot = 10;
constexpr qreal kNarrowSlot = 6;
constexpr qreal kHeight = 6;
constexpr qreal kGap = 3;  // on each side of a dot
constexpr qreal kDimOpacity = 0.38;

}  // namespace

DocumentDots::DocumentDots(int count, QWidget* parent)
    : QWidget(parent), from_(count, 0), to_(count, 0) {
  if (count > 0) from_[0] = to_[0] = 1;
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(sizeHint());
  anim_.setDuration(kAnimationMs);
  anim_.setStartValue(0.0);
  anim_.setEndValue(1.0);
  connect(&anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    t_ = v.toReal();
    update();
  });
}

QSize DocumentDots::sizeHint() const {
  const auto n = static_cast<qreal>(to_.size());
  // One wide slot, the rest narrow: 3 dots need 10 + 2 * 6 + 3 * 6 = 40. The emphases add up to 1
  // during a blend too, so the fixed size stays right.
  const qreal width = (n > 0 ? kWideSlot + (n - 1) * kNarrowSlot : 0) + n * 2 * kGap;
  return QSize(qCeil(width), qCeil(kHeight));
}

qreal DocumentDots::emphasis(int index) const {
  const auto i = static_cast<std::size_t>(index);
  return from_[i] + (to_[i] - from_[i]) * t_;
}

void DocumentDots::setCurrent(int index) {
  if (index == current_) return;
  // Takes the emphasis drawn now as the new start, so a change during a running animation does not
  // jump. This must come before to_ and t_ are overwritten, as emphasis reads both.
  for (std::size_t i = 0; i < to_.size(); ++i) from_[i] = emphasis(static_cast<int>(i));
  std::fill(to_.begin(), to_.end(), 0.0);
  to_[static_cast<std::size_t>(index)] = 1;
  current_ = index;
  t_ = 0;
  anim_.stop();
  anim_.start();
}

void DocumentDots::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  qreal x = 0;
  for (std::size_t i = 0; i < to_.size(); ++i) {
    const qreal e = emphasis(static_cast<int>(i));
    // Halfway through a blend, e = 0.5 gives a slot of 8 and an opacity of 0.69.
    const qreal slot = kNarrowSlot + (kWideSlot - kNarrowSlot) * e;
    QColor c(Qt::white);
    c.setAlphaF(kDimOpacity + (1 - kDimOpacity) * e);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(x + kGap, 0, slot, kHeight), kHeight / 2, kHeight / 2);
    x += slot + 2 * kGap;
  }
}

}  // namespace numeryx

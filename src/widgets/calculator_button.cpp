#include "widgets/calculator_button.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <algorithm>

#include "widgets/soft_shadow.h"

namespace numeryx {

namespace {

constexpr qreal kCapRadius = 7;
constexpr qreal kGlowRadius = 9;

qreal lerp(qreal a, qreal b, qreal t) { return a + (b - a) * t; }

QColor blendAlpha(QRgb a, QRgb b, qreal t) {
  QColor c = QColor::fromRgba(a);
  c.setAlphaF(lerp(QColor::fromRgba(a).alphaF(), QColor::fromRgba(b).alphaF(), t));
  return c;
}

}  // namespace

CalculatorButton::CalculatorButton(const ButtonLook& look, QString keyId, bool holdable,
                                   LastPressedKey& lastPressedKey, QWidget* parent)
    : QWidget(parent),
      look_(look),
      face_(FaceDrawing::build(look.face, look.label, look.small)),
      keyId_(std::move(keyId)),
      holdable_(holdable),
      lastPressed_(&lastPressedKey) {
  setFocusPolicy(Qt::NoFocus);
  holdTimer_.setSingleShot(true);
  holdTimer_.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
  connect(&holdTimer_, &QTimer::timeout, this, [this] {
    holdFired_ = true;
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
  if (!holdFired_ && rect().contains(event->position().toPoint())) tap();
  holdFired_ = false;
}

void CalculatorButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRectF cap = capRect().translated(0, press_);

  // The 2nd-label strip, centred over the cap and free to overflow it.
  const QRectF strip(cap.left(), capRect().top() - kStripGap - kStripHeight, cap.width(),
                     kStripHeight);
  switch (look_.secondFace) {
    case SecondFace::moon:
      paintMoonIcon(painter,
                    QRectF(QPointF(), kMoonIconSize)
                        .translated(strip.center() - QRectF(QPointF(), kMoonIconSize).center()));
      break;
    case SecondFace::document:
      paintDocumentIcon(
          painter, QRectF(QPointF(), kDocumentIconSize)
                       .translated(strip.center() - QRectF(QPointF(), kDocumentIconSize).center()));
      break;
    case SecondFace::acute:
      painter.setPen(QColor::fromRgba(kSecondLabelColor));
      painter.setFont(faceFont(15, 700));
      painter.drawText(strip, Qt::AlignCenter | Qt::TextDontClip, QStringLiteral("´"));
      break;
    case SecondFace::none:
      if (!look_.secondLabel.isEmpty()) {
        painter.setPen(QColor::fromRgba(kSecondLabelColor));
        painter.setFont(faceFont(9, 600));
        painter.drawText(strip, Qt::AlignCenter | Qt::TextDontClip, look_.secondLabel);
      }
      break;
  }

  const SoftShadow shadow{blendAlpha(0x55000000, 0x44000000, press_),
                          QPointF(0, lerp(2, 1, press_)), lerp(3, 1, press_), 0};
  paintSoftShadow(painter, cap, kCapRadius, shadow);
  painter.setPen(Qt::NoPen);
  painter.setBrush(capColor(look_.kind, active_));
  painter.drawRoundedRect(cap, kCapRadius, kCapRadius);
  face_.paintCentered(painter, cap.adjusted(2, 0, -2, 0), labelColor(look_.kind));
}

void paintKeyGlow(QPainter& painter, const QRectF& cell, qreal t) {
  if (t <= 0) return;
  QColor color = QColor::fromRgba(kGlowColor);
  color.setAlphaF(std::clamp(0.75 * t, 0.0, 1.0));
  paintSoftShadow(painter, cell, kGlowRadius, SoftShadow{color, {}, 14 * t, 2 * t});
}

}  // namespace numeryx

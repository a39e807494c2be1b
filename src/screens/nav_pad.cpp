/*
 * Draws a rounded pad with four arrows and turns mouse releases on it into directions. A release
 * goes through directionAt to press, which stores the key id in the shared LastPressedKey and
 * emits the direction. The glows follow that shared value rather than the click, so a key pressed
 * elsewhere puts them out. As a glow's value moves, the pad repaints its arrows and tells the
 * parent to repaint the shadows around it.
 */
#include "screens/nav_pad.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "widgets/key_style.h"
#include "widgets/soft_shadow.h"

namespace numeryx {

namespace {

constexpr QRgb kPadColor = 0xFFE9E9E4;
constexpr QRgb kArrowColor = 0xFF1B2620;
constexpr qreal kPadRadius = 60;

constexpr std::array<PadDirection, 4> kDirections{PadDirection::up, PadDirection::down,
                                                  PadDirection::left, PadDirection::right};

// Unit vector towards the arrow's edge, in Qt's coordinates where y grows downwards.
QPointF outwards(PadDirection d) {
  switch (d) {
    case PadDirection::up:
      return {0, -1};
    case PadDirection::down:
      return {0, 1};
    case PadDirection::left:
      return {-1, 0};
    case PadDirection::right:
      return {1, 0};
  }
  return {};
}

QColor blend(QRgb from, QRgb to, qreal t) {
  const QColor a = QColor::fromRgba(from);
  const QColor b = QColor::fromRgba(to);
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                          a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

// The radius is capped at half the shorter side, so a pad of 120 by 100 gets 50 instead of 60.
qreal radiusFor(const QRectF& r) { return std::min({kPadRadius, r.width() / 2, r.height() / 2}); }

}  // namespace

NavPad::NavPad(LastPressedKey& lastPressedKey, QWidget* parent)
    : QWidget(parent), lastPressed_(lastPressedKey) {
  // A click on the pad leaves the keyboard focus where it is.
  setFocusPolicy(Qt::NoFocus);
  for (GlowAnimator& glow : glows_) {
    connect(&glow, &GlowAnimator::changed, this, [this] {
      update();
      emit glowChanged();
    });
  }
  connect(&lastPressedKey, &LastPressedKey::changed, this, [this](const QString& keyId) {
    for (std::size_t i = 0; i < kPadKeys.size(); ++i) {
      // Comparing against each pad key also unlights the arrow that was pressed before; an id that
      // is not a pad key's unlights all four.
      glows_[i].setLit(keyId ==
                       QString::fromUtf16(kPadKeys[i].keyId.data(),
                                          static_cast<qsizetype>(kPadKeys[i].keyId.size())));
    }
  });
}

void NavPad::press(PadDirection direction) {
  // The enum value is used as an index, so PadDirection, kPadKeys and glows_ must keep the same
  // order.
  const auto& key = kPadKeys[static_cast<std::size_t>(direction)];
  lastPressed_.setValue(
      QString::fromUtf16(key.keyId.data(), static_cast<qsizetype>(key.keyId.size())));
  emit pressed(direction);
}

qreal NavPad::glow(PadDirection direction) const {
  return glows_[static_cast<std::size_t>(direction)].value();
}

QRectF NavPad::padRect() const {
  // A widget 100 high has its body from 10 to 90; one lower than 20 gets a body of height zero.
  return QRectF(0, kVerticalInset, width(), std::max<qreal>(0, height() - 2 * kVerticalInset));
}

QRectF NavPad::arrowRect(PadDirection direction) const {
  const QRectF pad = padRect();
  const QSizeF size(kArrowSize, kArrowSize);
  QRectF r(QPointF(), size);
  switch (direction) {
    case PadDirection::up:
      r.moveCenter({pad.center().x(), pad.top() + kArrowSize / 2});
      break;
    case PadDirection::down:
      r.moveCenter({pad.center().x(), pad.bottom() - kArrowSize / 2});
      break;
    case PadDirection::left:
      r.moveCenter({pad.left() + kArrowSize / 2, pad.center().y()});
      break;
    case PadDirection::right:
      r.moveCenter({pad.right() - kArrowSize / 2, pad.center().y()});
      break;
  }
  return r;
}

void NavPad::paintShadows(QPainter& painter) const {
  // The painter belongs to the parent, so the body is moved by the pad's position in it.
  const QRectF pad = padRect().translated(pos());
  const qreal radius = radiusFor(pad);
  paintSoftShadow(painter, pad, radius, SoftShadow{QColor::fromRgba(0x55000000), {0, 2}, 3, 0});
  for (PadDirection d : kDirections) {
    const qreal t = glow(d);
    if (t <= 0) continue;
    QColor color = QColor::fromRgba(kGlowColor);
    // At half glow the shadow has an alpha of 0.425 and is shifted 3 pixels towards its direction.
    color.setAlphaF(std::clamp(0.85 * t, 0.0, 1.0));
    paintSoftShadow(painter, pad, radius, SoftShadow{color, outwards(d) * 6 * t, 16 * t, 2 * t});
  }
}

void NavPad::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF pad = padRect();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(kPadColor));
  painter.drawRoundedRect(pad, radiusFor(pad), radiusFor(pad));
  for (PadDirection d : kDirections) {
    const QRectF r = arrowRect(d);
    // A triangle filling the arrow's box, its tip pointing out of the pad.
    const QPointF out = outwards(d);
    // out turned by a quarter, along the triangle's base. With h at 14, the up arrow has its tip
    // 11.2 above the centre and its base corners 8.4 below it, 11.2 to either side.
    const QPointF side(-out.y(), out.x());
    const QPointF c = r.center();
    const qreal h = kArrowSize / 2;
    const QPointF triangle[] = {c + out * h * 0.8, c - out * h * 0.6 + side * h * 0.8,
                                c - out * h * 0.6 - side * h * 0.8};
    painter.setBrush(blend(kArrowColor, kGlowColor, glow(d)));
    painter.drawPolygon(triangle, 3);
  }
}

std::optional<PadDirection> NavPad::directionAt(QPointF point) const {
  const QRectF pad = padRect();
  // The inset strips above and below the body belong to the widget but give no direction.
  if (!pad.contains(point)) return std::nullopt;
  // The four wedges between the pad's diagonals, so that a click anywhere on the pad moves the
  // cursor the way its nearest arrow points.
  const qreal dx = (point.x() - pad.center().x()) / std::max<qreal>(1, pad.width());
  // Offsets are fractions of the pad's size, which makes the wedges follow its diagonals. On a pad
  // of 200 by 100, a point 30 right and 20 up gives 0.15 and -0.2, hence up. Ties go to the
  // vertical direction.
  const qreal dy = (point.y() - pad.center().y()) / std::max<qreal>(1, pad.height());
  // The middle is ambiguous and is ignored: on that pad, less than 16 pixels sideways and 8 up or
  // down from the centre.
  if (std::abs(dx) < 0.08 && std::abs(dy) < 0.08) return std::nullopt;
  if (std::abs(dy) >= std::abs(dx)) return dy < 0 ? PadDirection::up : PadDirection::down;
  return dx < 0 ? PadDirection::left : PadDirection::right;
}

// Accepting the press keeps it from passing to the parent and makes Qt deliver the release here.
void NavPad::mousePressEvent(QMouseEvent* event) { event->accept(); }

void NavPad::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The point of release decides, so dragging off the pad before letting go cancels the press.
  if (const auto d = directionAt(event->position())) press(*d);
}

}  // namespace numeryx

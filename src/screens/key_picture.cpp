#include "screens/key_picture.h"

#include <cmath>

#include "screens/themes.h"
#include "widgets/key_painter.h"

namespace numeryx {

namespace {

constexpr qreal kCapHeight = KeyPicture::kCapWidth / kKeyCapRatio;
constexpr qreal kCellHeight = kKeyStripHeight + kKeyStripGap + kCapHeight;

QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The key as the keypad draws it; an arrow of the cursor pad as a light key with its arrow. A
// used 2nd function that the key shows as a drawing (the moon of 2nd −), as the lower line of
// its face (sin⁻¹) or not at all (the arrows' home and end) is named in the strip.
ButtonLook lookOf(const KeypadPress& press) {
  ButtonLook look =
      press.pad
          ? ButtonLook{ButtonStyleKind::digit, KeyFace::label, qs(press.pad->logLabel), {}, {},
                       SecondFace::none}
          : ButtonLook{press.key->kind,
                       press.key->face,
                       qs(press.key->label),
                       qs(press.key->small),
                       qs(press.key->secondLabel),
                       press.key->secondFace};
  if (press.second && (look.secondFace != SecondFace::none || look.secondLabel.isEmpty())) {
    look.secondFace = SecondFace::none;
    look.secondLabel = QString::fromStdU16String(pressLabel(press));
  }
  return look;
}

}  // namespace

KeyPicture::KeyPicture(std::vector<KeypadPress> presses, CalcTheme theme)
    : presses_(std::move(presses)), theme_(theme) {}

int KeyPicture::rowCount() const {
  return static_cast<int>((presses_.size() + kRowKeys - 1) / kRowKeys);
}

QSizeF KeyPicture::size() const {
  const auto columns = static_cast<qreal>(std::min<std::size_t>(presses_.size(), kRowKeys));
  const auto rows = static_cast<qreal>(rowCount());
  return {2 * kMargin + columns * kCapWidth + std::max<qreal>(0, columns - 1) * kKeyGap,
          2 * kMargin + rows * kCellHeight + std::max<qreal>(0, rows - 1) * kRowGap};
}

QRectF KeyPicture::cell(std::size_t index) const {
  const auto column = static_cast<qreal>(index % kRowKeys);
  const auto row = static_cast<qreal>(index / kRowKeys);
  return {kMargin + column * (kCapWidth + kKeyGap), kMargin + row * (kCellHeight + kRowGap),
          kCapWidth, kCellHeight};
}

QRectF KeyPicture::cap(std::size_t index) const {
  const QRectF c = cell(index);
  return {c.left(), c.bottom() - kCapHeight, c.width(), kCapHeight};
}

void KeyPicture::paint(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(QPointF(), size()), QColor::fromRgba(themeLook(theme_).body));
  for (std::size_t i = 0; i < presses_.size(); ++i) {
    const ButtonLook look = lookOf(presses_[i]);
    const FaceDrawing face = FaceDrawing::build(look.face, look.label, look.small);
    const QRectF c = cell(i);
    const QRectF strip(c.left(), c.top(), c.width(), kKeyStripHeight);
    paintKey(painter, strip, cap(i), look, face, {false, 0, presses_[i].second});
  }
  painter.restore();
}

QImage KeyPicture::image() const {
  const QSize pixels = (size() * kPrintScale).toSize();
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(kPrintScale);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paint(painter);
  return image;
}

}  // namespace numeryx

/*
 * Builds the calculator's keys and cursor pad as child widgets, places them on resize and paints
 * their glows on its own surface. Position in kKeypadKeys is the shared index: the constructor
 * fills buttons_ in that order, and the signals, the layout and button() rely on it. A child's
 * glowChanged only schedules a repaint here; paintEvent then reads the current glow values.
 */
#include "screens/keypad.h"

#include <QPainter>

#include "screens/keyboard_map.h"
#include "screens/keypad_layout.h"

namespace numeryx {

namespace {

QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The moon and document faces are given a word to be read out. The others use their printed text,
// and an empty result makes accessibleNameFor leave out the 2nd part.
QString secondName(const KeyDefinition& key) {
  switch (key.secondFace) {
    case SecondFace::moon:
      return QStringLiteral("theme");
    case SecondFace::document:
      return QStringLiteral("manual");
    case SecondFace::acute:
    case SecondFace::none:
      break;
  }
  return qs(printedSecond(key));
}

// What a screen reader says: the key and its 2nd function.
QString accessibleNameFor(const KeyDefinition& key) {
  const QString name = qs(printedLabel(key)).simplified();
  const QString second = secondName(key);
  return second.isEmpty() ? name : name + QStringLiteral(", 2nd: ") + second;
}

QString toolTipFor(const KeyDefinition& key) {
  QStringList lines{accessibleNameFor(key)};
  if (!key.holdId.empty()) lines << QStringLiteral("Hold: ") + qs(key.holdLog);
  const QString hint = keyboardHint(key.keyId, secondName(key).toStdU16String());
  if (!hint.isEmpty()) lines << hint;
  return lines.join(u'\n');
}

}  // namespace

Keypad::Keypad(LastPressedKey& lastPressedKey, QWidget* parent) : QWidget(parent) {
  for (std::size_t i = 0; i < kKeypadKeys.size(); ++i) {
    const KeyDefinition& key = kKeypadKeys[i];
    const ButtonLook look{
        key.kind, key.face, qs(key.label), qs(key.small), qs(key.secondLabel), key.secondFace};
    auto* button =
        new CalculatorButton(look, qs(key.keyId), !key.holdId.empty(), lastPressedKey, this);
    // i is captured by value, since the lambda outlives the loop and must report its own key's
    // table index.
    connect(button, &CalculatorButton::tapped, this, [this, i] { emit keyTapped(i); });
    connect(button, &CalculatorButton::held, this, [this, i] { emit keyHeld(i); });
    connect(button, &CalculatorButton::glowChanged, this, qOverload<>(&QWidget::update));
    button->setAccessibleName(accessibleNameFor(key));
    button->setToolTip(toolTipFor(key));
    buttons_.push_back(button);
  }
  navPad_ = new NavPad(lastPressedKey, this);
  navPad_->setAccessibleName(QStringLiteral("Cursor pad"));
  navPad_->setToolTip(QStringLiteral("Cursor pad\nKeyboard: arrow keys"));
  connect(navPad_, &NavPad::pressed, this, &Keypad::padPressed);
  connect(navPad_, &NavPad::glowChanged, this, qOverload<>(&QWidget::update));
}

// Relies on the 2nd key being the first entry of kKeypadKeys.
void Keypad::setShiftActive(bool active) { buttons_.front()->setActive(active); }

void Keypad::resizeEvent(QResizeEvent*) {
  const QSizeF inner(std::max(0, width() - 2 * kGlowMargin),
                     std::max(0, height() - 2 * kGlowMargin));
  const KeypadGeometry g = layoutKeypad(inner);
  const QPointF origin(kGlowMargin, kGlowMargin);
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // Cells are laid out from 0,0, so they are shifted past the glow margin and then rounded
    // outwards to whole pixels: 16.4 to 60.2 becomes 16 to 61.
    buttons_[i]->setGeometry(g.keys[i].translated(origin).toAlignedRect());
  }
  navPad_->setGeometry(g.pad.translated(origin).toAlignedRect());
}

void Keypad::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A button cannot paint outside its own rectangle, so its glow is drawn here. Qt paints the
  // parent first, which puts the glows beneath the keys.
  for (const CalculatorButton* button : buttons_) {
    paintKeyGlow(painter, button->glowRect().translated(button->pos()), button->glow());
  }
  navPad_->paintShadows(painter);
}

}  // namespace numeryx

#pragma once

#include <QPixmap>
#include <QWidget>

#include "screens/keypad.h"
#include "state/controller/calculator_controller.h"
#include "widgets/calculator_display.h"

namespace numeryx {

// The calculator inside its white bezel: header, display, keypad and brand footer in the
// theme's colours. Its size should be 1 : 2; the parts follow from its width and height.
class CalculatorBody : public QWidget {
  Q_OBJECT

 public:
  CalculatorBody(CalculatorController& controller, LastPressedKey& lastPressedKey,
                 QWidget* parent = nullptr);

  Keypad& keypad() { return *keypad_; }
  CalculatorDisplay& display() { return *display_; }
  void setTheme(CalcTheme theme);
  CalcTheme theme() const { return theme_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void placeChildren();
  void paintHeader(QPainter& painter, const QRectF& header);
  void paintFooter(QPainter& painter, const QRectF& footer) const;

  CalcTheme theme_ = CalcTheme::ql;
  CalculatorDisplay* display_;
  Keypad* keypad_;
  QPixmap logo_;  // loaded when first painted
};

// The model plate of the `original` theme.
void paintModelPlate(QPainter& painter, const QRectF& plate);

}  // namespace numeryx

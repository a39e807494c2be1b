#pragma once

#include <QWidget>
#include <vector>

#include "display/keypad/keypad_keys.h"
#include "screens/nav_pad.h"
#include "widgets/calculator_button.h"
#include "widgets/last_pressed_key.h"

namespace numeryx {

// The 41 keys and the cursor pad, laid out to fill the widget less a margin on every side in
// which the keys' glows are painted.
class Keypad : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGlowMargin = 12;

  Keypad(LastPressedKey& lastPressedKey, QWidget* parent = nullptr);

  // Index into kKeypadKeys.
  CalculatorButton& button(std::size_t index) { return *buttons_[index]; }
  NavPad& navPad() { return *navPad_; }
  // Shows the 2nd key in its armed colour.
  void setShiftActive(bool active);

 signals:
  void keyTapped(std::size_t index);
  void keyHeld(std::size_t index);
  void padPressed(PadDirection direction);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<CalculatorButton*> buttons_;
  NavPad* navPad_;
};

}  // namespace numeryx

#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "state/controller/calculator_controller.h"
#include "widgets/display_accessible.h"
#include "widgets/lcd_fonts.h"

namespace numeryx {

// The calculator's liquid-crystal screen. It listens to the controller and draws from its state
// alone: the LCD frame, the status bar, and the current view's screen. Its only state of its own
// is the cursor's blink phase, which turns visible for 500 ms after every notification. Assistive
// technology reads its rows as text (DisplayAccessible) and hears each new result.
class CalculatorDisplay : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBlinkIntervalMs = 500;

  explicit CalculatorDisplay(CalculatorController& controller, QWidget* parent = nullptr);
  ~CalculatorDisplay() override;

  // Moves the listener from the current controller to `controller` and redraws.
  void setController(CalculatorController& controller);
  bool cursorVisible() const { return cursorVisible_; }
  const CalculatorState& state() const { return controller_->state(); }
  DisplayAnnouncer& announcer() { return announcer_; }

  // Paints the display for `state` into `bounds`, as the widget does; for rendering off screen.
  static void paintDisplay(QPainter& painter, QRectF bounds, const CalculatorState& state,
                           bool cursorVisible, LcdFonts& fonts);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void listen();
  void controllerChanged();
  void blink();

  CalculatorController* controller_;
  int listenerId_ = 0;
  QTimer blinkTimer_;
  bool cursorVisible_ = true;
  std::unique_ptr<LcdFonts> fonts_;
  DisplayAnnouncer announcer_;
};

}  // namespace numeryx

#include "widgets/calculator_display.h"

#include <QPaintEvent>
#include <QPainter>

#include "display/frame/status_bar.h"
#include "widgets/lcd_frame.h"
#include "widgets/main_view_scene.h"

namespace numeryx {

CalculatorDisplay::CalculatorDisplay(CalculatorController& controller, QWidget* parent)
    : QWidget(parent), controller_(&controller) {
  blinkTimer_.setInterval(kBlinkIntervalMs);
  connect(&blinkTimer_, &QTimer::timeout, this, &CalculatorDisplay::blink);
  blinkTimer_.start();
  listen();
}

CalculatorDisplay::~CalculatorDisplay() {
  blinkTimer_.stop();
  controller_->removeListener(listenerId_);
}

void CalculatorDisplay::setController(CalculatorController& controller) {
  if (&controller == controller_) return;
  controller_->removeListener(listenerId_);
  controller_ = &controller;
  listen();
  controllerChanged();
}

void CalculatorDisplay::listen() {
  listenerId_ = controller_->addListener([this] { controllerChanged(); });
}

void CalculatorDisplay::controllerChanged() {
  // The cursor shows for a whole period after every key.
  cursorVisible_ = true;
  if (isVisible()) blinkTimer_.start();
  update();
}

void CalculatorDisplay::blink() {
  cursorVisible_ = !cursorVisible_;
  update();
}

void CalculatorDisplay::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  cursorVisible_ = true;
  blinkTimer_.start();
}

void CalculatorDisplay::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  blinkTimer_.stop();
}

QSize CalculatorDisplay::sizeHint() const { return {320, 190}; }

void CalculatorDisplay::paintDisplay(QPainter& painter, QRectF bounds, const CalculatorState& state,
                                     bool cursorVisible, LcdFonts& fonts) {
  const QRectF content = paintLcdPanel(painter, bounds);
  if (state.view == CalcView::off || content.isEmpty()) return;
  const QRectF screen = paintStatusBar(painter, content, statusBarText(state), fonts);
  if (state.view != CalcView::main || screen.height() <= 0) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (state.errorMessage) {
    paintErrorScreen(painter, screen, *state.errorMessage, fonts);
  } else {
    MainViewScene scene(mainView(state), screen, cursorVisible, fonts);
    scene.paint(painter);
  }
  painter.restore();
}

void CalculatorDisplay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!fonts_ || !fonts_->matches(this)) fonts_ = std::make_unique<LcdFonts>(this);
  paintDisplay(painter, rect(), controller_->state(), cursorVisible_, *fonts_);
}

}  // namespace numeryx

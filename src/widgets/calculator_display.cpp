/*
 * Paints the calculator's state as an LCD and keeps it current. A controller notification reaches
 * controllerChanged, which restarts the blink phase, schedules a repaint and passes the state to
 * the announcer; paintEvent later hands the same state to the static paintDisplay, which builds a
 * Screen and visits it with ScreenPainter. The listener id belongs to the current controller, so
 * the two must change together.
 */
#include "widgets/calculator_display.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <variant>

#include "display/frame/status_bar.h"
#include "display/screens/screen.h"
#include "widgets/error_screen_painter.h"
#include "widgets/lcd_frame.h"
#include "widgets/main_view_scene.h"
#include "widgets/row_painter.h"

namespace numeryx {

namespace {

struct ScreenPainter {
  QPainter& painter;
  QRectF area;
  bool cursorVisible;
  LcdFonts& fonts;

  // The view is moved out, so the visited Screen must be non-const and not be used again;
  // paintDisplay passes a local one.
  void operator()(MainView& view) const {
    MainViewScene(std::move(view), area, cursorVisible, fonts).paint(painter);
  }
  void operator()(const ErrorScreen& error) const {
    paintErrorScreen(painter, area, error.message, fonts);
  }
  void operator()(const RowScreen& rows) const {
    paintRowScreen(painter, area, rows, cursorVisible, fonts);
  }
  void operator()(BlankScreen) const {}
};

QAccessibleInterface* displayAccessibleFactory(const QString& className, QObject* object) {
  // Qt asks the factory about other objects too, and null leaves those to other factories.
  if (className != QLatin1String(CalculatorDisplay::staticMetaObject.className())) return nullptr;
  auto* display = qobject_cast<CalculatorDisplay*>(object);
  return display ? new DisplayAccessible(display) : nullptr;
}

}  // namespace

CalculatorDisplay::CalculatorDisplay(CalculatorController& controller, QWidget* parent)
    : QWidget(parent), controller_(&controller) {
  // Accessibility factories are process-wide, so the static initialiser installs this one with the
  // first display only.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(displayAccessibleFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  blinkTimer_.setInterval(kBlinkIntervalMs);
  connect(&blinkTimer_, &QTimer::timeout, this, &CalculatorDisplay::blink);
  blinkTimer_.start();
  listen();
}

CalculatorDisplay::~CalculatorDisplay() {
  blinkTimer_.stop();
  // The listener captures this and must be gone before the display is. The controller therefore
  // has to live until here, or until setController replaces it.
  controller_->removeListener(listenerId_);
}

void CalculatorDisplay::setController(CalculatorController& controller) {
  if (&controller == controller_) return;
  // listen() overwrites listenerId_, so the old listener is removed while its id is still known.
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
  // Starting a running timer begins its interval anew. A hidden display needs no blinking, and
  // showEvent starts the timer again.
  if (isVisible()) blinkTimer_.start();
  update();
  announcer_.update(this, controller_->state());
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
  Screen screen = buildScreen(state);
  // A blank screen still gets the LCD panel, but no status bar.
  if (std::holds_alternative<BlankScreen>(screen) || content.isEmpty()) return;
  const QRectF area = paintStatusBar(painter, content, statusBarText(state), fonts);
  if (area.height() <= 0) return;
  // The render hints set for the screen must not leak into the caller's painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  std::visit(ScreenPainter{painter, area, cursorVisible, fonts}, screen);
  painter.restore();
}

void CalculatorDisplay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Fonts are kept between paints and rebuilt once they no longer match the widget.
  if (!fonts_ || !fonts_->matches(this)) fonts_ = std::make_unique<LcdFonts>(this);
  paintDisplay(painter, rect(), controller_->state(), cursorVisible_, *fonts_);
}

}  // namespace numeryx

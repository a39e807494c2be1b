/*
 * Grabs the shown calculator screen as an image and reads single pixels to check the glow, the
 * colour of the armed 2nd key and both themes. Each grab first finishes the running animations, so
 * the pixels belong to a settled screen. The probe points are derived from the widgets' geometry
 * after the window has its fixed size.
 */
#include <QtTest>

#include "screens/calculator_screen.h"
#include "screens/themes.h"
#include "screens/window_layout.h"

namespace numeryx {
namespace {

QImage frame(CalculatorScreen& screen) {
  screen.finishAnimations();
  return screen.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The result is in the screen's logical coordinates, which match the image's pixels at a device
// pixel ratio of 1.
QPoint inScreen(QWidget& widget, QPointF point, CalculatorScreen& screen) {
  return widget.mapTo(&screen, point.toPoint());
}

// Grey tones drop out by themselves, since QColor gives them the hue -1.
bool isOrange(QRgb c) {
  const QColor color = QColor::fromRgb(c);
  return color.hue() >= 15 && color.hue() <= 45 && color.saturation() > 120;
}

bool rowHasColor(const QImage& image, int y, int from, int to, QRgb color) {
  for (int x = from; x < to; ++x) {
    if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) return true;
  }
  return false;
}

}  // namespace

class ScreenRenderTest : public QObject {
  Q_OBJECT

 private slots:
  void lastKeyGlowsOrange();
  void armedSecondKeyIsDarker();
  void themeSwitchRecoloursTheFace();
};

void ScreenRenderTest::lastKeyGlowsOrange() {
  CalculatorController controller;
  CalculatorScreen screen(controller);
  screen.resize(440, 860);
  screen.show();
  CalculatorButton& five = screen.body().keypad().button(28);
  // Just beside the key's cap, where only the glow can paint.
  const QRectF cell = five.glowRect().translated(five.pos());
  // The glow rectangle is in the button's own coordinates; adding the button's position moved it
  // into the keypad's, and mapTo carries the point on into the screen's.
  const QPoint beside =
      screen.body().keypad().mapTo(&screen, QPointF(cell.left() - 1, cell.center().y()).toPoint());
  QVERIFY(!isOrange(frame(screen).pixel(beside)));
  screen.tapKey(QStringLiteral("btn_5"));
  QTRY_COMPARE_WITH_TIMEOUT(five.glow(), 1.0, 1000);
  QVERIFY(isOrange(frame(screen).pixel(beside)));
  screen.tapKey(QStringLiteral("btn_6"));
  QTRY_COMPARE_WITH_TIMEOUT(five.glow(), 0.0, 1500);
  QVERIFY(!isOrange(frame(screen).pixel(beside)));
}

void ScreenRenderTest::armedSecondKeyIsDarker() {
  CalculatorController controller;
  CalculatorScreen screen(controller);
  screen.resize(440, 860);
  screen.show();
  CalculatorButton& second = screen.body().keypad().button(0);
  const QRectF cap = second.capRect();
  const QPoint probe = inScreen(second, QPointF(cap.left() + 4, cap.center().y()), screen);
  QCOMPARE(frame(screen).pixel(probe), 0xFF6EBCECu);
  screen.tapKey(QStringLiteral("btn_2nd"));
  // Each channel is lower than in the unarmed 6EBCEC: 6E falls to 4F, BC to A6 and EC to E0.
  QCOMPARE(frame(screen).pixel(probe), 0xFF4FA6E0u);
  screen.tapKey(QStringLiteral("btn_2nd"));
  QCOMPARE(frame(screen).pixel(probe), 0xFF6EBCECu);
}

void ScreenRenderTest::themeSwitchRecoloursTheFace() {
  CalculatorController controller;
  CalculatorScreen screen(controller);
  // At a height of 860 the calculator is 430 wide, so with a gap of 10 and a panel of 240 it needs
  // 680 and fits into 760 without shrinking.
  screen.resize(760, 860);
  screen.show();
  screen.tapKey(QStringLiteral("btn_7"));
  screen.togglePanel();
  QImage image = frame(screen);
  const QRect body = screen.body().geometry();
  const QPoint bodyProbe(body.left() + kBezel + 4, body.center().y());
  const QPoint panelProbe = screen.panel().geometry().center();
  // The header starts 8 below the bezel. Another 20 down is the middle of the 40 high plate and
  // still inside the 56 high ql strip, so one probe serves both themes.
  const QPoint headerProbe(body.left() + kBezel + 12, body.top() + kBezel + 8 + 20);
  const int footerY = body.bottom() - kBezel - 12 - 7;
  for (const CalcTheme theme : {CalcTheme::ql, CalcTheme::original}) {
    const ThemeLook& look = themeLook(theme);
    QCOMPARE(image.pixel(bodyProbe), look.body);
    QCOMPARE(image.pixel(panelProbe), look.panel);
    QVERIFY(rowHasColor(image, footerY, body.left(), body.right(), look.dot));
    // The ql strip is body-coloured left of its logo; the plate is dark brown.
    const QRgb header = image.pixel(headerProbe);
    if (look.logoHeader) {
      QCOMPARE(header, look.body);
    } else {
      QVERIFY(qRed(header) < 0x40 && qRed(header) > qBlue(header));
    }
    // The first pass switches the theme and takes the image that the second pass examines, so ql
    // has to come first in the list.
    if (theme == CalcTheme::ql) {
      screen.tapKey(QStringLiteral("btn_2nd"));
      screen.tapKey(QStringLiteral("btn_sub"));
      QCOMPARE(controller.state().theme, CalcTheme::original);
      image = frame(screen);
    }
  }
  // The key log and the panel stay as they were.
  QVERIFY(screen.panelOpen());
  QCOMPARE(screen.keyLog().size(), std::size_t{2});
}

}  // namespace numeryx

QTEST_MAIN(numeryx::ScreenRenderTest)
#include "screen_render_test.moc"

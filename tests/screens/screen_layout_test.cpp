#include <QScreen>
#include <QtTest>

#include "screens/calculator_screen.h"
#include "screens/key_log_layout.h"
#include "screens/keypad_layout.h"
#include "screens/window_layout.h"

namespace numeryx {

class ScreenLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void window_data();
  void window();
  void panelWidthIsClamped();
  void panelAnimationSettles();
  void panelGrowsTheWindowWhereTheScreenHasRoom_data();
  void panelGrowsTheWindowWhereTheScreenHasRoom();
  void keypadFillsItsArea_data();
  void keypadFillsItsArea();
  void bodyPartsFollowTheTheme();
  void keyLogWrapsAndDivides();
};

void ScreenLayoutTest::window_data() {
  QTest::addColumn<QSizeF>("window");
  QTest::addColumn<qreal>("t");
  QTest::addColumn<QRectF>("body");
  QTest::addColumn<QRectF>("panel");
  // Wide windows: the height limits the calculator, which keeps its size while the panel opens.
  QTest::newRow("wide closed") << QSizeF(1000, 800) << 0.0 << QRectF(300, 0, 400, 800) << QRectF();
  QTest::newRow("wide open") << QSizeF(1000, 800) << 1.0 << QRectF(175, 0, 400, 800)
                             << QRectF(585, 0, 240, 800);
  // Narrow windows: the width limits it, and it shrinks to make room for gap and panel.
  QTest::newRow("narrow closed") << QSizeF(300, 800) << 0.0 << QRectF(0, 100, 300, 600) << QRectF();
  QTest::newRow("narrow half open")
      << QSizeF(500, 1200) << 0.5 << QRectF(0, 225, 375, 750) << QRectF(380, 225, 120, 750);
  QTest::newRow("narrow open") << QSizeF(600, 1200) << 1.0 << QRectF(0, 250, 350, 700)
                               << QRectF(360, 250, 240, 700);
  // Not below a readable width: the panel takes what is left.
  QTest::newRow("narrow open, squeezed panel")
      << QSizeF(500, 1200) << 1.0 << QRectF(0, 270, 330, 660) << QRectF(340, 270, 160, 660);
  QTest::newRow("default size open")
      << QSizeF(440, 860) << 1.0 << QRectF(0, 100, 330, 660) << QRectF(340, 100, 100, 660);
  // Narrower than the minimum: the calculator fills the width and the panel has no room.
  QTest::newRow("no room") << QSizeF(200, 800) << 1.0 << QRectF(0, 200, 200, 400)
                           << QRectF(200, 200, 0, 400);
}

void ScreenLayoutTest::window() {
  QFETCH(QSizeF, window);
  QFETCH(qreal, t);
  QFETCH(QRectF, body);
  QFETCH(QRectF, panel);
  const WindowLayout l = layoutWindow(window, 240, t);
  QCOMPARE(l.body, body);
  QCOMPARE(l.panel, panel);
}

void ScreenLayoutTest::panelWidthIsClamped() {
  CalculatorController controller;
  CalculatorScreen screen(controller);
  QCOMPARE(screen.panelWidth(), 240.0);
  screen.resizePanelBy(1000);
  QCOMPARE(screen.panelWidth(), 520.0);
  screen.resizePanelBy(-30);
  QCOMPARE(screen.panelWidth(), 490.0);
  screen.resizePanelBy(-1000);
  QCOMPARE(screen.panelWidth(), 160.0);
}

// -1 stands for "as far as the screen goes": the offscreen platform's windows have a frame.
void ScreenLayoutTest::panelGrowsTheWindowWhereTheScreenHasRoom_data() {
  QTest::addColumn<QRect>("window");
  QTest::addColumn<int>("openWidth");
  QTest::addColumn<int>("openLeft");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const auto row = [&](const char* name, QRect window, int width, int left) {
    QTest::newRow(name) << window.translated(screen.topLeft()) << width
                        << (left < 0 ? left : left + screen.left());
  };
  // The default window grows by gap and panel; the calculator keeps its 430.
  row("room", QRect(0, 0, 440, 860), 690, 0);
  // Against the screen's right edge it moves left to grow.
  row("at the right edge", QRect(screen.width() - 440, 0, 440, 860), 690, -1);
  // Wide enough already: the panel opens beside the calculator and nothing grows.
  row("wide enough", QRect(0, 0, 700, 860), 700, 0);
  // The screen's whole width is not enough: the window takes it and the calculator shrinks.
  row("no room", QRect(0, 0, screen.width() - 20, 2 * screen.width()), -1, 0);
}

void ScreenLayoutTest::panelGrowsTheWindowWhereTheScreenHasRoom() {
  QFETCH(QRect, window);
  QFETCH(int, openWidth);
  QFETCH(int, openLeft);
  CalculatorController controller;
  CalculatorScreen screen(controller);
  screen.setGeometry(window);
  screen.show();
  QVERIFY(QTest::qWaitForWindowExposed(&screen));
  const QRect available = screen.screen()->availableGeometry();
  const int bodyBefore = screen.body().width();
  screen.togglePanel();
  screen.finishAnimations();
  const QRect frame = screen.frameGeometry();
  if (openWidth < 0) {
    QCOMPARE(frame.width(), available.width());
  } else {
    QCOMPARE(screen.width(), openWidth);
  }
  QCOMPARE(frame.left(), openLeft < 0 ? available.right() + 1 - frame.width() : openLeft);
  QVERIFY(frame.left() >= available.left() && frame.right() <= available.right());
  QCOMPARE(screen.body().width(),
           std::clamp(screen.width() - 250, static_cast<int>(kMinBodyWidth), bodyBefore));
  QVERIFY(screen.panel().isVisible());
  // Closing gives the width back.
  screen.togglePanel();
  screen.finishAnimations();
  QCOMPARE(screen.width(), window.width());
  // A panel restored with the window's saved geometry opens without growing it.
  screen.setPanelOpenAtOnce(true);
  QCOMPARE(screen.width(), window.width());
  QVERIFY(screen.panel().isVisible());
}

void ScreenLayoutTest::panelAnimationSettles() {
  CalculatorController controller;
  CalculatorScreen screen(controller);
  screen.resize(1000, 800);
  screen.show();
  screen.togglePanel();
  // No fixed waits: a loaded machine may deliver the animation's frames late.
  QVERIFY(screen.panelProgress() < 1);
  QTRY_COMPARE_WITH_TIMEOUT(screen.panelProgress(), 1.0, 5000);
  QCOMPARE(screen.panel().geometry(), QRect(585, 0, 240, 800));
  QCOMPARE(screen.body().geometry(), QRect(175, 0, 400, 800));
  // Closing half way turns back from where the panel stands.
  screen.togglePanel();
  QTRY_VERIFY_WITH_TIMEOUT(screen.panelProgress() < 1, 5000);
  const qreal mid = screen.panelProgress();
  screen.togglePanel();
  QTRY_VERIFY_WITH_TIMEOUT(screen.panelProgress() > mid, 5000);
  screen.finishAnimations();
  QCOMPARE(screen.panelProgress(), 1.0);
}

void ScreenLayoutTest::keypadFillsItsArea_data() {
  QTest::addColumn<QSizeF>("size");
  QTest::newRow("tall") << QSizeF(400, 560);
  QTest::newRow("small") << QSizeF(180, 250);
}

void ScreenLayoutTest::keypadFillsItsArea() {
  QFETCH(QSizeF, size);
  const KeypadGeometry g = layoutKeypad(size);
  const qreal unit = (size.height() - kBlockGap) / 18;
  // Row A and the pad start at the top; the last row ends at the bottom.
  QCOMPARE(g.keys[0].top(), 0.0);
  QCOMPARE(g.pad.top(), 0.0);
  QCOMPARE(g.pad.right(), size.width());
  QCOMPARE(g.pad.height(), 4 * unit);
  QCOMPARE(g.keys[3].bottom(), 4 * unit);
  QCOMPARE(g.keys[3].top() - g.keys[0].bottom(), kTopRowGap);
  QCOMPARE(g.pad.left() - g.keys[2].right(), kPadGap);
  QCOMPARE(g.keys.back().bottom(), size.height());
  QCOMPARE(g.keys[6].top(), 4 * unit + kBlockGap);
  // Five equal keys per row, 4 pixels apart, from edge to edge, rows touching.
  for (std::size_t row = 0; row < 7; ++row) {
    const std::size_t first = 6 + row * 5;
    QCOMPARE(g.keys[first].left(), 0.0);
    QCOMPARE(g.keys[first + 4].right(), size.width());
    QCOMPARE(g.keys[first].height(), 2 * unit);
    for (std::size_t k = first + 1; k < first + 5; ++k) {
      QCOMPARE(g.keys[k].left() - g.keys[k - 1].right(), kKeyGap);
      QCOMPARE(g.keys[k].width(), g.keys[first].width());
    }
    if (row > 0) QCOMPARE(g.keys[first].top(), g.keys[first - 5].bottom());
  }
}

void ScreenLayoutTest::bodyPartsFollowTheTheme() {
  const QSizeF size(420, 840);
  const BodyLayout ql = layoutBody(size, CalcTheme::ql);
  const BodyLayout original = layoutBody(size, CalcTheme::original);
  QCOMPARE(ql.body, QRectF(6, 6, 408, 828));
  QCOMPARE(ql.header, QRectF(16, 14, 388, 56));
  QCOMPARE(original.header.height(), 40.0);
  QCOMPARE(ql.display.top(), ql.header.bottom());
  QCOMPARE(original.display.top(), original.header.bottom() + 8);
  QCOMPARE(ql.display.width() / ql.display.height(), 1.9);
  QCOMPARE(ql.keypad.top(), ql.display.bottom() + 10);
  QCOMPARE(ql.footer.top(), ql.keypad.bottom() + 6);
  QCOMPARE(ql.footer.bottom(), ql.body.bottom() - 12);
  // The smaller header leaves the keypad the height it frees.
  QCOMPARE(original.keypad.height(), ql.keypad.height() + 8);
}

void ScreenLayoutTest::keyLogWrapsAndDivides() {
  using detail::HistoryItem;
  const HistoryItem digit{
      QStringLiteral("7"), QStringLiteral("□□/□"), false, ButtonStyleKind::digit, false,
      QStringLiteral("7")};
  const HistoryItem enter{QStringLiteral("enter"), {},    true,
                          ButtonStyleKind::enter,  false, QStringLiteral("enter")};
  const std::vector<detail::HistoryGroup> groups{{digit, digit, digit, digit, digit, enter},
                                                 {digit}};
  const KeyLogLayout narrow = layoutKeyLog(groups, 160);
  const KeyLogLayout wide = layoutKeyLog(groups, 1000);
  QCOMPARE(narrow.chips.size(), std::size_t{7});
  QCOMPARE(narrow.dividers.size(), std::size_t{1});
  // A wide list puts the first line in one row; a narrow one wraps it and grows taller.
  QCOMPARE(wide.chips[5].rect.top(), wide.chips[0].rect.top());
  QVERIFY(narrow.chips[5].rect.top() > narrow.chips[0].rect.top());
  QVERIFY(narrow.height > wide.height);
  for (const auto& chip : narrow.chips) QVERIFY(chip.rect.right() <= 160 - kLogPadding);
  // The divider lies between the last row of the first line and the second line.
  QVERIFY(narrow.dividers[0] > narrow.chips[5].rect.bottom());
  QVERIFY(narrow.dividers[0] < narrow.chips[6].rect.top());
  QVERIFY(layoutKeyLog({}, 200).chips.empty());
}

}  // namespace numeryx

QTEST_MAIN(numeryx::ScreenLayoutTest)
#include "screen_layout_test.moc"

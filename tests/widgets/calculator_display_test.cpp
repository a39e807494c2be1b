#include "widgets/calculator_display.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <vector>

#include "display/layout/layout_constants.h"
#include "display/screens/main_view_metrics.h"
#include "state/controller/calculator_controller.h"
#include "widgets/lcd_fonts.h"
#include "widgets/lcd_frame.h"
#include "widgets/main_view_scene.h"

namespace numeryx {
namespace {

constexpr double kPixelRatio = 2;
const QSize kScreen(300, 160);

struct Rendered {
  QImage image;
  std::vector<QRectF> rows;
  std::vector<MainViewScene::Row> sceneRows;
  double normalSize = 0;
};

QImage blankImage(QSize size) {
  QImage image(size * kPixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(kPixelRatio);
  image.fill(argb(layout::kPaper));
  return image;
}

// The main view alone, filling the image.
Rendered renderMainView(const CalculatorState& state, bool cursorVisible = true) {
  Rendered out{blankImage(kScreen), {}, {}, 0};
  LcdFonts fonts(&out.image);
  QPainter painter(&out.image);
  MainViewScene scene(mainView(state), QRectF(QPointF(0, 0), kScreen), cursorVisible, fonts);
  scene.paint(painter);
  for (const MainViewScene::Row& row : scene.rows()) out.rows.push_back(row.rect);
  out.sceneRows = scene.rows();
  out.normalSize = scene.sizes().normal;
  return out;
}

QImage renderDisplay(const CalculatorState& state, bool cursorVisible = true) {
  QImage image = blankImage(QSize(320, 190));
  LcdFonts fonts(&image);
  QPainter painter(&image);
  CalculatorDisplay::paintDisplay(painter, QRectF(0, 0, 320, 190), state, cursorVisible, fonts);
  return image;
}

bool isInk(QRgb pixel) {
  const QColor ink = argb(layout::kInk);
  return std::abs(qRed(pixel) - ink.red()) + std::abs(qGreen(pixel) - ink.green()) +
             std::abs(qBlue(pixel) - ink.blue()) <
         60;
}

// The share of ink among the pixels of a rectangle given in logical pixels.
double inkShare(const QImage& image, QRectF logical) {
  const QRect rect = QRectF(logical.topLeft() * kPixelRatio, logical.size() * kPixelRatio)
                         .toAlignedRect()
                         .intersected(image.rect());
  int ink = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) ink += isInk(image.pixel(x, y));
  }
  return rect.isEmpty() ? 0 : double(ink) / (rect.width() * rect.height());
}

// The longest horizontal run of ink in the image, in device pixels.
int longestInkRun(const QImage& image, QRect within) {
  int longest = 0;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    int run = 0;
    for (int x = within.left(); x <= within.right(); ++x) {
      run = isInk(image.pixel(x, y)) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

HistoryEntry entry(std::u16string input, std::u16string result) {
  return HistoryEntry{std::move(input), std::move(result), std::nullopt};
}

}  // namespace

class CalculatorDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCalculatorGlyphHasAFont() {
    QImage image = blankImage(QSize(10, 10));
    LcdFonts fonts(&image);
    const QFont& lcd = fonts.get(20, 700).font;
    QCOMPARE(QFontInfo(lcd).family(), QStringLiteral("DejaVu Sans Mono"));
    const QFontMetricsF primary(lcd, &image);
    QFont fallbackFont(QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(fallbackFont).family(), QStringLiteral("DejaVu Sans"));
    const QFontMetricsF fallback(fallbackFont, &image);
    const QString glyphs = lcdText(u"▯◄►▲▼√ΣΠ∠→ⁿ⁻¹²³µεx̄ȳ≈≤⎵└▶…|");
    for (const uint codePoint : glyphs.toUcs4()) {
      QVERIFY2(primary.inFontUcs4(codePoint) || fallback.inFontUcs4(codePoint),
               qPrintable(QString::number(codePoint, 16)));
    }
    // The joiner of constant tokens draws nothing and takes no room.
    QCOMPARE(primary.horizontalAdvance(lcdText(u"2\u200Dc")),
             primary.horizontalAdvance(QStringLiteral("2c")));
  }

  void selectedEntryIsDrawnInverse() {
    CalculatorState state;
    for (const char16_t* digit : {u"1", u"2", u"3", u"4", u"5", u"6"}) {
      state.history.push_front(entry(digit, digit));
    }
    state.main.recallIndex = 5;
    const Rendered rendered = renderMainView(state);
    QCOMPARE(rendered.rows.size(), std::size_t{4});
    QVERIFY(inkShare(rendered.image, rendered.rows[0]) > 0.6);
    QVERIFY(inkShare(rendered.image, rendered.rows[1]) < 0.3);
    // The selected row's text is drawn in the LCD's colour on the ink.
    QVERIFY(inkShare(rendered.image, rendered.rows[0]) < 0.99);
  }

  void fractionBarIsDrawnAcrossTheWiderPart() {
    CalculatorState state;
    state.history.push_front(entry(u"frac(1,222)", u"0.0045"));
    const Rendered rendered = renderMainView(state);
    const QImage& image = rendered.image;
    const QRect rowPixels =
        QRectF(rendered.rows[0].topLeft() * kPixelRatio, rendered.rows[0].size() * kPixelRatio)
            .toAlignedRect();
    // Three digits of the parts' size side by side: no glyph stroke is that long.
    LcdFonts fonts(&image);
    const double partSize = layout::kFractionPartRatio * rendered.normalSize;
    const double digits = fonts.get(partSize, 700).metrics.horizontalAdvance(QStringLiteral("222"));
    QVERIFY(longestInkRun(image, rowPixels) >= int(0.9 * digits * kPixelRatio));

    state.modes.displayMode = DisplayMode::classic;
    const Rendered flat = renderMainView(state);
    QVERIFY(longestInkRun(flat.image, rowPixels) < int(0.9 * digits * kPixelRatio));
  }

  void cursorBlinksOutWithoutMovingTheLine() {
    CalculatorState state;
    state.input = std::u16string(40, u'7');
    state.cursor = 40;
    const Rendered shown = renderMainView(state, true);
    const Rendered hidden = renderMainView(state, false);
    const MainViewScene::Row& row = shown.sceneRows.at(0);
    QVERIFY(row.scroll.marker);
    QCOMPARE(hidden.sceneRows.at(0).scroll.shift, row.scroll.shift);
    // The marker stands at the left edge; the block cursor near the right end only while shown.
    QVERIFY(inkShare(shown.image,
                     QRectF(0, row.rect.top(), row.scroll.markerWidth, row.rect.height())) > 0.1);
    const double cursorRight = row.rect.width() - 4 - row.scroll.markerWidth;
    const QRectF cursorCell(cursorRight - 8, row.rect.top(), 8, row.rect.height());
    QVERIFY(inkShare(shown.image, cursorCell) > 0.5);
    QVERIFY(inkShare(hidden.image, cursorCell) < 0.5);
  }

  void errorScreenHasAnInverseHeader() {
    CalculatorState state;
    state.errorMessage = u"Division\nby 0";
    const QImage image = renderDisplay(state);
    const QImage main = renderDisplay(CalculatorState{});
    // The header band below the status bar is mostly ink; the fresh main view's is not.
    const QRectF header(30, 45, 260, 12);
    QVERIFY(inkShare(image, header) > 0.5);
    QVERIFY(inkShare(main, header) < 0.5);
  }

  void offViewIsBlankAndOtherViewsShowOnlyTheStatusBar() {
    CalculatorState state;
    state.view = CalcView::off;
    const QRectF statusBar(130, 8, 60, 14);
    const QRectF screen(20, 30, 280, 140);
    const QImage off = renderDisplay(state);
    QCOMPARE(inkShare(off, statusBar), 0.0);
    QCOMPARE(inkShare(off, screen), 0.0);

    state.view = CalcView::menu;
    state.input = std::u16string(3, u'1');
    const QImage menu = renderDisplay(state);
    QVERIFY(inkShare(menu, statusBar) > 0.02);
    QCOMPARE(inkShare(menu, screen), 0.0);
  }

  void blinkRestartsOnEveryNotification() {
    CalculatorController controller;
    CalculatorDisplay display(controller);
    display.resize(320, 190);
    display.show();
    QVERIFY(display.cursorVisible());
    QTRY_VERIFY(!display.cursorVisible());
    // A key late in the hidden phase shows the cursor for a full period from the key on: the
    // next blink comes no sooner than a period after the key, whatever the machine's load.
    QTest::qWait(CalculatorDisplay::kBlinkIntervalMs * 3 / 5);
    QElapsedTimer sinceKey;
    sinceKey.start();
    controller.press(u"1");
    QVERIFY(display.cursorVisible());
    QTRY_VERIFY(!display.cursorVisible());
    // Coarse timers may fire up to a twentieth of their interval early.
    QCOMPARE_GE(sinceKey.elapsed(), CalculatorDisplay::kBlinkIntervalMs * 19 / 20);
  }

  // The operation editor's and the reset screens' lines in their large size fit the area below
  // the status bar, at the window's default size and beside it, with a cell's padding each side.
  void largeLinesFitTheScreen() {
    for (const QSize bounds : {QSize(398, 210), QSize(320, 190), QSize(700, 360)}) {
      QImage image = blankImage(bounds);
      LcdFonts fonts(&image);
      QPainter painter(&image);
      const QRectF area = paintStatusBar(
          painter, paintLcdPanel(painter, QRectF(QPointF(0, 0), bounds)), u"DEG", fonts);
      const double size = largeTextSize(area.width(), area.height());
      for (const char* line : {"Enter operation.", "Set op:[enter] ↓", "[2nd][op] pastes",
                               "to Home Screen.", "MEMORY CLEARED"}) {
        const double width =
            fonts.get(size, 700).metrics.horizontalAdvance(QString::fromUtf8(line)) + 4;
        QVERIFY2(width <= area.width(), line);
      }
    }
  }

  void listenerFollowsTheController() {
    CalculatorController first;
    CalculatorController second;
    {
      CalculatorDisplay display(first);
      display.setController(second);
      QTRY_VERIFY_WITH_TIMEOUT(!display.cursorVisible(), 1500);
      first.press(u"1");
      QVERIFY(!display.cursorVisible());
      second.press(u"1");
      QVERIFY(display.cursorVisible());
    }
    // The display is gone: notifications no longer reach it.
    second.press(u"2");
    first.press(u"2");
    QCOMPARE(second.state().input, std::u16string(u"12"));
  }
};

}  // namespace numeryx

QTEST_MAIN(numeryx::CalculatorDisplayTest)
#include "calculator_display_test.moc"

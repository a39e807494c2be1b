/*
 * Checks the pictures that the calculator puts on the clipboard, of a line of key presses and of
 * the display. Key names are parsed into presses and drawn by KeyPicture; the result is judged by
 * its size, computed again here from the layout constants, and by counting the caps in its pixels.
 * The screen tests then trigger the copies through actions, a button and a shortcut, and compare
 * the clipboard with a picture drawn directly.
 */
#include "screens/key_picture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "screens/calculator_screen.h"
#include "screens/key_replay.h"
#include "screens/themes.h"

namespace numeryx {
namespace {

// The caps a picture shows, counted as runs of pixels that differ from the theme's body along a
// line through each row of caps below their labels.
int countCaps(const QImage& image, CalcTheme theme, const KeyPicture& picture) {
  const QColor body = QColor::fromRgba(themeLook(theme).body);
  const auto isBody = [&](QRgb pixel) {
    const QColor c = QColor::fromRgba(pixel);
    // Up to 8 steps of difference per colour channel still count as body, so slight colour
    // deviations do not start a run.
    return std::abs(c.red() - body.red()) <= 8 && std::abs(c.green() - body.green()) <= 8 &&
           std::abs(c.blue() - body.blue()) <= 8;
  };
  // Cap positions are in logical units and the image is in device pixels, so positions and widths
  // are multiplied by this ratio.
  const qreal scale = image.devicePixelRatio();
  int caps = 0;
  for (int row = 0; row < picture.rowCount(); ++row) {
    const std::size_t first = static_cast<std::size_t>(row) * KeyPicture::kRowKeys;
    // Four units above the lower edge of the row's first cap, where the line crosses the cap and
    // misses the label.
    const int y = static_cast<int>((picture.cap(first).bottom() - 4) * scale);
    int run = 0;
    // Goes one step past the last column, so a run that reaches the right edge is still closed and
    // counted. The bounds check has to come before the pixel is read.
    for (int x = 0; x <= image.width(); ++x) {
      if (x < image.width() && !isBody(image.pixel(x, y))) {
        ++run;
        continue;
      }
      // A run must cover 80 percent of a cap's width, which leaves out narrow marks.
      if (run >= KeyPicture::kCapWidth * scale * 0.8) ++caps;
      run = 0;
    }
  }
  return caps;
}

// Seven columns, for example, take two margins, seven caps and the six gaps between them. A row
// adds its strip, the gap below the strip and its cap; gaps between rows are again one fewer than
// the rows.
QSize printSize(int columns, int rows) {
  const qreal w = 2 * KeyPicture::kMargin + columns * KeyPicture::kCapWidth +
                  (columns - 1) * KeyPicture::kKeyGap;
  const qreal capHeight = KeyPicture::kCapWidth / kKeyCapRatio;
  const qreal h = 2 * KeyPicture::kMargin + rows * (kKeyStripHeight + kKeyStripGap + capHeight) +
                  (rows - 1) * KeyPicture::kRowGap;
  // toSize() rounds to the nearest pixel, so the picture must round the same way to match.
  return (QSizeF(w, h) * KeyPicture::kPrintScale).toSize();
}

// Compares the start of the text, so whatever follows the name in the label does not matter.
// Returns nullptr if no action matches.
const QAction* actionNamed(const QWidget& widget, QStringView text) {
  for (const QAction* action : widget.actions()) {
    if (action->text().startsWith(text)) return action;
  }
  return nullptr;
}

}  // namespace

class KeyPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void pictureHoldsOneCapPerPressInRows_data();
  void pictureHoldsOneCapPerPressInRows();
  void keyLogLineCopiesAsPictureFromItsContextMenu();
  void displayCopiesAtTwiceItsSize();
};

void KeyPictureTest::pictureHoldsOneCapPerPressInRows_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<int>("presses");
  QTest::addColumn<int>("columns");
  QTest::addColumn<int>("rows");
  // The theme travels as an int, which Qt Test can store without a registered type, and is cast
  // back in the test.
  QTest::addColumn<int>("theme");
  const int ql = static_cast<int>(CalcTheme::ql);
  const int original = static_cast<int>(CalcTheme::original);
  QTest::newRow("one row") << "2 frac 3 right + 1 enter" << 7 << 7 << 1 << ql;
  QTest::newRow("2nd and its key") << "2nd sin 3 0 enter" << 5 << 5 << 1 << original;
  // A 2nd function named by its own identifier is the 2nd key and then the key.
  QTest::newRow("2nd function by name") << "asin 3 0 enter" << 5 << 5 << 1 << ql;
  // 24 presses fill rows of 10, 10 and 4. The picture keeps the width of a full row.
  QTest::newRow("wraps") << "1 2 3 4 5 6 7 8 9 0 + 1 2 3 4 5 6 7 8 9 0 + 1 enter" << 24 << 10 << 3
                         << original;
  // Exactly ten presses must not open an empty second row.
  QTest::newRow("full row") << "1 2 3 4 5 6 7 8 9 0" << 10 << 10 << 1 << ql;
}

void KeyPictureTest::pictureHoldsOneCapPerPressInRows() {
  QFETCH(QString, keys);
  QFETCH(int, presses);
  QFETCH(int, columns);
  QFETCH(int, rows);
  QFETCH(int, theme);
  const KeypadPresses parsed = pressesForKeys(keys.toStdU16String());
  // An unknown name would otherwise be missing from the presses and surface later as a confusing
  // size mismatch.
  QVERIFY(parsed.unknown.empty());
  QCOMPARE(static_cast<int>(parsed.presses.size()), presses);
  const KeyPicture picture(parsed.presses, static_cast<CalcTheme>(theme));
  const QImage image = picture.image();
  QCOMPARE(picture.rowCount(), rows);
  QCOMPARE(image.size(), printSize(columns, rows));
  QCOMPARE(image.devicePixelRatio(), KeyPicture::kPrintScale);
  // The size alone would also match an empty picture; counting shows that the caps were really
  // drawn.
  QCOMPARE(countCaps(image, static_cast<CalcTheme>(theme), picture), presses);
}

void KeyPictureTest::keyLogLineCopiesAsPictureFromItsContextMenu() {
  CalculatorController controller{42};
  CalculatorScreen screen{controller};
  screen.resize(760, 860);
  screen.setPanelOpenAtOnce(true);
  screen.show();
  QVERIFY(QTest::qWaitForWindowExposed(&screen));
  for (const QString& key : QStringLiteral("2nd sin 3 0 enter 1 + 2 enter").split(u' ')) {
    QVERIFY(replayKey(screen, key));
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  QWidget* list = screen.panel().list().widget();
  const QAction* picture = actionNamed(*list, u"Copy keys as picture");
  const QAction* text = actionNamed(*list, u"Copy keys as text");
  QVERIFY(picture && text);
  // With this policy Qt builds the menu from the widget's actions, so the test can trigger them
  // directly without opening a menu.
  QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
  QVERIFY(!picture->isEnabled());  // no line selected yet

  // The right button selects the line it opens the menu on: here the first calculation.
  QTest::mousePress(list, Qt::RightButton, {}, QPoint(20, 30));
  QCOMPARE(screen.panel().selectedLine(), std::optional<std::size_t>(0));
  QVERIFY(picture->isEnabled());
  // actionNamed() hands out const pointers, but the actions themselves are not const, so the cast
  // is allowed.
  const_cast<QAction*>(text)->trigger();
  QCOMPARE(clipboard->text(), QStringLiteral("2nd sin 3 0 enter\n"));
  const_cast<QAction*>(picture)->trigger();
  const QImage copied = clipboard->image();
  const KeyPicture expected(pressesForKeys(u"2nd sin 3 0 enter").presses, CalcTheme::ql);
  QCOMPARE(copied.size(), expected.image().size());
  QCOMPARE(countCaps(copied, CalcTheme::ql, expected), 5);
  // Nine keys were replayed, but 2nd and sin share one entry, which makes eight.
  QCOMPARE(screen.keyLog().size(), std::size_t{8});  // copying logs nothing

  // The title bar's button copies the selected line, else the newest.
  screen.panel().selectLine(std::nullopt);
  clipboard->clear();
  QWidget* button = nullptr;
  for (QWidget* child : screen.panel().findChildren<QWidget*>()) {
    if (child->accessibleName() == u"Copy keys as picture") button = child;
  }
  QVERIFY(button && button->isVisible());
  QTest::mouseClick(button, Qt::LeftButton);
  const KeyPicture newest(pressesForKeys(u"1 + 2 enter").presses, CalcTheme::ql);
  // The size tells the two lines apart: "1 + 2 enter" is four caps wide, the first line five.
  QCOMPARE(clipboard->image().size(), newest.image().size());
}

void KeyPictureTest::displayCopiesAtTwiceItsSize() {
  CalculatorController controller{42};
  CalculatorScreen screen{controller};
  screen.resize(440, 860);
  screen.show();
  QVERIFY(QTest::qWaitForWindowExposed(&screen));
  QVERIFY(replayKey(screen, QStringLiteral("7")));
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  // The same keys could also reach the calculator as typed input, which is why the log is checked
  // after the copy.
  QTest::keyClick(&screen, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  const QImage image = clipboard->image();
  // Compares pixels with the widget's logical size, so the factor of two is expected whatever the
  // screen's own scale.
  QCOMPARE(image.size(), screen.body().display().size() * 2);
  QCOMPARE(screen.keyLog().size(), std::size_t{1});  // the shortcut types no S

  // The display's own menu names the same copy.
  clipboard->clear();
  const QAction* copy = actionNamed(screen.body().display(), u"Copy display as image");
  QVERIFY(copy);
  const_cast<QAction*>(copy)->trigger();
  QCOMPARE(clipboard->image().size(), screen.body().display().size() * 2);
}

}  // namespace numeryx

// Clipboard and widgets need the full application object that this macro sets up before running
// the slots.
QTEST_MAIN(numeryx::KeyPictureTest)
#include "key_picture_test.moc"

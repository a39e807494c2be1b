/*
 * Drives a whole calculator screen with the real PDF overlay and checks how the two share keys,
 * focus and space. Each test builds a Fixture, opens the manuals by tapping 2nd and EE, and then
 * looks at the screen, the controller state or the overlay. Closing goes through the close button
 * or Escape, after which the screen must report the manuals as closed.
 */
#include <QPdfView>
#include <QtTest>

#include "manuals/overlay_button.h"
#include "manuals/pdf_viewer_overlay.h"
#include "screens/calculator_screen.h"

namespace numeryx {
namespace {

struct Fixture {
  // Declared before the screen, which is built on a reference to it and is therefore destroyed
  // first.
  CalculatorController controller;
  CalculatorScreen screen{controller};

  explicit Fixture(CalcTheme theme) {
    LastingState lasting;
    lasting.theme = theme;
    // The theme is restored before the screen is shown and before the factory below can be asked
    // for an overlay.
    controller.restoreLasting(std::move(lasting));
    screen.setMakeManualOverlay([](CalcTheme t, std::function<void()> onClose, QWidget* parent) {
      return new PdfViewerOverlay(t, std::move(onClose), parent);
    });
    screen.resize(440, 860);
    screen.show();
  }

  // Gives null when no overlay is open or when it is of another type, which is why most callers
  // verify the pointer first.
  PdfViewerOverlay* openManual() {
    screen.tapKey(QStringLiteral("btn_2nd"));
    screen.tapKey(QStringLiteral("btn_ee"));
    return qobject_cast<PdfViewerOverlay*>(screen.manualOverlay());
  }
};

}  // namespace

class ManualScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void secondEeOpensOverTheBody();
  void reopeningStartsAtTheFirstDocument();
  void keysWhileOpenDoNotReachTheCalculator();
  void theKeyboardGoesToTheViewer();
};

void ManualScreenTest::secondEeOpensOverTheBody() {
  Fixture f(CalcTheme::ql);
  f.screen.togglePanel();
  PdfViewerOverlay* overlay = f.openManual();
  QVERIFY(overlay);
  QVERIFY(f.screen.manualOpen());
  QVERIFY(!f.controller.state().shift);
  QVERIFY2(f.screen.keyLog().empty(), "2nd EE is not a key of the log");
  // The panel and the overlay are compared in their final places, so running animations are
  // completed first.
  f.screen.finishAnimations();
  QVERIFY2(f.screen.panelOpen(), "the manuals leave the key-log panel open");
  QCOMPARE(overlay->geometry(), f.screen.body().geometry());
  QVERIFY(overlay->isVisible());
}

void ManualScreenTest::reopeningStartsAtTheFirstDocument() {
  Fixture f(CalcTheme::ql);
  PdfViewerOverlay* overlay = f.openManual();
  overlay->navigate(1);
  QCOMPARE(overlay->documentIndex(), 1);
  QTest::mouseClick(&overlay->closeButton(), Qt::LeftButton);
  QVERIFY(!f.screen.manualOpen());
  // The pointer is fetched anew, since the second opening may hand out a different widget. Index 0
  // shows that the earlier step to document 1 is not remembered.
  overlay = f.openManual();
  QVERIFY(overlay);
  QCOMPARE(overlay->documentIndex(), 0);
  QCOMPARE(overlay->currentAsset(), QStringLiteral(":/assets/01_QL-Spickzettel.pdf"));
}

void ManualScreenTest::keysWhileOpenDoNotReachTheCalculator() {
  Fixture f(CalcTheme::original);
  PdfViewerOverlay* overlay = f.openManual();
  QVERIFY(overlay);
  // Keys go where typing would land, and to the overlay itself if none of its children has the
  // focus.
  QTest::keyClicks(overlay->focusWidget() ? overlay->focusWidget() : overlay,
                   QStringLiteral("12+3"));
  QTest::keyClick(&overlay->viewer(), Qt::Key_Return);
  // Had the keys got through, 12+3 would have shown up in the input, or in the history after
  // Return.
  QVERIFY(f.controller.state().input.empty());
  QVERIFY(f.controller.state().history.empty());
  QTest::keyClick(&overlay->viewer(), Qt::Key_Escape);
  QVERIFY(!f.screen.manualOpen());
}

void ManualScreenTest::theKeyboardGoesToTheViewer() {
  Fixture f(CalcTheme::ql);
  f.screen.activateWindow();
  // Qt reports a focus widget only for an active window, so the comparisons below would fail
  // without this wait.
  QVERIFY(QTest::qWaitForWindowActive(&f.screen));
  PdfViewerOverlay* overlay = f.openManual();
  QVERIFY(overlay);
  QCOMPARE(QApplication::focusWidget(), &overlay->viewer());
  overlay->navigate(1);
  QCOMPARE(QApplication::focusWidget(), &overlay->viewer());
  QTest::mouseClick(&overlay->closeButton(), Qt::LeftButton);
  // Closing must give the focus back to the screen, or the next key typed would not reach the
  // calculator.
  QCOMPARE(QApplication::focusWidget(), &f.screen);
}

}  // namespace numeryx

QTEST_MAIN(numeryx::ManualScreenTest)
#include "manual_screen_test.moc"

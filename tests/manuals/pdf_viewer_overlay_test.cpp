/*
 * Tests the PDF overlay on a bare parent widget, without a calculator, and then checks that each
 * listed document can be drawn and read. The Fixture counts close requests and its parent records
 * keys that escape from the overlay, so a test acts on buttons, keys or the wheel and compares
 * those records with the overlay's state. The last test bypasses the overlay and loads each asset
 * directly.
 */
#include "manuals/pdf_viewer_overlay.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfView>
#include <QScrollBar>
#include <QtTest>

#include "manuals/document_dots.h"
#include "manuals/manual_assets.h"
#include "manuals/overlay_button.h"

namespace numeryx {
namespace {

// Records the keys that get past the overlay to the widget below it.
class KeyRecorder : public QWidget {
 public:
  QList<int> keys;

 protected:
  // Qt hands a key event that a child ignores on to its parent, so an entry here means that the
  // overlay let the key through.
  void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// The overlay is a child of the parent widget, which deletes it. The close callback holds a
// pointer to this object, so a Fixture must stay where it was built.
struct Fixture {
  KeyRecorder parent;
  // Closing only raises this count and leaves the overlay in place, so a test can ask it to close
  // more than once.
  int closes = 0;
  PdfViewerOverlay* overlay;

  explicit Fixture(CalcTheme theme)
      : overlay(new PdfViewerOverlay(
            theme, [this] { ++closes; }, &parent)) {
    parent.resize(420, 840);
    overlay->setGeometry(parent.rect());
    parent.show();
    overlay->setFocus();
  }
};

void click(QAbstractButton& button) {
  QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
}

// Dark means a grey value below 100, and more than one pixel in 500 must be dark. For an A4 page
// drawn at 298 by 421 pixels that is more than 250 pixels, so a few stray dots do not pass for
// text.
bool hasDarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 100) ++dark;
    }
  }
  return dark > image.width() * image.height() / 500;
}

}  // namespace

class PdfViewerOverlayTest : public QObject {
  Q_OBJECT

 private slots:
  void qlOpensOnTheCheatSheet();
  void backFromTheFirstShowsTheManual();
  void forwardThreeTimesComesBack();
  void originalHasOneDocumentAndNoNavigation();
  void closeButtonAndEscapeClose();
  void keysStayWithTheViewer();
  void keyboardScrollsAndCtrlWheelZooms();
  void everyDocumentRendersText_data();
  void everyDocumentRendersText();
};

void PdfViewerOverlayTest::qlOpensOnTheCheatSheet() {
  Fixture f(CalcTheme::ql);
  QCOMPARE(f.overlay->documentIndex(), 0);
  QCOMPARE(f.overlay->currentAsset(), QStringLiteral(":/assets/01_QL-Spickzettel.pdf"));
  QCOMPARE(f.overlay->document().status(), QPdfDocument::Status::Ready);
  QVERIFY(f.overlay->navigationBar() && f.overlay->navigationBar()->isVisible());
  QCOMPARE(f.overlay->viewer().verticalScrollBar()->value(), 0);
}

void PdfViewerOverlayTest::backFromTheFirstShowsTheManual() {
  Fixture f(CalcTheme::ql);
  click(f.overlay->backButton());
  // Going back from document 0 wraps round to the last of the three, index 2.
  QCOMPARE(f.overlay->documentIndex(), 2);
  QCOMPARE(f.overlay->currentAsset(), QStringLiteral(":/assets/03_QL-Bedienungsanleitung.pdf"));
  QCOMPARE(f.overlay->document().status(), QPdfDocument::Status::Ready);
  QCOMPARE(f.overlay->dots()->current(), 2);
  // The emphasis need not have reached its final value right after the click, so it is polled.
  // Once the new dot is at 1.0 the old one must have dropped to 0.0.
  QTRY_COMPARE(f.overlay->dots()->emphasis(2), 1.0);
  QCOMPARE(f.overlay->dots()->emphasis(0), 0.0);
}

void PdfViewerOverlayTest::forwardThreeTimesComesBack() {
  Fixture f(CalcTheme::ql);
  QStringList seen;
  for (int i = 0; i < 3; ++i) {
    click(f.overlay->forwardButton());
    seen << f.overlay->currentAsset();
  }
  QCOMPARE(seen, (QStringList{QStringLiteral(":/assets/02_QL-Kurzanleitung.pdf"),
                              QStringLiteral(":/assets/03_QL-Bedienungsanleitung.pdf"),
                              QStringLiteral(":/assets/01_QL-Spickzettel.pdf")}));
  QCOMPARE(f.overlay->documentIndex(), 0);
}

void PdfViewerOverlayTest::originalHasOneDocumentAndNoNavigation() {
  Fixture f(CalcTheme::original);
  QVERIFY(f.overlay->navigationBar() == nullptr);
  // A single button in the whole overlay means that there is none for back or forward.
  QCOMPARE(f.overlay->findChildren<OverlayButton*>().size(), 1);
  QCOMPARE(f.overlay->currentAsset(),
           QStringLiteral(":/assets/03_CLASSIC-Bedienungsanleitung.pdf"));
  // With one document, a step in either direction must end at the same index and leave the
  // document loaded.
  f.overlay->navigate(1);
  f.overlay->navigate(-1);
  QCOMPARE(f.overlay->documentIndex(), 0);
  QCOMPARE(f.overlay->document().status(), QPdfDocument::Status::Ready);
}

void PdfViewerOverlayTest::closeButtonAndEscapeClose() {
  Fixture f(CalcTheme::ql);
  click(f.overlay->closeButton());
  QCOMPARE(f.closes, 1);
  QTest::keyClick(&f.overlay->viewer(), Qt::Key_Escape);
  QCOMPARE(f.closes, 2);
}

void PdfViewerOverlayTest::keysStayWithTheViewer() {
  Fixture f(CalcTheme::ql);
  // None of these may reach the parent: digits and operators would be typed into a calculation,
  // and Tab could move the focus out of the overlay.
  for (const Qt::Key key :
       {Qt::Key_7, Qt::Key_Plus, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Backspace}) {
    QTest::keyClick(&f.overlay->viewer(), key);
  }
  QVERIFY2(f.parent.keys.isEmpty(), "a key reached the calculator below the manuals");
  QCOMPARE(f.closes, 0);
}

void PdfViewerOverlayTest::keyboardScrollsAndCtrlWheelZooms() {
  Fixture f(CalcTheme::ql);
  click(f.overlay->backButton());  // the long manual scrolls
  QScrollBar* bar = f.overlay->viewer().verticalScrollBar();
  // The bar has no range until the pages are laid out. Without this wait the End check could
  // compare 0 with 0 and pass without scrolling.
  QTRY_VERIFY(bar->maximum() > 0);
  QTest::keyClick(&f.overlay->viewer(), Qt::Key_End);
  QCOMPARE(bar->value(), bar->maximum());
  QTest::keyClick(&f.overlay->viewer(), Qt::Key_Home);
  QCOMPARE(bar->value(), 0);
  // Home has just set the bar to 0, so a value above 0 can come only from this key.
  QTest::keyClick(&f.overlay->viewer(), Qt::Key_PageDown);
  QVERIFY(bar->value() > 0);

  QWidget* viewport = f.overlay->viewer().viewport();
  const qreal zoom = f.overlay->viewer().zoomFactor();
  const QPointF at = QRectF(viewport->rect()).center();
  // A turn of 120 is one notch of a usual wheel. The event goes to the viewport, where a scroll
  // area receives its wheel events, and is handled before sendEvent returns, so the zoom can be
  // read at once.
  QWheelEvent up(at, viewport->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton,
                 Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &up);
  QVERIFY(f.overlay->viewer().zoomFactor() > zoom);
}

void PdfViewerOverlayTest::everyDocumentRendersText_data() {
  QTest::addColumn<QString>("asset");
  for (const CalcTheme theme : {CalcTheme::ql, CalcTheme::original}) {
    // The rows come from the lists the overlay's themes are served from, so a newly listed
    // document is tested without a change here.
    for (const QString& asset : manualAssets(theme)) QTest::newRow(qPrintable(asset)) << asset;
  }
}

void PdfViewerOverlayTest::everyDocumentRendersText() {
  QFETCH(QString, asset);
  QPdfDocument document;
  document.load(asset);
  QCOMPARE(document.status(), QPdfDocument::Status::Ready);
  QVERIFY(document.pageCount() >= 1);
  const QSizeF points = document.pagePointSize(0);
  // PDF sizes are in points, 72 to the inch of 25.4 mm: a width of 595 points gives 209.9, rounded
  // to 210 mm.
  QCOMPARE(qRound(points.width() / 72 * 25.4), 210);  // A4
  const QImage page = document.render(0, (points / 2).toSize());
  QVERIFY(!page.isNull());
  QVERIFY2(hasDarkPixels(page), "the first page is blank");
  // Looked at separately from the pixels, because a page that is only a picture would look right
  // but hold no text to select.
  QVERIFY(!document.getAllText(0).text().trimmed().isEmpty());
}

}  // namespace numeryx

QTEST_MAIN(numeryx::PdfViewerOverlayTest)
#include "pdf_viewer_overlay_test.moc"

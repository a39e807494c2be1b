// Turns one manual source into an A4 PDF: numeryx_manual_pdf SOURCE THEME PICTURE_DIR OUT.pdf
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

#include "manuals/manual_html.h"
#include "manuals/manual_markup.h"
#include "manuals/page_breaks.h"

namespace {

constexpr int kDpi = 300;
constexpr qreal kMarginMm = 20;
constexpr qreal kFooterMm = 9;  // below the text column, for the page number
constexpr QRgb kAccent = 0xFF2C7FB8;

qreal mm(qreal value) { return value / 25.4 * kDpi; }

// The text layer keeps the letters as typed, so that search and copy find "öffnen": letter
// spacing other than none turns the font's ligatures off, and this much of it is invisible.
QFont unligatedFont(qreal pointSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(pointSize);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
  return font;
}

const char* kStyle =
    "body { font-family: 'DejaVu Sans'; }"
    "h1 { font-size: 22pt; color: #1a2331; margin-bottom: 10pt; }"
    "h2 { font-size: 14pt; color: #2c7fb8; margin-top: 16pt; margin-bottom: 5pt; }"
    "h3 { font-size: 11.5pt; color: #1a2331; margin-top: 10pt; margin-bottom: 3pt; }"
    "p { margin-bottom: 5pt; }"
    "li { margin-bottom: 2pt; }"
    "th { font-weight: bold; }";

void drawFooter(QPainter& painter, const QRectF& column, const QString& title, int page,
                int pages) {
  const qreal y = column.bottom() + mm(3);
  painter.setPen(QPen(QColor::fromRgba(kAccent), mm(0.25)));
  painter.drawLine(QPointF(column.left(), y), QPointF(column.right(), y));
  painter.setFont(unligatedFont(8));
  painter.setPen(QColor(0x55, 0x5a, 0x60));
  const QRectF band(column.left(), y + mm(1), column.width(), mm(kFooterMm - 4));
  painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, title);
  painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5) {
    std::fputs("usage: numeryx_manual_pdf SOURCE THEME PICTURE_DIR OUT.pdf\n", stderr);
    return 2;
  }
  const numeryx::ManualSource source = numeryx::readManual(args[1], args[2]);
  if (!source.error.isEmpty()) {
    std::fprintf(stderr, "numeryx_manual_pdf: %s\n", qPrintable(source.error));
    return 1;
  }
  QPdfWriter writer(args[4]);
  writer.setResolution(kDpi);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setCreator(QStringLiteral("Numeryx"));
  const QRectF page(0, 0, mm(210), mm(297));
  const QRectF column(mm(kMarginMm), mm(kMarginMm), page.width() - 2 * mm(kMarginMm),
                      page.height() - 2 * mm(kMarginMm) - mm(kFooterMm));

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&writer);
  document.setDefaultFont(unligatedFont(10));
  document.setDefaultStyleSheet(QString::fromLatin1(kStyle));
  document.setDocumentMargin(0);
  document.setPageSize(column.size());
  // Rich text measures pictures in pixels of 1/96 inch.
  const QString title = numeryx::buildManualDocument(source.blocks, args[3], args[2],
                                                     column.width() * 96 / kDpi, document);
  if (title.startsWith(QStringLiteral("error: "))) {
    std::fprintf(stderr, "numeryx_manual_pdf: %s\n", qPrintable(title.mid(7)));
    return 1;
  }
  writer.setTitle(title);
  document.setPageSize(column.size());
  numeryx::breakPagesBetweenBlocks(document);

  QPainter painter(&writer);
  const int pages = document.pageCount();
  for (int i = 0; i < pages; ++i) {
    if (i > 0) writer.newPage();
    painter.save();
    painter.translate(column.left(), column.top() - i * column.height());
    // A line that starts on the page's bottom edge is the next page's first line: left out here,
    // it is neither drawn nor in the text layer twice.
    document.drawContents(&painter,
                          QRectF(0, i * column.height(), column.width(), column.height() - 1));
    painter.restore();
    drawFooter(painter, column, title, i + 1, pages);
  }
  painter.end();
  std::printf("%s: %d pages\n", qPrintable(args[4]), pages);
  return 0;
}

#include "widgets/row_painter.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "display/layout/layout_constants.h"
#include "widgets/lcd_fonts.h"

namespace numeryx {
namespace {

constexpr double kPixelRatio = 2;
const QSizeF kArea(300, 200);

bool isInk(QRgb pixel) {
  const QColor ink = argb(layout::kInk);
  return std::abs(qRed(pixel) - ink.red()) + std::abs(qGreen(pixel) - ink.green()) +
             std::abs(qBlue(pixel) - ink.blue()) <
         60;
}

QRect devicePixels(const QImage& image, QRectF logical) {
  return QRectF(logical.topLeft() * kPixelRatio, logical.size() * kPixelRatio)
      .toAlignedRect()
      .intersected(image.rect());
}

double inkShare(const QImage& image, QRectF logical) {
  const QRect rect = devicePixels(image, logical);
  int ink = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) ink += isInk(image.pixel(x, y));
  }
  return rect.isEmpty() ? 0 : double(ink) / (rect.width() * rect.height());
}

int longestInkRun(const QImage& image, QRectF logical) {
  const QRect rect = devicePixels(image, logical);
  int longest = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    int run = 0;
    for (int x = rect.left(); x <= rect.right(); ++x) {
      run = isInk(image.pixel(x, y)) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

int longestVerticalInkRun(const QImage& image, QRectF logical) {
  const QRect rect = devicePixels(image, logical);
  int longest = 0;
  for (int x = rect.left(); x <= rect.right(); ++x) {
    int run = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      run = isInk(image.pixel(x, y)) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

Cell cell(std::u16string text, CellAlign align = CellAlign::left) {
  Cell cell;
  cell.text = std::move(text);
  cell.align = align;
  return cell;
}

// A title, an inverse row, a row with a blinking cursor cell on the left and a right-aligned
// cell, and a row holding a stacked fraction; "↓" marks more below.
RowScreen sample(DisplayMode mode) {
  RowScreen screen;
  screen.header = Title{u"TABLE SETUP"};
  Row selected;
  selected.cells = {cell(u"1:No")};
  selected.inverse = true;
  Cell option = cell(u"DEGREE");
  option.blinkingCursor = true;
  Cell fraction = cell(u"frac(1,222)");
  fraction.expression = true;
  screen.rows = {selected, Row{{option, cell(u"CALC", CellAlign::right)}}, Row{{fraction}}};
  screen.marks.down = true;
  screen.displayMode = mode;
  return screen;
}

QImage render(const RowScreen& screen, bool cursorVisible) {
  QImage image((kArea * kPixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(kPixelRatio);
  image.fill(argb(layout::kPaper));
  LcdFonts fonts(&image);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  paintRowScreen(painter, QRectF(QPointF(0, 0), kArea), screen, cursorVisible, fonts);
  return image;
}

// Found down the left edge, where the title band and the inverse first row reach: the band's
// bottom, and the first row's top below the gap.
struct Bands {
  double headerBottom = 0;
  double rowsTop = 0;
  double rowHeight = 0;
};
Bands bands(const QImage& image) {
  int y = 0;
  while (y < image.height() && isInk(image.pixel(0, y))) ++y;
  Bands out;
  out.headerBottom = y / kPixelRatio;
  while (y < image.height() && !isInk(image.pixel(0, y))) ++y;
  out.rowsTop = y / kPixelRatio;
  out.rowHeight = (kArea.height() - out.rowsTop) / 3;
  return out;
}

}  // namespace

class RowPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsTitleCellsAndMarksWhereTheyBelong() {
    const QImage image = render(sample(DisplayMode::folio), true);
    const Bands at = bands(image);
    QVERIFY2(at.headerBottom > 8 && at.headerBottom < 30,
             qPrintable(QString::number(at.headerBottom)));
    QVERIFY(at.rowsTop > at.headerBottom && at.rowsTop < at.headerBottom + 5);
    // The title's letters in paper colour on the band.
    QVERIFY(inkShare(image, QRectF(0, 0, 150, at.headerBottom)) < 0.95);

    const auto row = [&](int i, double left, double width) {
      return QRectF(left, at.rowsTop + at.rowHeight * i + 2, width, at.rowHeight - 4);
    };
    // The inverse row is ink across the full width, with its text in paper colour.
    QVERIFY(inkShare(image, row(0, 100, 200)) > 0.95);
    QVERIFY(inkShare(image, row(0, 0, 60)) < 0.95);
    // The cursor cell is a solid block; "CALC" stands at the right end; nothing between them.
    QVERIFY(inkShare(image, row(1, 1, 40)) > 0.95);
    QVERIFY(inkShare(image, row(1, 250, 50)) > 0.05);
    QCOMPARE(inkShare(image, row(1, 100, 120)), 0.0);
    // The mark at the right end of the bottom row.
    QVERIFY(inkShare(image, row(2, 285, 15)) > 0.005);
    QCOMPARE(inkShare(image, row(2, 150, 120)), 0.0);

    // While the blink phase hides the cursor the cell shows its text on the background.
    const QImage hidden = render(sample(DisplayMode::folio), false);
    const double cursorCell = inkShare(hidden, row(1, 1, 40));
    QVERIFY(cursorCell > 0.05 && cursorCell < 0.6);
  }

  // Eleven options wider than the screen: the row moves left by whole cells until the cursor's
  // cell, the last one, is in view as its solid block.
  void columnRulesStandBetweenTheListsOnly() {
    // Four rows as the data editor draws them: a number, then three lists.
    const auto screenWithRules = [](bool rules) {
      RowScreen screen;
      for (const char16_t* number : {u"1", u"2", u"3", u"4"}) {
        Row row;
        row.columns = true;
        row.leadColumn = true;
        row.columnRules = rules;
        row.cells = {cell(number), cell(u"12", CellAlign::right), cell(u"---", CellAlign::right),
                     cell(u"", CellAlign::right)};
        screen.rows.push_back(row);
      }
      return screen;
    };
    // Device columns where ink runs down through most of the screen's height.
    const auto ruleColumns = [](const QImage& image) {
      QList<int> columns;
      const int tall = static_cast<int>(image.height() * 0.9);
      for (int x = 0; x < image.width(); ++x) {
        if (longestVerticalInkRun(
                image, QRectF(x / kPixelRatio, 0, 1 / kPixelRatio, kArea.height())) >= tall) {
          columns << x;
        }
      }
      return columns;
    };
    QCOMPARE(ruleColumns(render(screenWithRules(false), true)).size(), 0);
    const QList<int> columns = ruleColumns(render(screenWithRules(true), true));
    QVERIFY2(!columns.isEmpty(), "no rule");
    // Two lines, each about a pixel wide, splitting the width after the lead column in three.
    QList<int> lines{columns.front()};
    for (int i = 1; i < columns.size(); ++i) {
      if (columns[i] > columns[i - 1] + 1) lines << columns[i];
    }
    QCOMPARE(lines.size(), 2);
    QVERIFY(columns.size() <= 2 * 2 * static_cast<int>(kPixelRatio));
    const double between = (lines[1] - lines[0]) / kPixelRatio;
    QVERIFY2(between > kArea.width() / 4 && between < kArea.width() / 3,
             qPrintable(QString::number(between)));
  }

  void aScrollingRowKeepsTheCursorCellInView() {
    Row options;
    options.scrolls = true;
    for (int i = 0; i < 10; ++i) options.cells.push_back(cell(u"OPTION"));
    Cell last = cell(u"LAST");
    last.blinkingCursor = true;
    options.cells.push_back(last);
    RowScreen screen;
    screen.rows = {options};
    const QImage image = render(screen, true);
    const QRectF band(0, 80, kArea.width(), 40);
    QVERIFY2(longestInkRun(image, band) > 30 * kPixelRatio,
             qPrintable(QString::number(longestInkRun(image, band))));
    options.scrolls = false;
    screen.rows = {options};
    QVERIFY(longestInkRun(render(screen, true), band) < 30 * kPixelRatio);
  }

  // A long expression being edited keeps its cursor block in view at the right end: the block
  // reaches below the digits' baseline, so it is the tallest ink there.
  void aLongExpressionKeepsItsCursorInView() {
    std::u16string digits;
    for (int i = 0; i < 8; ++i) digits += u"1234567890";
    Cell line = cell(u"f(x)=");
    Cell text = cell(digits);
    text.expression = true;
    RowScreen screen;
    screen.rows = {Row{{line, text}}, Row{}, Row{}, Row{}};
    const QRectF rightEnd(kArea.width() - 30, 0, 30, kArea.height() / 2);
    const int plainDigits = longestVerticalInkRun(render(screen, true), QRectF({0, 0}, kArea));
    text.cursor = static_cast<int>(digits.size());
    screen.rows[0] = Row{{line, text}};
    const int atTheEnd = longestVerticalInkRun(render(screen, true), rightEnd);
    QVERIFY2(atTheEnd > plainDigits, qPrintable(QString("%1 %2").arg(atTheEnd).arg(plainDigits)));
  }

  void expressionCellsStackFractions() {
    const QImage stacked = render(sample(DisplayMode::folio), true);
    const QImage flat = render(sample(DisplayMode::classic), true);
    const Bands at = bands(stacked);
    const QRectF row(0, at.rowsTop + 2 * at.rowHeight + 1, 280, at.rowHeight - 1);
    // The bar is as wide as "222" in the parts' size; no glyph stroke is that long.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(kPixelRatio);
    LcdFonts fonts(&probe);
    const double digits = fonts.get(layout::kFractionPartRatio * 16, 700)
                              .metrics.horizontalAdvance(QStringLiteral("222"));
    QVERIFY(longestInkRun(stacked, row) >= int(0.9 * digits * kPixelRatio));
    QVERIFY(longestInkRun(flat, row) < int(0.9 * digits * kPixelRatio));
  }
};

}  // namespace numeryx

QTEST_MAIN(numeryx::RowPainterTest)
#include "row_painter_test.moc"

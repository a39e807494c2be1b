#include "widgets/row_painter.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "display/layout/layout_constants.h"
#include "display/layout/math_layout.h"
#include "display/screens/main_view_metrics.h"
#include "widgets/expression_painter.h"

namespace numeryx {
namespace {

constexpr int kBold = 700;
constexpr int kExtraBold = 800;

struct RoleFont {
  double size;  // logical pixels; 0: sized to the screen area
  int weight;
};
// Indexed by TextRole.
constexpr std::array<RoleFont, 5> kRoleFonts{{
    {16, kBold},       // normal
    {16, kExtraBold},  // strong
    {12, kBold},       // small
    {13, kExtraBold},  // title
    {0, kBold},        // large
}};
static_assert(kRoleFonts.size() == static_cast<std::size_t>(TextRole::large) + 1);

constexpr double kTabSize = 14;
constexpr double kMarkSize = 12;
constexpr double kExponentRatio = 0.55;
constexpr double kHeaderGap = 2;    // between the header and the rows
constexpr double kCellPadding = 2;  // left and right of a cell's text, inside its box
constexpr double kCellGap = 4;      // between neighbouring cells
constexpr double kTabCornerRadius = 2;
constexpr double kRuleWidth = 1;  // the data editor's lines between its columns

TextStyle styleOf(double size, int weight, bool onInk) {
  return TextStyle{size, onInk ? layout::kPaper : layout::kInk, weight, 1.0};
}

// A stretch across the area: the header or a row, and whether it is drawn inverse.
struct Band {
  QRectF rect;
  bool onInk = false;
};

// A cell of a row with its laid-out line, measured, and the box it is drawn in.
struct PlacedCell {
  const Cell* cell = nullptr;
  TextStyle style;
  Line line;
  Extent extent;
  double left = 0;
  double width = 0;
};

class RowScreenPainter {
 public:
  RowScreenPainter(QPainter& painter, QRectF area, const RowScreen& screen, bool cursorVisible,
                   LcdFonts& fonts)
      : painter_(painter),
        area_(area),
        screen_(screen),
        cursorVisible_(cursorVisible),
        fonts_(fonts),
        markWidth_(fonts.get(kMarkSize, kExtraBold).metrics.horizontalAdvance(QStringLiteral("↑")) +
                   2 * kCellPadding) {}

  void paint() {
    painter_.save();
    painter_.setClipRect(area_);
    const Band header = paintHeader();
    const double top = header.rect.isNull() ? area_.top() : header.rect.bottom() + kHeaderGap;
    const std::vector<Row>& rows = screen_.rows;
    const std::size_t count = rows.size();
    const double rowHeight = count > 0 ? std::max(0.0, area_.bottom() - top) / count : 0;
    std::vector<Band> rowBands;
    for (std::size_t i = 0; i < count; ++i) {
      rowBands.push_back(
          {QRectF(area_.left(), top + rowHeight * static_cast<double>(i), area_.width(), rowHeight),
           rows[i].inverse});
    }
    // The marks stand at the right end of the top band (the header or the first row) and the
    // bottom one; on a screen without rows, in its corners.
    const double markHeight = fonts_.get(kMarkSize, kExtraBold).metrics.height();
    Band upBand{QRectF(area_.left(), area_.top(), area_.width(), markHeight)};
    Band downBand{QRectF(area_.left(), area_.bottom() - markHeight, area_.width(), markHeight)};
    if (count > 0) {
      upBand = rowBands.front();
      downBand = rowBands.back();
    }
    if (!header.rect.isNull()) upBand = header;
    for (std::size_t i = 0; i < count; ++i) {
      const bool upHere = screen_.marks.up && header.rect.isNull() && i == 0;
      const bool downHere = screen_.marks.down && i + 1 == count;
      paintRow(rows[i], rowBands[i].rect, upHere || downHere ? markWidth_ : 0);
    }
    if (screen_.marks.up) paintMark(u"↑", upBand);
    if (screen_.marks.down) paintMark(u"↓", downBand);
    painter_.restore();
  }

 private:
  // The role's font, no taller than `maxSize`, in the colours of its background.
  TextStyle roleStyle(TextRole role, double maxSize, bool onInk) const {
    const RoleFont& font = kRoleFonts[static_cast<std::size_t>(role)];
    const double size = font.size > 0 ? font.size : largeTextSize(area_.width(), area_.height());
    return styleOf(std::min(size, maxSize), font.weight, onInk);
  }

  // The header's band at the top of the area; a null rectangle when there is none.
  Band paintHeader() {
    if (const auto* title = std::get_if<Title>(&screen_.header)) {
      const Band band{bandAtTop(fonts_.get(roleStyle(TextRole::title, area_.height(), true))),
                      true};
      paintTitle(*title, band.rect);
      return band;
    }
    if (const auto* tabs = std::get_if<PageTabs>(&screen_.header)) {
      const Band band{bandAtTop(fonts_.get(kTabSize, kExtraBold)), false};
      paintTabs(*tabs, band.rect);
      return band;
    }
    return {};
  }

  QRectF bandAtTop(const LcdFonts::Entry& font) const {
    return QRectF(area_.left(), area_.top(), area_.width(), font.metrics.height());
  }

  Line lineOf(const Cell& cell, const TextStyle& style) const {
    if (!cell.expression) return Line{Item{TextRun{cell.text, style}}};
    TextStyle exponent = style;
    exponent.size = *style.size * kExponentRatio;
    return buildExpressionSpans({.text = cell.text,
                                 .cursor = cell.cursor,
                                 .baseStyle = style,
                                 .exponentStyle = exponent,
                                 .depth = 0,
                                 .exitedExp = false,
                                 .displayMode = screen_.displayMode,
                                 .cursorVisible = cursorVisible_});
  }

  // One text centred on the band's height from `left`, cut at `maxWidth`.
  void paintText(std::u16string_view text, const TextStyle& style, QRectF band, double left,
                 double maxWidth) {
    const Line line{Item{TextRun{std::u16string(text), style}}};
    ExpressionPainter expressions(fonts_);
    const Extent extent = expressions.measure(line, &style);
    const double baseline = band.top() + (band.height() - extent.height()) / 2 + extent.ascent;
    expressions.paint(painter_, line, {left, baseline}, &style, maxWidth);
  }

  void paintTitle(const Title& title, QRectF band) {
    painter_.fillRect(band, argb(layout::kInk));
    const double reserved = screen_.marks.up ? markWidth_ : 0;
    paintText(title.text, roleStyle(TextRole::title, band.height(), true), band,
              band.left() + kCellPadding, band.width() - 2 * kCellPadding - reserved);
  }

  void paintTabs(const PageTabs& tabs, QRectF band) {
    const LcdFonts::Entry& font = fonts_.get(kTabSize, kExtraBold);
    double x = band.left();
    for (std::size_t i = 0; i < tabs.titles.size() && x < band.right(); ++i) {
      const bool active = static_cast<int>(i) == tabs.active;
      const double width =
          font.metrics.horizontalAdvance(lcdText(tabs.titles[i])) + 2 * kCellPadding;
      if (active) {
        painter_.save();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(argb(layout::kInk));
        painter_.drawRoundedRect(QRectF(x, band.top(), width, band.height()), kTabCornerRadius,
                                 kTabCornerRadius);
        painter_.restore();
      }
      paintText(tabs.titles[i], styleOf(kTabSize, kExtraBold, active), band, x + kCellPadding,
                band.right() - x - 2 * kCellPadding);
      x += width + kCellGap;
    }
  }

  bool shownInverse(bool inverse, bool blinks) const {
    return inverse && (!blinks || cursorVisible_);
  }

  void paintRow(const Row& row, QRectF rect, double reservedRight) {
    const bool rowInverse = shownInverse(row.inverse, row.blinks);
    if (rowInverse) painter_.fillRect(rect, argb(layout::kInk));
    if (row.ruleBelow) {
      painter_.fillRect(QRectF(rect.left(), rect.bottom() - 1, rect.width(), 1),
                        argb(layout::kInk));
    }
    std::vector<PlacedCell> cells;
    cells.reserve(row.cells.size());
    for (const Cell& cell : row.cells) {
      PlacedCell placed;
      placed.cell = &cell;
      placed.style = roleStyle(cell.role, rect.height(),
                               rowInverse != shownInverse(cell.inverse, cell.blinks));
      placed.line = lineOf(cell, placed.style);
      cells.push_back(std::move(placed));
    }
    const double lead = row.leadColumn && !cells.empty() ? leadColumnWidth(cells.front()) : 0;
    if (row.columns) fitIntoColumns(cells, rect.right() - markWidth_ - rect.left(), lead);
    // Measured once all lines are in place: the painter keeps its measurements by address.
    ExpressionPainter expressions(fonts_);
    for (PlacedCell& placed : cells) {
      placed.extent = expressions.measure(placed.line, &placed.style);
      placed.width = placed.extent.width + 2 * kCellPadding;
    }
    const double right = rect.right() - reservedRight;
    const double rightStart = right - groupWidth(cells, CellAlign::right);
    if (row.columns) {
      // Every row keeps the mark's narrow column, so that the columns line up under each other.
      placeInColumns(cells, rect.left(), rect.right() - markWidth_, lead);
    } else if (row.scrolls) {
      placeScrolled(cells, rect.left(), right);
    } else {
      place(cells, CellAlign::left, rect.left());
      place(cells, CellAlign::right, rightStart);
      place(cells, CellAlign::centre, rect.center().x() - groupWidth(cells, CellAlign::centre) / 2);
    }
    if (row.columns && row.columnRules) paintColumnRules(cells, rect, lead > 0);
    const bool anyRight = rightStart < right;

    for (PlacedCell& placed : cells) {
      const Cell& cell = *placed.cell;
      double limit = cell.align == CellAlign::left && anyRight ? rightStart - kCellGap : right;
      if (row.columns) limit = placed.left + placed.width;
      const double textWidth = limit - placed.left - 2 * kCellPadding;
      if (textWidth <= 0) continue;
      if (row.scrolls && (placed.left < rect.left() || placed.left + placed.width > right))
        continue;
      const QRectF box(placed.left, rect.top(), std::min(placed.width, limit - placed.left),
                       rect.height());
      if (cell.blinkingCursor && cursorVisible_) {
        painter_.fillRect(box, argb(layout::kInk));
        continue;
      }
      if (shownInverse(cell.inverse, cell.blinks)) {
        painter_.fillRect(box, argb(rowInverse ? layout::kPaper : layout::kInk));
      }
      const double baseline =
          rect.top() + (rect.height() - placed.extent.height()) / 2 + placed.extent.ascent;
      const double shift = cursorShift(expressions, placed, textWidth);
      painter_.save();
      if (shift > 0) painter_.setClipRect(box);
      expressions.paint(painter_, placed.line, {textLeft(placed, row.columns) - shift, baseline},
                        &placed.style, textWidth + shift);
      painter_.restore();
    }
  }

  // A thin line of ink on the border between each two neighbouring columns.
  void paintColumnRules(const std::vector<PlacedCell>& cells, QRectF rect, bool lead) {
    const std::size_t first = lead ? 1 : 0;
    for (std::size_t i = first + 1; i < cells.size(); ++i) {
      painter_.fillRect(
          QRectF(cells[i].left - kRuleWidth / 2, rect.top(), kRuleWidth, rect.height()),
          argb(layout::kInk));
    }
  }

  // An expression being edited moves left as far as it takes to keep its cursor in view, so
  // that what is typed at the end of a long text is seen.
  static double cursorShift(ExpressionPainter& expressions, const PlacedCell& placed,
                            double textWidth) {
    if (!placed.cell->expression || placed.cell->cursor < 0) return 0;
    const std::optional<double> cursorRight = expressions.cursorRight(placed.line, &placed.style);
    return cursorRight && *cursorRight > textWidth ? *cursorRight - textWidth : 0;
  }

  // Inside its own column a cell's text follows the cell's alignment; elsewhere the cell is
  // as wide as its text.
  static double textLeft(const PlacedCell& placed, bool inColumn) {
    const double start = placed.left + kCellPadding;
    if (!inColumn) return start;
    const double room = placed.width - 2 * kCellPadding - placed.extent.width;
    if (room <= 0) return start;
    switch (placed.cell->align) {
      case CellAlign::left:
        return start;
      case CellAlign::right:
        return start + room;
      case CellAlign::centre:
        return start + room / 2;
    }
    return start;
  }

  static double groupWidth(const std::vector<PlacedCell>& cells, CellAlign align) {
    double width = 0;
    for (const PlacedCell& placed : cells) {
      if (placed.cell->align != align) continue;
      width += (width > 0 ? gapBefore(placed) : 0) + placed.width;
    }
    return width;
  }

  // Two digits of the cell's font: the row numbers of a table.
  double leadColumnWidth(const PlacedCell& cell) {
    const Line digits{Item{TextRun{u"00", cell.style}}};
    return ExpressionPainter(fonts_).measure(digits, &cell.style).width + 2 * kCellPadding;
  }

  // A text wider than its column is drawn smaller rather than cut, so that no digit of a value
  // (an exponent, say) is lost.
  void fitIntoColumns(std::vector<PlacedCell>& cells, double width, double lead) {
    const std::size_t first = lead > 0 ? 1 : 0;
    if (cells.size() <= first) return;
    const double room =
        (width - lead) / static_cast<double>(cells.size() - first) - 2 * kCellPadding;
    for (std::size_t i = first; i < cells.size(); ++i) {
      PlacedCell& placed = cells[i];
      const double textWidth = ExpressionPainter(fonts_).measure(placed.line, &placed.style).width;
      if (textWidth <= room || room <= 0) continue;
      placed.style.size = *placed.style.size * room / textWidth;
      placed.line = lineOf(*placed.cell, placed.style);
    }
  }

  // Each cell owns an equal share of the width, whatever its text; a lead column of `lead`
  // comes first when it is not 0.
  static void placeInColumns(std::vector<PlacedCell>& cells, double left, double right,
                             double lead) {
    if (cells.empty()) return;
    std::size_t first = 0;
    if (lead > 0) {
      cells.front().left = left;
      cells.front().width = lead;
      left += lead;
      first = 1;
    }
    const double width = (right - left) / static_cast<double>(cells.size() - first);
    for (std::size_t i = first; i < cells.size(); ++i) {
      cells[i].left = left + width * static_cast<double>(i - first);
      cells[i].width = width;
    }
  }

  // Placed from the left; when the cursor's cell (else the inverse one) would end beyond
  // `right`, the row moves left by whole cells until it fits, so that no label is cut.
  static void placeScrolled(std::vector<PlacedCell>& cells, double left, double right) {
    place(cells, CellAlign::left, left);
    const auto focus = std::ranges::find_if(
        cells, [](const PlacedCell& placed) { return placed.cell->blinkingCursor; });
    const auto shown =
        focus != cells.end() ? focus : std::ranges::find_if(cells, [](const PlacedCell& placed) {
          return placed.cell->inverse;
        });
    if (shown == cells.end()) return;
    for (auto first = cells.begin(); first != shown; ++first) {
      if (shown->left + shown->width <= right) break;
      const double shift = first[1].left - first->left;
      for (PlacedCell& placed : cells) placed.left -= shift;
    }
  }

  static void place(std::vector<PlacedCell>& cells, CellAlign align, double left) {
    bool first = true;
    for (PlacedCell& placed : cells) {
      if (placed.cell->align != align) continue;
      if (!first) left += gapBefore(placed);
      first = false;
      placed.left = left;
      left += placed.width;
    }
  }

  // A joined cell gives up the gap and its own left padding, so that its text follows the
  // previous one as within a word while an inverse box keeps its padding.
  static double gapBefore(const PlacedCell& placed) {
    return placed.cell->joinsPrevious ? -kCellPadding : kCellGap;
  }

  // At the band's right end, centred on its height.
  void paintMark(std::u16string_view mark, const Band& band) {
    const LcdFonts::Entry& font = fonts_.get(kMarkSize, kExtraBold);
    const QString text = lcdText(mark);
    painter_.setFont(font.font);
    painter_.setPen(argb(band.onInk ? layout::kPaper : layout::kInk));
    painter_.drawText(
        QPointF(band.rect.right() - kCellPadding - font.metrics.horizontalAdvance(text),
                band.rect.center().y() + (font.metrics.ascent() - font.metrics.descent()) / 2),
        text);
  }

  QPainter& painter_;
  QRectF area_;
  const RowScreen& screen_;
  bool cursorVisible_;
  LcdFonts& fonts_;
  double markWidth_;
};

}  // namespace

void paintRowScreen(QPainter& painter, QRectF area, const RowScreen& screen, bool cursorVisible,
                    LcdFonts& fonts) {
  RowScreenPainter(painter, area, screen, cursorVisible, fonts).paint();
}

}  // namespace numeryx

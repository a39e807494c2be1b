#include "widgets/main_view_scene.h"

#include <algorithm>
#include <string>

#include "display/frame/error_screen.h"
#include "display/layout/layout_constants.h"
#include "display/layout/math_layout.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

constexpr double kCombinedGap = 6;   // between the input and the result of one row
constexpr double kLabelPadding = 2;  // around the "n=" label of an opResult row
constexpr int kTextWeight = 700;

TextStyle textStyle(double size, std::uint32_t color) {
  return TextStyle{size, color, kTextWeight, 1.0};
}

// A style in the row's colours: ink on the LCD, or the LCD's colour on ink when inverse.
TextStyle inColour(TextStyle style, bool inverse) {
  style.color = inverse ? layout::kPaper : layout::kInk;
  return style;
}

Line plainLine(std::u16string_view text, const TextStyle& normal, const TextStyle& small,
               DisplayMode mode) {
  return buildExpressionSpans({.text = text,
                               .cursor = -1,
                               .baseStyle = normal,
                               .exponentStyle = small,
                               .depth = 0,
                               .exitedExp = false,
                               .displayMode = mode,
                               .cursorVisible = true});
}

}  // namespace

MainViewScene::MainViewScene(const CalculatorState& state, QRectF area, bool cursorVisible,
                             LcdFonts& fonts)
    : area_(area),
      cursorVisible_(cursorVisible),
      sizes_(mainViewTextSizes(area.width(), area.height())),
      normal_(textStyle(sizes_.normal, layout::kInk)),
      small_(textStyle(sizes_.small, layout::kInk)),
      fonts_(fonts),
      expressions_(fonts) {
  fonts_.setDefaultSize(sizes_.normal);
  MainView view = mainView(state);
  const double unit = area.height() / kMainViewUnits;
  double top = area.top();
  rows_.reserve(view.rows.size());
  for (MainViewRow& shown : view.rows) {
    Row row;
    row.line = std::move(shown.line);
    row.selected = shown.selected;
    row.rect = QRectF(area.left(), top, area.width(), unit * row.line.units);
    top += row.rect.height();
    rows_.push_back(std::move(row));
  }
  // The rows are in place before any is measured: the measurements are kept by address.
  for (Row& row : rows_) {
    layoutRow(row, state);
    row.firstExtent = expressions_.measure(row.first, &normal_);
    row.secondExtent = expressions_.measure(row.second, &normal_);
    row.labelExtent = expressions_.measure(row.label, &small_);
    const Extent first = expressions_.reach(row.first, &normal_);
    const Extent second = expressions_.reach(row.second, &normal_);
    row.reach = {0, std::max(first.ascent, second.ascent), std::max(first.descent, second.descent)};
  }
}

void MainViewScene::layoutRow(Row& row, const CalculatorState& state) {
  const TextStyle normal = inColour(normal_, row.selected);
  const TextStyle small = inColour(small_, row.selected);
  const DisplayMode mode = state.modes.displayMode;
  if (row.line.kind != LineKind::current) {
    row.first = plainLine(row.line.text, normal, small, mode);
    if (row.line.secondText) row.second = plainLine(*row.line.secondText, normal, small, mode);
    if (row.line.opN) {
      const std::string digits = std::to_string(*row.line.opN);
      row.label.push_back(
          Item{TextRun{concat({u"n=", std::u16string(digits.begin(), digits.end())}), small}});
    }
    return;
  }
  ExpressionLayoutRequest request{.text = state.input,
                                  .cursor = state.cursor,
                                  .baseStyle = normal,
                                  .exponentStyle = small,
                                  .depth = 0,
                                  .exitedExp = state.main.exitedExp,
                                  .displayMode = mode,
                                  .cursorVisible = cursorVisible_};
  row.first = buildExpressionSpans(request);
  // The scroll follows the cursor as it stands while shown, so that it keeps still while the
  // cursor blinks.
  std::optional<double> cursorRight;
  if (cursorVisible_) {
    cursorRight = expressions_.cursorRight(row.first, &normal_);
  } else {
    request.cursorVisible = true;
    const Line shown = buildExpressionSpans(request);
    ExpressionPainter measure(fonts_);
    cursorRight = measure.cursorRight(shown, &normal_);
  }
  // A cursor that is not drawn (on the loop variable of a sum) is estimated by its cell.
  const double right =
      cursorRight.value_or((state.cursor + 1) * fonts_.get(normal_).metrics.averageCharWidth());
  row.scroll = currentRowScroll(right, row.rect.width(), sizes_.normal);
}

void MainViewScene::paint(QPainter& painter) {
  for (Row& row : rows_) paintRow(painter, row);
}

void MainViewScene::paintRow(QPainter& painter, Row& row) {
  if (row.selected) painter.fillRect(row.rect, argb(layout::kInk));
  const Extent& first = row.firstExtent;
  const Extent& second = row.secondExtent;
  const Extent& label = row.labelExtent;
  const double ascent = std::max({first.ascent, second.ascent, label.ascent});
  const double descent = std::max({first.descent, second.descent, label.descent});
  double baseline = row.rect.top() + (row.rect.height() - ascent - descent) / 2 + ascent;
  // What reaches past the row (raised exponents, limits) stays on the screen where the row has
  // room to move.
  const double top = baseline - row.reach.ascent;
  const double bottom = baseline + row.reach.descent;
  if (top < area_.top()) {
    baseline = std::min(baseline + area_.top() - top, row.rect.bottom() - descent);
  } else if (bottom > area_.bottom()) {
    baseline = std::max(baseline - (bottom - area_.bottom()), row.rect.top() + ascent);
  }
  const double left = row.rect.left();
  const double right = row.rect.right();
  const double width = row.rect.width();

  switch (row.line.kind) {
    case LineKind::current: {
      painter.save();
      // Clipped at the row's sides only: limits, indices and raised exponents may reach past
      // the row's top and bottom.
      painter.setClipRect(QRectF(left, row.rect.top() - area_.height(), width, 3 * area_.height()));
      expressions_.paint(painter, row.first, {left - row.scroll.shift, baseline}, &normal_);
      if (row.scroll.marker) {
        const QRectF marker(left, row.rect.top(), row.scroll.markerWidth, row.rect.height());
        painter.fillRect(marker, argb(layout::kPaper));
        const LcdFonts::Entry& font = fonts_.get(normal_);
        const QString arrow = QStringLiteral("◄");
        painter.setFont(font.font);
        painter.setPen(argb(layout::kInk));
        painter.drawText(
            QPointF(left + (marker.width() - font.metrics.horizontalAdvance(arrow)) / 2, baseline),
            arrow);
      }
      painter.restore();
      return;
    }
    case LineKind::input:
      expressions_.paint(painter, row.first, {left, baseline}, &normal_, width);
      return;
    case LineKind::result:
      expressions_.paint(painter, row.first, {std::max(left, right - first.width), baseline},
                         &normal_, width);
      return;
    case LineKind::combined:
    case LineKind::opResult: {
      const double resultLeft = std::max(left, right - second.width);
      expressions_.paint(painter, row.second, {resultLeft, baseline}, &normal_, width);
      double inputRight = resultLeft - kCombinedGap;
      if (row.line.kind == LineKind::opResult) {
        const double labelLeft = resultLeft - kLabelPadding - label.width;
        expressions_.paint(painter, row.label, {labelLeft, baseline}, &small_);
        inputRight = labelLeft - kLabelPadding;
      }
      if (inputRight > left) {
        expressions_.paint(painter, row.first, {left, baseline}, &normal_, inputRight - left);
      }
      return;
    }
  }
}

void paintErrorScreen(QPainter& painter, QRectF area, std::u16string_view message,
                      LcdFonts& fonts) {
  const MainViewTextSizes sizes = mainViewTextSizes(area.width(), area.height());
  const std::vector<ErrorRow> rows =
      errorScreenRows(message, cellsPerRow(area.width(), sizes.normal));
  const double rowHeight = area.height() / static_cast<double>(rows.size());
  const double size = std::min(sizes.normal, rowHeight);
  std::vector<Line> lines;
  lines.reserve(rows.size());
  for (const ErrorRow& row : rows) {
    lines.push_back(
        Line{Item{TextRun{row.text, textStyle(size, row.header ? layout::kPaper : layout::kInk)}}});
  }
  ExpressionPainter expressions(fonts);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QRectF rect(area.left(), area.top() + rowHeight * static_cast<double>(i), area.width(),
                      rowHeight);
    if (rows[i].header) painter.fillRect(rect, argb(layout::kInk));
    const Line& line = lines[i];
    const TextStyle& style = std::get<TextRun>(line.front().content).style;
    const Extent extent = expressions.measure(line, &style);
    const double x = rect.left() + std::max(0.0, (rect.width() - extent.width) / 2);
    const double baseline = rect.top() + (rect.height() - extent.height()) / 2 + extent.ascent;
    expressions.paint(painter, line, {x, baseline}, &style, rect.width());
  }
}

}  // namespace numeryx

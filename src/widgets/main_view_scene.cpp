#include "widgets/main_view_scene.h"

#include <algorithm>
#include <string>

#include "display/layout/layout_constants.h"
#include "display/layout/math_layout.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

constexpr double kCombinedGap = 6;   // between the input and the result of one row
constexpr double kLabelPadding = 2;  // around the "n=" label of an opResult row
constexpr int kTextWeight = 700;
constexpr double kCutTolerance = 0.5;  // a cut this close to the window's edge is still inside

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

MainViewScene::MainViewScene(MainView view, QRectF area, bool cursorVisible, LcdFonts& fonts)
    : area_(area),
      cursorVisible_(cursorVisible),
      displayMode_(view.displayMode),
      sizes_(mainViewTextSizes(area.width(), area.height())),
      normal_(textStyle(sizes_.normal, layout::kInk)),
      small_(textStyle(sizes_.small, layout::kInk)),
      fonts_(fonts),
      expressions_(fonts) {
  fonts_.setDefaultSize(sizes_.normal);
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
    layoutRow(row);
    row.firstExtent = expressions_.measure(row.first, &normal_);
    row.secondExtent = expressions_.measure(row.second, &normal_);
    row.labelExtent = expressions_.measure(row.label, &small_);
    const Extent first = expressions_.reach(row.first, &normal_);
    const Extent second = expressions_.reach(row.second, &normal_);
    row.reach = {0, std::max(first.ascent, second.ascent), std::max(first.descent, second.descent)};
  }
}

void MainViewScene::layoutRow(Row& row) {
  const TextStyle normal = inColour(normal_, row.selected);
  const TextStyle small = inColour(small_, row.selected);
  const DisplayMode mode = displayMode_;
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
  ExpressionLayoutRequest request{.text = row.line.text,
                                  .cursor = row.line.cursor,
                                  .baseStyle = normal,
                                  .exponentStyle = small,
                                  .depth = 0,
                                  .exitedExp = row.line.exitedExp,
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
      cursorRight.value_or((row.line.cursor + 1) * fonts_.get(normal_).metrics.averageCharWidth());
  row.scroll = currentRowScroll(right, row.rect.width(), sizes_.normal,
                                expressions_.measure(row.first, &normal_).width);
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
      // the row's top and bottom. A scrolled row is cut between whole characters and boxes,
      // never through one, and a marker stands where text is hidden.
      const HorizontalScroll& scroll = row.scroll;
      double clipLeft = 0;
      double clipRight = width;
      if (scroll.marker || scroll.rightMarker) {
        const double from = scroll.shift + (scroll.marker ? scroll.markerWidth : 0);
        const double to = scroll.shift + width - (scroll.rightMarker ? scroll.markerWidth : 0);
        const std::vector<double> cuts = expressions_.cutPositions(row.first, &normal_);
        const auto first = std::ranges::lower_bound(cuts, from - kCutTolerance);
        const auto last = std::ranges::upper_bound(cuts, to + kCutTolerance);
        if (first != cuts.end()) clipLeft = *first - scroll.shift;
        if (last != cuts.begin()) clipRight = std::max(clipLeft, *(last - 1) - scroll.shift);
        // A box wider than the window is cut where the window ends.
        if (clipRight - clipLeft < (to - from) / 2) {
          clipLeft = from - scroll.shift;
          clipRight = to - scroll.shift;
        }
      }
      painter.setClipRect(QRectF(left + clipLeft, row.rect.top() - area_.height(),
                                 clipRight - clipLeft, 3 * area_.height()));
      expressions_.paint(painter, row.first, {left - scroll.shift, baseline}, &normal_);
      painter.setClipping(false);
      const LcdFonts::Entry& font = fonts_.get(normal_);
      const auto drawMarker = [&](const QString& arrow, double markerLeft) {
        const QRectF marker(markerLeft, row.rect.top(), scroll.markerWidth, row.rect.height());
        painter.fillRect(marker, argb(layout::kPaper));
        painter.setFont(font.font);
        painter.setPen(argb(layout::kInk));
        painter.drawText(
            QPointF(markerLeft + (marker.width() - font.metrics.horizontalAdvance(arrow)) / 2,
                    baseline),
            arrow);
      };
      if (scroll.marker) drawMarker(QStringLiteral("◄"), left);
      if (scroll.rightMarker) drawMarker(QStringLiteral("►"), right - scroll.markerWidth);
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

}  // namespace numeryx

/*
 * Paints a measured row by recursion and, with the same walk, finds where its cursor ends.
 * paintLine asks lineArrangement for the item positions, paintItem picks the drawing by the item's
 * content type, and boxes hand their inner rows back to paintLine until plain runs reach paintRun.
 * A Pass travels through the walk with the painter, if there is one, and the furthest cursor edge
 * met so far. Rows and runs are placed by their baseline, fractions and roots by their top left
 * corner.
 */
#include "widgets/expression_painter.h"

#include <algorithm>
#include <type_traits>

#include "display/layout/layout_constants.h"
#include "engine/overloaded.h"
#include "widgets/expression_painter_detail.h"

namespace numeryx {
namespace {

using expression_painter_detail::centredBaseline;

std::uint32_t colorOf(const TextStyle& style) { return style.color.value_or(layout::kInk); }

}  // namespace

// State of one walk, passed by reference so that a cursor nested deep inside a box still reports
// to the method that started the walk.
struct ExpressionPainter::Pass {
  QPainter* painter = nullptr;  // none: only the cursor is looked for
  std::optional<double> cursorRight;

  // The first call stores its own value, since value_or(right) stands in for the empty optional.
  // Later calls can only move the edge to the right: 12 followed by 8 stays 12.
  void cursorAt(double right) { cursorRight = std::max(cursorRight.value_or(right), right); }
  void fill(const QRectF& rect, std::uint32_t color) {
    if (painter) painter->fillRect(rect, argb(color));
  }
};

void ExpressionPainter::paintRun(Pass& pass, const TextRun& run, QPointF origin) {
  // The calls below use the painter directly, so a walk that only looks for the cursor has to
  // leave here.
  if (!pass.painter || run.text.empty()) return;
  pass.painter->setFont(fonts_.get(run.style).font);
  pass.painter->setPen(argb(colorOf(run.style)));
  pass.painter->drawText(origin, lcdText(run.text));
}

// The strut applies to this row alone. Rows inside boxes are painted with nullptr, which matches
// lineExtent measuring them without one.
void ExpressionPainter::paintLine(Pass& pass, const Line& line, QPointF origin,
                                  const TextStyle* strut) {
  // The reference is held while nested rows are looked up in turn. lines_ is an unordered_map,
  // which keeps references to its elements valid as it grows; a container that moves its elements
  // would break the loop.
  const Arrangement& arrangement = lineArrangement(line, strut);
  for (std::size_t i = 0; i < line.size(); ++i) {
    paintItem(pass, line[i], origin + arrangement.positions[i]);
  }
}

void ExpressionPainter::paintFraction(Pass& pass, const FractionBox& box, QPointF topLeft) {
  const Extent n = lineExtent(box.numerator);
  const Extent d = lineExtent(box.denominator);
  // The bar overhangs the wider part on both sides and the narrower part is centred on it. With a
  // numerator 20 wide and a denominator 30 wide, the numerator starts 5 past the overhang.
  const double width = std::max(n.width, d.width) + 2 * layout::kFractionBarOverhang;
  const double x = topLeft.x();
  double y = topLeft.y();
  paintLine(pass, box.numerator, {x + (width - n.width) / 2, y + n.ascent}, nullptr);
  // y is the top edge of the next part throughout; adding a row's ascent turns it into the
  // baseline that paintLine expects.
  y += n.height() + layout::kFractionBarGap;
  pass.fill(QRectF(x, y, width, layout::kFractionBarThickness), box.barColor);
  y += layout::kFractionBarThickness + layout::kFractionBarGap;
  paintLine(pass, box.denominator, {x + (width - d.width) / 2, y + d.ascent}, nullptr);
}

// `height` is the space to fill, which can be more than the root needs. Bar and radicand are
// centred in it: a height of 40 around an innerHeight of 30 puts the bar 5 below topLeft.
void ExpressionPainter::paintRoot(Pass& pass, const RootBox& box, QPointF topLeft, double height) {
  const Extent radical = runExtent(box.radical);
  const Extent radicand = lineExtent(box.radicand);
  const double innerHeight =
      radicand.height() + layout::kRootBarThickness + layout::kRootRadicandTopInset;
  const double left = topLeft.x() + radical.width;
  const double top = topLeft.y() + (height - innerHeight) / 2;
  // The sign's top meets the bar, which runs on from the sign's tip over the radicand.
  const QRectF sign =
      fonts_.get(box.radical.style).metrics.tightBoundingRect(lcdText(box.radical.text));
  // The bounding rectangle is relative to the baseline, so its top is negative for ink above it.
  // With the bar at 10 and sign.top() at -14 the baseline is 24, and the ink starts level with the
  // bar. A sign without ink is centred by its font extent instead.
  const double signBaseline =
      sign.isEmpty() ? centredBaseline(topLeft.y(), height, radical) : top - sign.top();
  paintRun(pass, box.radical, {topLeft.x(), signBaseline});
  // The bar starts half a pixel inside the sign's ink so that no gap shows at the joint, and never
  // later than the radicand's own area.
  const double barLeft = sign.isEmpty() ? left : std::min(left, topLeft.x() + sign.right() - 0.5);
  const double barRight = left + radicand.width + 2 * layout::kRootRadicandSideInset;
  pass.fill(QRectF(barLeft, top, barRight - barLeft, layout::kRootBarThickness), box.barColor);
  const double baseline =
      top + layout::kRootBarThickness + layout::kRootRadicandTopInset + radicand.ascent;
  paintLine(pass, box.radicand, {left + layout::kRootRadicandSideInset, baseline}, nullptr);
}

// `origin` is the left end of the item's baseline. Within a case the order of calls matters: fills
// come first, or they would cover the glyphs.
void ExpressionPainter::paintItem(Pass& pass, const Item& item, QPointF origin) {
  const Extent e = itemExtent(item);
  const double x = origin.x();
  const double top = origin.y() - e.ascent;
  const QRectF box(x, top, e.width, e.height());
  // Paints each part at the position with the same index. The comma fold runs from left to right,
  // so the parts must be passed in the order of the arrangement's pieces, and there must be a
  // position for each of them.
  const auto paintArranged = [&](const Arrangement& arrangement, auto&&... parts) {
    std::size_t i = 0;
    (
        [&](const auto& part) {
          const QPointF at = origin + arrangement.positions[i++];
          if constexpr (std::is_same_v<std::decay_t<decltype(part)>, Line>) {
            paintLine(pass, part, at, nullptr);
          } else {
            paintRun(pass, part, at);
          }
        }(parts),
        ...);
  };
  std::visit(
      Overloaded{
          [&](const TextRun& run) { paintRun(pass, run, origin); },
          [&](const RaisedText& raised) { paintRun(pass, raised.run, origin); },
          [&](const CursorOnText& cursor) {
            if (cursor.fill) pass.fill(box, *cursor.fill);
            paintRun(pass, cursor.run, {x + cursor.inset, origin.y()});
            // The edge is reported whether or not the cursor has a fill, so the position found
            // does not depend on the fill being present.
            pass.cursorAt(box.right());
          },
          [&](const BlockCursor& cursor) {
            if (cursor.fill) pass.fill(box, *cursor.fill);
            pass.cursorAt(box.right());
          },
          [&](const ArrowCursor& cursor) {
            if (cursor.fill) pass.fill(box, *cursor.fill);
            if (cursor.glyph) {
              const Extent glyph = runExtent(*cursor.glyph);
              paintRun(pass, *cursor.glyph,
                       {x + (e.width - glyph.width) / 2, centredBaseline(top, e.height(), glyph)});
            }
            pass.cursorAt(box.right());
          },
          [&](const SlotSquare& square) {
            const QRectF outline(x + square.marginLeft, top, square.side, square.side);
            // A square counts as holding the cursor only when it is filled. The edge is that of
            // the square itself, not of the item's box, which may include margins.
            if (square.fill) {
              pass.fill(outline, *square.fill);
              pass.cursorAt(outline.right());
            }
            if (pass.painter) {
              // A pen stroke is centred on its path, so the path moves in by half the border: a
              // border of 2 is drawn 1 inside the edge and ends flush with the fill.
              const double half = layout::kSlotSquareBorder / 2;
              pass.painter->setPen(QPen(argb(square.border), layout::kSlotSquareBorder));
              pass.painter->setBrush(Qt::NoBrush);
              pass.painter->drawRect(outline.adjusted(half, half, -half, -half));
            }
          },
          [&](const ExponentBox& exponent) { paintLine(pass, exponent.content, origin, nullptr); },
          [&](const FractionBox& fraction) { paintFraction(pass, fraction, box.topLeft()); },
          [&](const MixedFractionBox& mixed) {
            const Extent whole = lineExtent(mixed.whole);
            const Extent fraction = fractionExtent(mixed.fraction);
            // Whole part and fraction are centred separately over the item's height, so neither
            // has to share a baseline with the other.
            paintLine(pass, mixed.whole, {x, centredBaseline(top, e.height(), whole)}, nullptr);
            paintFraction(pass, mixed.fraction,
                          {x + whole.width + layout::kMixedFractionGap,
                           top + (e.height() - fraction.height()) / 2});
          },
          [&](const InlineMixedFractionBox& mixed) {
            paintArranged(arrange({{lineExtent(mixed.whole)},
                                   {runExtent(mixed.hook), Placement::baseline, 0, true},
                                   {lineExtent(mixed.numerator)},
                                   {runExtent(mixed.slash), Placement::baseline, 0, true},
                                   {lineExtent(mixed.denominator)}}),
                          mixed.whole, mixed.hook, mixed.numerator, mixed.slash, mixed.denominator);
          },
          [&](const RootBox& root) { paintRoot(pass, root, box.topLeft(), e.height()); },
          [&](const NthRootBox& root) {
            const Extent index = lineExtent(root.index);
            const Extent rest = rootExtent(root.root);
            // The raise is subtracted because y grows downwards. It shifts only the index; the
            // root beside it stays centred.
            paintLine(pass, root.index,
                      {x, centredBaseline(top, e.height(), index) - root.indexRaise}, nullptr);
            paintRoot(pass, root.root, {x + index.width, top + (e.height() - rest.height()) / 2},
                      rest.height());
          },
          [&](const AbsBox& abs) {
            paintArranged(arrange({{runExtent(abs.leftBar), Placement::baseline, 0, true},
                                   {lineExtent(abs.content)},
                                   {runExtent(abs.rightBar), Placement::baseline, 0, true}}),
                          abs.leftBar, abs.content, abs.rightBar);
          },
          [&](const LogBaseBox& log) {
            // The parts follow the order in which logBaseArrangement lays out its pieces; change
            // both together.
            paintArranged(logBaseArrangement(log), log.log, log.base, log.open, log.argument,
                          log.close);
          },
          [&](const SigmaPiBox& sigma) {
            const Extent symbol = runExtent(sigma.symbol);
            const double left = x + sigma.sideMargin;
            const double symbolTop = top + (e.height() - symbol.height()) / 2;
            paintRun(pass, sigma.symbol, {left, symbolTop + symbol.ascent});
            // The limits' bands reach past the symbol on both sides and are not clipped.
            const double bandLeft = left - sigma.bandOverhang;
            // With a symbol 20 wide and an overhang of 5, the band is 30 wide. A limit 40 wide is
            // still centred on it and sticks out 5 on each side.
            const double bandWidth = symbol.width + 2 * sigma.bandOverhang;
            const Extent upper = lineExtent(sigma.upper);
            const Extent lower = lineExtent(sigma.lower);
            // The ascent cancels out, leaving the upper row's top edge bandGap above the symbol's
            // top. The gap therefore has to hold the row's height as well as any space below it.
            paintLine(pass, sigma.upper,
                      {bandLeft + (bandWidth - upper.width) / 2,
                       symbolTop - sigma.bandGap + upper.ascent},
                      nullptr);
            // Mirrors the upper limit: the row's bottom edge lies bandGap below the symbol's
            // bottom.
            paintLine(pass, sigma.lower,
                      {bandLeft + (bandWidth - lower.width) / 2,
                       symbolTop + symbol.height() + sigma.bandGap - lower.descent},
                      nullptr);
            // The group's positions are relative to its own baseline, so the body and its brackets
            // move as one when the group is centred on the item's height.
            const Arrangement group = sigmaPiGroup(sigma);
            const QPointF groupOrigin(left + symbol.width + layout::kSigmaPiBodyGap,
                                      centredBaseline(top, e.height(), group.extent));
            paintRun(pass, sigma.open, groupOrigin + group.positions[0]);
            paintLine(pass, sigma.body, groupOrigin + group.positions[1], nullptr);
            paintRun(pass, sigma.close, groupOrigin + group.positions[2]);
          },
      },
      item.content);
}

void ExpressionPainter::paint(QPainter& painter, const Line& line, QPointF origin,
                              const TextStyle* strut, std::optional<double> maxWidth) {
  // The cursor edge gathered here is dropped; cursorRight() walks the uncut row to find it.
  Pass pass{&painter, std::nullopt};
  const Arrangement& arrangement = lineArrangement(line, strut);
  if (!maxWidth || arrangement.extent.width <= *maxWidth) {
    paintLine(pass, line, origin, strut);
    return;
  }
  // Cut: whole items while they fit, then as much of a text run as fits, then "…".
  TextStyle ellipsisStyle = strut ? *strut : TextStyle{};
  for (const Item& item : line) {
    if (const auto* run = std::get_if<TextRun>(&item.content)) {
      ellipsisStyle = run->style;
      break;
    }
  }
  const QString ellipsis = QStringLiteral("…");
  // Room for the ellipsis is set aside first: with 100 available and an ellipsis 10 wide, items
  // must end by 90.
  const double limit = *maxWidth - fonts_.get(ellipsisStyle).metrics.horizontalAdvance(ellipsis);
  double end = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const QPointF at = origin + arrangement.positions[i];
    const double width = itemExtent(line[i]).width;
    end = arrangement.positions[i].x();
    if (end + width <= limit) {
      paintItem(pass, line[i], at);
      end += width;
      continue;
    }
    if (const auto* run = std::get_if<TextRun>(&line[i].content)) {
      const QFontMetricsF& metrics = fonts_.get(run->style).metrics;
      const QString text = lcdText(run->text);
      // Whole prefixes are measured from the longest down, so kerning between characters is
      // counted, which a sum of single widths would miss.
      qsizetype length = text.size();
      while (length > 0 && end + metrics.horizontalAdvance(text.left(length)) > limit) --length;
      // A cut between the two halves of a surrogate pair would leave half a character, so the lone
      // first half goes too.
      if (length > 0 && text[length - 1].isHighSurrogate()) --length;
      // The length was counted in the converted text but cuts the run's own text, so lcdText must
      // keep the number of UTF-16 units unchanged.
      const TextRun cut{run->text.substr(0, static_cast<std::size_t>(length)), run->style};
      paintRun(pass, cut, at);
      end += metrics.horizontalAdvance(text.left(length));
    }
    // A box that does not fit is left out whole, and the ellipsis takes its place at its left
    // edge.
    break;
  }
  paintRun(pass, TextRun{u"…", ellipsisStyle}, {origin.x() + end, origin.y()});
}

// Starts at (0, 0) with no painter, so nothing is drawn and the edge comes out relative to the
// row's start. If several cursors report, the rightmost wins.
std::optional<double> ExpressionPainter::cursorRight(const Line& line, const TextStyle* strut) {
  Pass pass;
  paintLine(pass, line, {0, 0}, strut);
  return pass.cursorRight;
}

std::vector<double> ExpressionPainter::cutPositions(const Line& line, const TextStyle* strut) {
  const Arrangement& arrangement = lineArrangement(line, strut);
  std::vector<double> cuts;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const double left = arrangement.positions[i].x();
    cuts.push_back(left);
    if (const auto* run = std::get_if<TextRun>(&line[i].content)) {
      const QFontMetricsF& metrics = fonts_.get(run->style).metrics;
      const QString text = lcdText(run->text);
      // Starts at 1 because the run's left edge is already in the list, and stops before the full
      // length because the next item or the row's end supplies that edge. A row of "12" with
      // digits 8 wide gives 0, 8, 16.
      for (qsizetype k = 1; k < text.size(); ++k) {
        cuts.push_back(left + metrics.horizontalAdvance(text.left(k)));
      }
    }
  }
  cuts.push_back(arrangement.extent.width);
  return cuts;
}

}  // namespace numeryx

/*
 * Computes how much room expressions take and where the pieces of a row stand. Rows and items
 * measure each other in turn: lineArrangement turns items into pieces through itemExtent, which
 * measures the rows nested in a box, and arrange places the pieces against a common strut. Results
 * are kept in lines_ and items_ under the address of the line or item, so an expression must
 * neither move nor change while the same painter is in use. measure gives the layout size of a
 * row, and reach widens it by parts that are drawn outside that size.
 */
#include <algorithm>

#include "display/layout/layout_constants.h"
#include "engine/overloaded.h"
#include "widgets/expression_painter.h"
#include "widgets/expression_painter_detail.h"

// The measuring half of ExpressionPainter: extents and arrangements of rows and boxes.
namespace numeryx {

using expression_painter_detail::boxOf;

// With font ascent 8, descent 2, size 10 and line height 1.5, the total is 15 and splits into
// ascent 12 and descent 3. A style without a line height, or a font without height, keeps the
// font's own metrics, which also avoids a division by zero.
Extent ExpressionPainter::strutExtent(const TextStyle& style) {
  const QFontMetricsF& metrics = fonts_.get(style).metrics;
  const double natural = metrics.ascent() + metrics.descent();
  if (!style.lineHeight || natural <= 0) return {0, metrics.ascent(), metrics.descent()};
  // A line height shares its space between ascent and descent as the font's own metrics do.
  const double total = fonts_.sizeOf(style) * *style.lineHeight;
  const double ascent = metrics.ascent() * total / natural;
  return {0, ascent, total - ascent};
}

// The height comes from the style alone, so an empty run still holds its row open.
Extent ExpressionPainter::runExtent(const TextRun& run) {
  Extent extent = strutExtent(run.style);
  extent.width = fonts_.get(run.style).metrics.horizontalAdvance(lcdText(run.text));
  return extent;
}

// Works in two passes, because a box is placed against the strut and the strut is known only after
// all text pieces are seen. Boxes never enlarge the strut, so one tall box does not shift its
// neighbours. Positions hold each piece's left edge and baseline, with y growing downward from the
// row's baseline at 0.
ExpressionPainter::Arrangement ExpressionPainter::arrange(const std::vector<Piece>& pieces,
                                                          const Extent* strut) {
  double strutAscent = strut ? strut->ascent : 0;
  double strutDescent = strut ? strut->descent : 0;
  for (const Piece& piece : pieces) {
    if (!piece.text) continue;
    strutAscent = std::max(strutAscent, piece.extent.ascent);
    strutDescent = std::max(strutDescent, piece.extent.descent);
  }
  Arrangement out;
  out.extent = {0, strutAscent, strutDescent};
  double x = 0;
  for (const Piece& piece : pieces) {
    const Extent& e = piece.extent;
    double top = -e.ascent;  // on the baseline
    if (!piece.text) {
      switch (piece.placement) {
        case Placement::middle:
          // Centres the box on the strut. With strut ascent 8 and descent 2 the centre lies at -3,
          // so a box 14 high has its top at -10 and its bottom at 4, and the row grows to ascent
          // 10 and descent 4.
          top = -(strutAscent - strutDescent) / 2 - e.height() / 2;
          break;
        case Placement::top:
          top = -strutAscent;
          break;
        case Placement::bottom:
          // The box's bottom edge meets the strut's: with descent 2 and height 6 the top is at -4.
          top = strutDescent - e.height();
          break;
        case Placement::baseline:
          break;
      }
    }
    // A raise moves the piece only where it is drawn, as a translation does: the row keeps the
    // height of its unraised pieces, so that nested exponents climb above one another.
    out.positions.emplace_back(x, top + e.ascent - (piece.text ? 0 : piece.raise));
    out.extent.ascent = std::max(out.extent.ascent, -top);
    out.extent.descent = std::max(out.extent.descent, top + e.height());
    x += e.width;
  }
  out.extent.width = x;
  return out;
}

ExpressionPainter::Piece ExpressionPainter::piece(const Item& item) {
  const bool text = std::holds_alternative<TextRun>(item.content);
  return Piece{itemExtent(item), item.placement, item.raise, text};
}

// The strut is not part of the key, so the first call for a line decides its arrangement and later
// calls must pass the same strut. The entry is added only after the items are measured, as nested
// rows may add entries of their own meanwhile.
const ExpressionPainter::Arrangement& ExpressionPainter::lineArrangement(const Line& line,
                                                                         const TextStyle* strut) {
  const auto found = lines_.find(&line);
  if (found != lines_.end()) return found->second;
  std::vector<Piece> pieces;
  pieces.reserve(line.size());
  for (const Item& item : line) pieces.push_back(piece(item));
  const Extent strutSize = strut ? strutExtent(*strut) : Extent{};
  return lines_.emplace(&line, arrange(pieces, strut ? &strutSize : nullptr)).first->second;
}

// The wider of the two rows sets the width, and the bar sticks out beyond it at both ends. The
// height stacks both rows with a gap on either side of the bar.
Extent ExpressionPainter::fractionExtent(const FractionBox& box) {
  const Extent n = lineExtent(box.numerator);
  const Extent d = lineExtent(box.denominator);
  return boxOf(
      std::max(n.width, d.width) + 2 * layout::kFractionBarOverhang,
      n.height() + d.height() + 2 * layout::kFractionBarGap + layout::kFractionBarThickness);
}

Extent ExpressionPainter::rootExtent(const RootBox& box) {
  const Extent radical = runExtent(box.radical);
  const Extent radicand = lineExtent(box.radicand);
  // The radicand needs room for the bar and the inset above it; a radical sign taller than that
  // sets the height instead.
  const double inner =
      radicand.height() + layout::kRootBarThickness + layout::kRootRadicandTopInset;
  return boxOf(radical.width + radicand.width + 2 * layout::kRootRadicandSideInset,
               std::max(radical.height(), inner));
}

// The brackets count as text and form the strut by themselves, so the body is placed against them
// and not against the surrounding row.
ExpressionPainter::Arrangement ExpressionPainter::sigmaPiGroup(const SigmaPiBox& box) {
  return arrange({{runExtent(box.open), Placement::baseline, 0, true},
                  {lineExtent(box.body)},
                  {runExtent(box.close), Placement::baseline, 0, true}},
                 nullptr);
}

ExpressionPainter::Arrangement ExpressionPainter::logBaseArrangement(const LogBaseBox& box) {
  return arrange({
      {runExtent(box.log), Placement::baseline, 0, true},
      {lineExtent(box.base), Placement::bottom, -layout::kLogBaseDrop, false},
      {runExtent(box.open), Placement::baseline, 0, true},
      {lineExtent(box.argument), Placement::middle, 0, false},
      {runExtent(box.close), Placement::baseline, 0, true},
  });
}

// Gives the layout size of an item before any raise of its own, which arrange applies afterwards.
Extent ExpressionPainter::itemExtent(const Item& item) {
  const auto found = items_.find(&item);
  if (found != items_.end()) return found->second;
  const Extent extent = std::visit(
      Overloaded{
          [&](const TextRun& run) { return runExtent(run); },
          [&](const RaisedText& raised) {
            Extent e = runExtent(raised.run);
            // The inset is added above the run only, so the descent stays that of the plain text.
            e.ascent += layout::kRaisedTextTopInset;
            return e;
          },
          [&](const CursorOnText& cursor) {
            Extent e = runExtent(cursor.run);
            // The inset applies on both sides of the text, hence twice.
            e.width += 2 * cursor.inset;
            return e;
          },
          [&](const BlockCursor& cursor) { return boxOf(cursor.width, cursor.height); },
          [&](const ArrowCursor& cursor) { return boxOf(cursor.width, cursor.height); },
          [&](const SlotSquare& square) {
            return boxOf(square.marginLeft + square.side + square.marginRight, square.side);
          },
          [&](const ExponentBox& box) { return lineExtent(box.content); },
          [&](const FractionBox& box) { return fractionExtent(box); },
          [&](const MixedFractionBox& box) {
            const Extent whole = lineExtent(box.whole);
            const Extent fraction = fractionExtent(box.fraction);
            return boxOf(whole.width + layout::kMixedFractionGap + fraction.width,
                         std::max(whole.height(), fraction.height()));
          },
          [&](const InlineMixedFractionBox& box) {
            return arrange({{lineExtent(box.whole)},
                            {runExtent(box.hook), Placement::baseline, 0, true},
                            {lineExtent(box.numerator)},
                            {runExtent(box.slash), Placement::baseline, 0, true},
                            {lineExtent(box.denominator)}})
                .extent;
          },
          [&](const RootBox& box) { return rootExtent(box); },
          [&](const NthRootBox& box) {
            const Extent index = lineExtent(box.index);
            const Extent root = rootExtent(box.root);
            // The index stands beside the root and adds to the width. Its raise is left out here
            // and counted by itemReach.
            return boxOf(index.width + root.width, std::max(index.height(), root.height()));
          },
          [&](const AbsBox& box) {
            return arrange({{runExtent(box.leftBar), Placement::baseline, 0, true},
                            {lineExtent(box.content)},
                            {runExtent(box.rightBar), Placement::baseline, 0, true}})
                .extent;
          },
          [&](const LogBaseBox& box) { return logBaseArrangement(box).extent; },
          [&](const SigmaPiBox& box) {
            const Extent symbol = runExtent(box.symbol);
            const Extent group = sigmaPiGroup(box).extent;
            // Width covers both margins, the symbol, the gap and the bracketed body. The bands
            // above and below the symbol are left out here.
            return boxOf(2 * box.sideMargin + symbol.width + layout::kSigmaPiBodyGap + group.width,
                         std::max(symbol.height(), group.height()));
          },
      },
      item.content);
  items_.emplace(&item, extent);
  return extent;
}

Extent ExpressionPainter::measure(const Line& line, const TextStyle* strut) {
  return lineArrangement(line, strut).extent;
}

// Starts from the layout extent and never shrinks it, adding what raised or nested items draw
// beyond it. The arrangement is held by reference while itemReach may add to lines_, so that map
// has to keep its elements in place.
Extent ExpressionPainter::reach(const Line& line, const TextStyle* strut) {
  const Arrangement& arrangement = lineArrangement(line, strut);
  Extent out = arrangement.extent;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Extent item = itemReach(line[i]);
    const double baseline = arrangement.positions[i].y();
    // An item with ascent 8 whose baseline sits at -5 reaches 13 above the row's baseline.
    out.ascent = std::max(out.ascent, item.ascent - baseline);
    out.descent = std::max(out.descent, baseline + item.descent);
  }
  return out;
}

Extent ExpressionPainter::itemReach(const Item& item) {
  Extent e = itemExtent(item);
  if (const auto* exponent = std::get_if<ExponentBox>(&item.content)) {
    // An exponent may hold further raised items, so its content is followed recursively instead of
    // taking its layout extent.
    return reach(exponent->content);
  }
  if (const auto* root = std::get_if<NthRootBox>(&item.content)) {
    const Extent index = lineExtent(root->index);
    // Measured from the top of the box, so a negative value sticks out. A box 20 high with an
    // index 10 high and raise 8 gives 5 - 8 = -3, and the ascent grows by 3.
    const double indexTop = (e.height() - index.height()) / 2 - root->indexRaise;
    e.ascent = std::max(e.ascent, e.ascent - indexTop);
  } else if (const auto* sigma = std::get_if<SigmaPiBox>(&item.content)) {
    const Extent symbol = runExtent(sigma->symbol);
    const double symbolTop = (e.height() - symbol.height()) / 2;
    // Also counted from the top of the box: with height 30, symbol height 20 and gap 8 the symbol
    // starts at 5 and the upper edge lies at -3, which adds 3 to the ascent.
    const double upperTop = symbolTop - sigma->bandGap;
    const double lowerBottom = symbolTop + symbol.height() + sigma->bandGap;
    e.ascent = std::max(e.ascent, e.ascent - upperTop);
    e.descent = std::max(e.descent, lowerBottom - e.ascent);
  }
  return e;
}

}  // namespace numeryx

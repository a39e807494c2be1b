#pragma once

#include <QPainter>
#include <QPointF>
#include <optional>
#include <unordered_map>
#include <vector>

#include "display/layout/layout_tree.h"
#include "widgets/lcd_fonts.h"

namespace numeryx {

// Width and height of laid-out content around its baseline, in logical pixels.
struct Extent {
  double width = 0;
  double ascent = 0;   // above the baseline
  double descent = 0;  // below it
  double height() const { return ascent + descent; }
};

// Measures rows of the layout tree with the fonts' real metrics and paints them. A row's text
// runs sit on its baseline; its boxes are centred on the text, hung from its top, stood on its
// bottom or put on its baseline, then raised where they are drawn (a raise does not change the
// row's extent). Measurements are remembered for the life of the
// painter, by the lines' and items' addresses, so a painter serves one frame: the trees it
// measured must stay in place and unchanged while it is used.
class ExpressionPainter {
 public:
  explicit ExpressionPainter(LcdFonts& fonts) : fonts_(fonts) {}

  // A top-level row takes `strut`, the style of its text, as its least height, so that rows
  // holding only boxes line up with rows of text. A row is always measured with the same strut.
  Extent measure(const Line& line, const TextStyle* strut = nullptr);

  // Paints the row with its baseline starting at `origin`. Past `maxWidth` the row is cut and
  // ends in "…".
  void paint(QPainter& painter, const Line& line, QPointF origin, const TextStyle* strut = nullptr,
             std::optional<double> maxWidth = std::nullopt);

  // How far the row's drawing reaches above and below its baseline: its extent, plus what raised
  // exponents and indices and the limits of sums and products add beyond it.
  Extent reach(const Line& line, const TextStyle* strut = nullptr);

  // The right edge of the cursor in the row, from the row's start; none when the row shows no
  // cursor.
  std::optional<double> cursorRight(const Line& line, const TextStyle* strut = nullptr);

  // Where the row may be cut without cutting a character or a box: the left edge of every item,
  // of every character of a text run, and the row's end, from the row's start.
  std::vector<double> cutPositions(const Line& line, const TextStyle* strut = nullptr);

 private:
  struct Piece {
    Extent extent;
    Placement placement = Placement::baseline;
    double raise = 0;
    bool text = false;
  };
  struct Arrangement {
    Extent extent;
    std::vector<QPointF> positions;  // per piece: left edge and baseline
  };
  struct Pass;

  static Arrangement arrange(const std::vector<Piece>& pieces, const Extent* strut = nullptr);
  const Arrangement& lineArrangement(const Line& line, const TextStyle* strut);
  Extent itemExtent(const Item& item);
  Extent runExtent(const TextRun& run);
  Extent lineExtent(const Line& line) { return lineArrangement(line, nullptr).extent; }
  Extent strutExtent(const TextStyle& style);
  Piece piece(const Item& item);
  Arrangement logBaseArrangement(const LogBaseBox& box);
  Arrangement sigmaPiGroup(const SigmaPiBox& box);  // "(" body ")"
  Extent fractionExtent(const FractionBox& box);
  Extent itemReach(const Item& item);
  Extent rootExtent(const RootBox& box);

  void paintLine(Pass& pass, const Line& line, QPointF origin, const TextStyle* strut);
  void paintItem(Pass& pass, const Item& item, QPointF origin);
  void paintRun(Pass& pass, const TextRun& run, QPointF origin);
  void paintFraction(Pass& pass, const FractionBox& box, QPointF topLeft);
  void paintRoot(Pass& pass, const RootBox& box, QPointF topLeft, double height);

  LcdFonts& fonts_;
  std::unordered_map<const Line*, Arrangement> lines_;
  std::unordered_map<const Item*, Extent> items_;
};

}  // namespace numeryx

#pragma once

#include <QPainter>
#include <QRectF>
#include <vector>

#include "display/layout/layout_tree.h"
#include "display/screens/main_view.h"
#include "display/screens/main_view_metrics.h"
#include "widgets/expression_painter.h"
#include "widgets/lcd_fonts.h"

namespace numeryx {

// The main view laid out for one screen area: its rows with their expression layouts, measured
// and placed, ready to paint. Built anew for every frame.
class MainViewScene {
 public:
  // `area` is the screen below the status bar; `cursorVisible` the blink phase.
  MainViewScene(MainView view, QRectF area, bool cursorVisible, LcdFonts& fonts);
  MainViewScene(const MainViewScene&) = delete;
  MainViewScene& operator=(const MainViewScene&) = delete;

  void paint(QPainter& painter);

  struct Row {
    DisplayLine line;
    bool selected = false;
    QRectF rect;
    Line first;               // the input, or the result of a result row
    Line second;              // the result of a combined or opResult row
    Line label;               // "n=" and the run number of an opResult row
    HorizontalScroll scroll;  // of the current row
    Extent firstExtent, secondExtent, labelExtent;
    Extent reach;  // of the row's drawing around its baseline
  };
  const std::vector<Row>& rows() const { return rows_; }
  const MainViewTextSizes& sizes() const { return sizes_; }

 private:
  void layoutRow(Row& row);
  void paintRow(QPainter& painter, Row& row);

  QRectF area_;
  bool cursorVisible_;
  DisplayMode displayMode_;
  MainViewTextSizes sizes_;
  TextStyle normal_;
  TextStyle small_;
  LcdFonts& fonts_;
  ExpressionPainter expressions_;
  std::vector<Row> rows_;
};

}  // namespace numeryx

#include "display/screens/main_view_metrics.h"

#include <algorithm>
#include <cmath>

namespace numeryx {
namespace {

constexpr double kMinTextSize = 10;
constexpr double kMaxTextSize = 38;
constexpr double kMainViewCellsAcross = 9;
constexpr double kSmallTextRatio = 0.55;
constexpr double kCellWidthRatio = 0.6;     // of the monospace font's size
constexpr double kMarkerWidthRatio = 0.85;  // the "◄" marker
constexpr double kRowEndMargin = 4;         // kept free at the right end of a row
// The longest line of the reset screens and the operation editor is sixteen cells; one cell
// more leaves room for the cells' padding and the font's advance beyond 0.6 of its size.
constexpr double kLargeCellsAcross = 17 * kCellWidthRatio;

}  // namespace

double screenTextSize(double width, double height, double cellsAcross) {
  const double byHeight = std::clamp(height / 4 * 0.9, kMinTextSize, kMaxTextSize);
  return std::clamp((width - 4) / cellsAcross, kMinTextSize, byHeight);
}

double largeTextSize(double width, double height) {
  return screenTextSize(width, height, kLargeCellsAcross);
}

MainViewTextSizes mainViewTextSizes(double width, double height) {
  const double normal = screenTextSize(width, height, kMainViewCellsAcross);
  return {normal, normal * kSmallTextRatio};
}

int cellsPerRow(double rowWidth, double normalSize) {
  return std::max(
      1, static_cast<int>(std::floor((rowWidth - kRowEndMargin) / (kCellWidthRatio * normalSize))));
}

HorizontalScroll currentRowScroll(double cursorRight, double rowWidth, double normalSize,
                                  double textWidth) {
  const double available = rowWidth - kRowEndMargin;
  const double markerWidth = kMarkerWidthRatio * normalSize;
  HorizontalScroll scroll{.markerWidth = markerWidth};
  if (cursorRight > available) {
    scroll.marker = true;
    scroll.shift = cursorRight - (available - markerWidth);
  }
  if (textWidth - scroll.shift > available) {
    scroll.rightMarker = true;
    if (const double limit = available - markerWidth; cursorRight - scroll.shift > limit) {
      scroll.marker = true;
      scroll.shift = cursorRight - limit;
    }
  }
  if (!scroll.marker && !scroll.rightMarker) return {};
  return scroll;
}

}  // namespace numeryx

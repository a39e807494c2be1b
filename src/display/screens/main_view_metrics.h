#pragma once

// Sizes and the horizontal scroll of the main view, from the screen area in logical pixels.
namespace numeryx {

struct MainViewTextSizes {
  double normal = 0;  // rows and the current line
  double small = 0;   // exponents and the "n=" label
};
// The text size that fits `cellsAcross` monospace cells across the width and four rows down the
// height, within 10..38 pixels.
double screenTextSize(double width, double height, double cellsAcross);

// The size of the reset screens and the operation editor: their longest line ("Enter
// operation.", sixteen cells) fits across without being cut.
double largeTextSize(double width, double height);

// The normal size fits nine cells across (screenTextSize); the small size is 0.55 of it.
MainViewTextSizes mainViewTextSizes(double width, double height);

// How many monospace cells of the normal size fit across a row.
int cellsPerRow(double rowWidth, double normalSize);

// The current row keeps its cursor in view: when the cursor's right edge lies beyond the row, the
// text is moved left until the cursor ends a marker's width before the row's end, and a "◄"
// marker of `markerWidth` covers the left edge where text is hidden.
struct HorizontalScroll {
  bool marker = false;       // "◄": text is hidden on the left
  bool rightMarker = false;  // "►": text is hidden on the right
  double markerWidth = 0;
  double shift = 0;  // how far the text is moved left
};
// `cursorRight` is the right edge of the cursor measured from the text's start, `textWidth` the
// width of the whole text. The cursor stays clear of both markers.
HorizontalScroll currentRowScroll(double cursorRight, double rowWidth, double normalSize,
                                  double textWidth = 0);

}  // namespace numeryx

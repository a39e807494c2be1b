#pragma once

#include <string>
#include <variant>
#include <vector>

#include "state/controller/controller_types.h"

// The screens made of rows: every menu, form, editor, table and result screen. They are plain
// data; the widget chooses a font for each text role and places the cells, so that a builder
// decides what is shown and a test can read it without painting.
namespace numeryx {

// What a text is drawn in; the painter keeps one font per role.
enum class TextRole {
  normal,  // menu items, form and result lines
  strong,  // option grids and words set in heavier type ("CALC", "Expr=")
  small,   // narrow cells (conversion items, table columns) and the marks beside item numbers
  title,   // headings drawn as a row
  large,   // the reset screens and the operation editor, sized to the screen like the main view
};

enum class CellAlign { left, right, centre };

// A piece of a row. Left-aligned cells follow each other from the left edge, right-aligned ones
// are packed against the right edge, centred ones sit in the middle; neighbours keep a small gap.
// A text too wide for the room left to it ends in "…".
struct Cell {
  std::u16string text;
  // An expression is input-line syntax drawn through the math layout, with its cursor at
  // `cursor` (negative: none); otherwise the text is drawn as it is.
  bool expression = false;
  int cursor = -1;
  bool inverse = false;
  // The mode grid's cursor: a solid block hiding the text while the blink phase is on; while it
  // is off the cell looks as it would without it.
  bool blinkingCursor = false;
  // A blinking selection: inverse only while the blink phase is on.
  bool blinks = false;
  CellAlign align = CellAlign::left;
  TextRole role = TextRole::normal;
  // Drawn right after the cell before it, without the gap between cells: the pieces of one
  // word split around a cursor mark read as that word.
  bool joinsPrevious = false;
};

struct Row {
  std::vector<Cell> cells;  // none: an empty row
  bool inverse = false;     // across the full width
  bool columns = false;     // the cells share the width equally, each in its own column
  // With columns: the first cell is a narrow column as wide as two digits (row numbers), the
  // others share the rest.
  bool leadColumn = false;
  // With columns: a thin vertical line between neighbouring columns, the lead column's border
  // left out (the data editor's lists).
  bool columnRules = false;
  bool blinks = false;  // inverse only while the blink phase is on
  // A row of options that may be wider than the screen: it shows whole cells only, shifted
  // left so that the cursor's cell (else the inverse one) stays in view.
  bool scrolls = false;
  bool ruleBelow = false;  // a thin line under the row (the table's column titles)
};

// A heading across the full width, drawn inverse.
struct Title {
  std::u16string text;
};

// The titles of a menu's pages side by side; the shown page's is inverse.
struct PageTabs {
  std::vector<std::u16string> titles;
  int active = 0;
};

using Header = std::variant<std::monostate, Title, PageTabs>;

// "↑" at the top right when there is more above, "↓" at the bottom right when there is more
// below.
struct ScrollMarks {
  bool up = false;
  bool down = false;
};

// The header on top, then the rows sharing the rest of the height equally.
struct RowScreen {
  Header header;
  std::vector<Row> rows;
  ScrollMarks marks;
  DisplayMode displayMode = DisplayMode::folio;  // for the expression cells
};

}  // namespace numeryx

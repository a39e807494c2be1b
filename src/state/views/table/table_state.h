#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/editor/editor_memory.h"
#include "state/editor/field_edit.h"

namespace numeryx {

// The variable key's cycle in an expression editor: the letter it last wrote and the cursor
// right behind it, so that the next press can replace that letter.
// One function cell of the table: its text ("" for an undefined function, "-" for one that
// fails) and, after a failure, the engine's message.
struct TableCell {
  std::u16string text;
  std::optional<std::u16string> failure;
};

// A row of the table as its cells were evaluated.
struct TableRowCells {
  double x = 0;
  TableCell f;
  TableCell g;
};

// The function editor, the set-up and the table. start, step and Auto/Ask-x are lasting and
// live with the functions in CalculatorState.
struct TableState {
  std::u16string editFn = u"f";  // "f" or "g"
  std::u16string editText;
  int editCursor = 0;
  EditorMemory editMemory;
  int setupRow = 0;  // 0 Start, 1 Step, 2 Auto/Ask-x
  FieldEdit setupEdit;
  int viewTop = 0;
  // Kept while the program runs, also when the table closes; never stored.
  std::vector<double> askXList;
  FieldEdit askXEdit;
  // The evaluated rows in view. They are evaluated when the table opens or moves, not on every
  // paint, so that the blinking cursor does not evaluate the functions again and rand keeps its
  // value; a row that stays in view keeps its cells.
  std::vector<TableRowCells> shownRows;
};

}  // namespace numeryx

#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/angle_mode.h"
#include "engine/variable_map.h"
#include "state/controller/controller_types.h"
#include "state/controller/lasting_state.h"
#include "state/format/modes.h"
#include "state/views/convert/convert_state.h"
#include "state/views/data/data_editor_state.h"
#include "state/views/distr/distr_state.h"
#include "state/views/expr/expr_state.h"
#include "state/views/main/main_view_state.h"
#include "state/views/menu/menu_types.h"
#include "state/views/mode/mode_menu_state.h"
#include "state/views/op/op_edit_state.h"
#include "state/views/reset/reset_state.h"
#include "state/views/stat/stat_state.h"
#include "state/views/table/table_state.h"

namespace numeryx {

// Everything the calculator shows and keeps, with its value after construction: the lasting
// state and what lives only while the calculator runs. The controller owns one and changes it
// only while it handles a key; the display and the screens read it. Texts, cursors and lengths
// count UTF-16 code units.
struct CalculatorState : LastingState {
  CalcView view = CalcView::main;
  std::u16string input;
  int cursor = 0;         // 0..input.size()
  std::u16string result;  // the last result as shown; "Fehler" after a failed evaluation
  bool showMixed = false;
  std::optional<std::u16string> exactForm;

  bool shift = false;                          // 2nd is armed
  bool insertMode = false;                     // false overwrites single characters
  std::optional<std::u16string> errorMessage;  // set: the error screen shows

  MainViewState main;
  MenuState menu;
  ConvertState convert;
  ModeMenuState modeMenu;
  ResetState reset;
  OpEditState opEdit;
  DataEditorState dataEditor;
  StatState stat;
  TableState table;
  ExprState expr;
  DistrState distr;

  int opCount = 0;  // runs of the stored operation since the last evaluation
};

}  // namespace numeryx

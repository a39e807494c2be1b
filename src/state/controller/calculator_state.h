#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/angle_mode.h"
#include "engine/variable_map.h"
#include "state/controller/controller_types.h"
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

// Everything the calculator shows and keeps, with its value after construction. The
// controller owns one and changes it only while it handles a key; the display and the screens
// read it. Texts, cursors and lengths count UTF-16 code units.
struct CalculatorState {
  CalcView view = CalcView::main;
  std::u16string input;
  int cursor = 0;         // 0..input.size()
  std::u16string result;  // the last result as shown; "Fehler" after a failed evaluation
  bool showMixed = false;
  std::optional<std::u16string> exactForm;
  std::deque<HistoryEntry> history;  // newest first
  VariableMap vars{{u"x", 0}, {u"y", 0}, {u"z", 0}, {u"t", 0},  {u"a", 0},
                   {u"b", 0}, {u"c", 0}, {u"d", 0}, {u"ans", 0}};
  double ansImaginary = 0;  // a complex answer's imaginary part; its real part is ans in vars
  // The imaginary parts of the user variables that hold a complex value (never 0); the real
  // parts are in vars. Written through setVariable.
  VariableMap varsImaginary;

  ModeSettings modes;
  CalcTheme theme = CalcTheme::ql;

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

  std::u16string storedOp;  // the operation key's stored operation
  int opCount = 0;          // runs of the stored operation since the last evaluation

  std::array<std::vector<double>, 3> dataLists;
  std::optional<std::u16string> listFormula1;  // the formulas attached to L1, L2, L3
  std::optional<std::u16string> listFormula2;
  std::optional<std::u16string> listFormula3;
  std::u16string funcF;  // the bodies of f(x) and g(x) as typed
  std::u16string funcG;
  double tableStart = 1.0;
  double tableStep = 1.0;
  bool tableAuto = true;
};

}  // namespace numeryx

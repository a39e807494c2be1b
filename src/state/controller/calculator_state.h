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

  ModeSettings modes;
  CalcTheme theme = CalcTheme::ql;

  bool shift = false;                          // 2nd is armed
  bool insertMode = false;                     // false overwrites single characters
  std::optional<std::u16string> errorMessage;  // set: the error screen shows

  // Storing: stoPending awaits a target (a digit key, the random menu); stoActive is the mode
  // in which the line ends in "→" and the variable key picks the target.
  bool stoPending = false;
  bool stoActive = false;
  std::optional<std::u16string> stoTarget;
  std::u16string stoSavedInput;
  int stoSavedCursor = 0;

  int hiddenHistory = 0;  // how many of the oldest history entries the main view hides
  int recallIndex = 0;    // 1-based history entry selected with up/down; 0 is none

  // The cycling keys continue only while their text is set; any other key clears the text.
  std::optional<std::u16string> expCycleText;
  int expCycleCursor = -1;
  std::optional<std::u16string> piCycleText;
  int piCycleCursor = -1;
  std::optional<std::u16string> trigCycleText;
  int trigCycleCursor = -1;
  std::optional<std::u16string> factCycleText;
  int factCycleCursor = -1;
  std::optional<std::u16string> varCycleText;
  int varCycleCursor = -1;
  std::optional<std::u16string> lnLogCycleText;
  int lnLogCycleStart = -1;
  int lnLogCycleCaret = 0;

  bool exitedExp = false;  // the cursor has just stepped out of an exponent or template
  std::optional<std::u16string> lastRandInput;  // a rand line that enter on a blank line repeats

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

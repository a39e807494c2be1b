#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/variable_map.h"
#include "state/controller/controller_types.h"

namespace numeryx {

// Everything that survives a restart, as one value: the controller hands it out and takes it
// back whole, the store's codec writes and reads it, and a reset is a fresh one with the modes
// and the variables' names kept. A field added here is stored, reset and compared by itself.
struct LastingState {
  ModeSettings modes;
  CalcTheme theme = CalcTheme::ql;
  VariableMap vars{{u"x", 0}, {u"y", 0}, {u"z", 0}, {u"t", 0},  {u"a", 0},
                   {u"b", 0}, {u"c", 0}, {u"d", 0}, {u"ans", 0}};
  double ansImaginary = 0;  // a complex answer's imaginary part; its real part is ans in vars
  // The imaginary parts of the user variables that hold a complex value (never 0); the real
  // parts are in vars. Written through setVariable.
  VariableMap varsImaginary;
  std::deque<HistoryEntry> history;  // newest first
  std::array<std::vector<double>, 3> dataLists;
  std::optional<std::u16string> listFormula1;  // the formulas attached to L1, L2, L3
  std::optional<std::u16string> listFormula2;
  std::optional<std::u16string> listFormula3;
  std::u16string funcF;  // the bodies of f(x) and g(x) as typed
  std::u16string funcG;
  double tableStart = 1.0;
  double tableStep = 1.0;
  bool tableAuto = true;
  std::u16string storedOp;  // the operation key's stored operation

  friend bool operator==(const LastingState&, const LastingState&) = default;
};

}  // namespace numeryx

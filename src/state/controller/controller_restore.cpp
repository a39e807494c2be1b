#include <algorithm>
#include <utility>

#include "state/controller/calculator_controller.h"
#include "state/controller/key_table.h"
#include "state/persistence/calc_persistence.h"

namespace numeryx {

void CalculatorController::restoreModes(const ModeSettings& modes) {
  const int fixDigits = state_.modes.fixDigits;
  state_.modes = modes;
  if (modes.fixDigits < -1 || modes.fixDigits > 9) state_.modes.fixDigits = fixDigits;
  notifyListeners();
}

void CalculatorController::setInputLine(std::u16string text, int cursor) {
  state_.input = std::move(text);
  state_.cursor = std::clamp(cursor, 0, static_cast<int>(state_.input.size()));
  state_.main.recallIndex = 0;
  state_.main.exitedExp = false;
  notifyListeners();
}

void CalculatorController::restoreVars(const VariableMap& values) {
  for (const auto& [name, value] : values) {
    if (state_.vars.contains(name)) state_.vars.set(name, value);
  }
  notifyListeners();
}

void CalculatorController::restoreAnsImaginary(double imaginary) {
  state_.ansImaginary = imaginary;
  notifyListeners();
}

void CalculatorController::restoreVarsImaginary(const VariableMap& parts) {
  state_.varsImaginary = {};
  for (const auto& [name, imaginary] : parts) {
    if (imaginary != 0 && std::ranges::find(kUserVariables, name) != kUserVariables.end()) {
      state_.varsImaginary.set(name, imaginary);
    }
  }
  notifyListeners();
}

void CalculatorController::restoreHistory(std::deque<HistoryEntry> history) {
  state_.history = std::move(history);
  state_.main.recallIndex = 0;
  state_.main.hiddenHistory = 0;
  notifyListeners();
}

void CalculatorController::restoreFormulas(std::optional<std::u16string> formula1,
                                           std::optional<std::u16string> formula2,
                                           std::optional<std::u16string> formula3) {
  state_.listFormula1 = std::move(formula1);
  state_.listFormula2 = std::move(formula2);
  state_.listFormula3 = std::move(formula3);
  notifyListeners();
}

void CalculatorController::restoreTableFunctions(std::u16string funcF, std::u16string funcG,
                                                 bool tableAuto, double tableStart,
                                                 double tableStep) {
  state_.funcF = std::move(funcF);
  state_.funcG = std::move(funcG);
  state_.tableAuto = tableAuto;
  state_.tableStart = tableStart;
  state_.tableStep = tableStep;
  notifyListeners();
}

void CalculatorController::restoreDataList(std::size_t list, std::vector<double> values) {
  state_.dataLists.at(list) = std::move(values);
  notifyListeners();
}

void CalculatorController::restoreStoredOp(std::u16string storedOp) {
  state_.storedOp = std::move(storedOp);
  notifyListeners();
}

void CalculatorController::restoreTheme(CalcTheme theme) {
  state_.theme = theme;
  notifyListeners();
}

void CalculatorController::loadPersistedState(const CalcPersistence& persistence) {
  const bool wasLoading = std::exchange(loading_, true);
  try {
    persistence.load(*this);
  } catch (...) {
    loading_ = wasLoading;
    throw;
  }
  loading_ = wasLoading;
  callListeners();
}

}  // namespace numeryx

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/random_source.h"
#include "engine/user_functions.h"
#include "engine/variable_map.h"
#include "state/controller/calculator_state.h"
#include "state/controller/controller_types.h"
#include "state/controller/key_table.h"
#include "state/format/exact_forms.h"
#include "state/persistence/save_scheduler.h"
#include "state/views/main/line_evaluation.h"

namespace numeryx {

class CalcPersistence;

// The calculator: receives key identifiers, edits the input line, evaluates it and keeps the
// history and the variables. The state changes only inside press, pressRaw, clearShift and the
// restore operations, each of which ends with one notification; listeners run synchronously in
// the order they were added. Nothing a key does throws out of press or pressRaw: failures of a
// calculation become errorMessage. Single-threaded.
class CalculatorController {
 public:
  CalculatorController() = default;
  // A generator with a fixed seed, for repeatable rand values.
  explicit CalculatorController(std::uint64_t randomSeed) : random_(randomSeed) {}

  CalculatorController(const CalculatorController&) = delete;
  CalculatorController& operator=(const CalculatorController&) = delete;

  const CalculatorState& state() const { return state_; }
  const ModeSettings& modes() const { return state_.modes; }
  std::deque<HistoryEntry> history() const { return state_.history; }
  VariableMap variables() const { return state_.vars; }
  // "f" and "g" in engine syntax; a blank function is left out.
  UserFunctionMap userFunctions() const;

  // A key as the keypad sends it; an armed 2nd selects the key's second function.
  void press(std::u16string_view key);
  // A key that must not consume an armed 2nd (long presses, the cycling keys).
  void pressRaw(std::u16string_view key);
  void clearShift();

  int addListener(std::function<void()> listener);
  void removeListener(int id);
  // Calls the listeners, then (unless loading) restarts the delayed save.
  void notifyListeners();

  // Each notification restarts `scheduler` with a 400 ms call of `save`.
  void attachSaving(SaveScheduler& scheduler, std::function<void()> save);
  // Before the scheduler goes away.
  void detachSaving();
  // While loading, notifications schedule no save.
  void setLoading(bool loading) { loading_ = loading; }

  // Restore operations (the stored state, the command line's options); they notify.
  void restoreModes(const ModeSettings& modes);
  // The line as if typed, with the cursor limited to it.
  void setInputLine(std::u16string text, int cursor);
  // Sets each name that is already a variable; other names are ignored.
  void restoreVars(const VariableMap& values);
  // Replaces the whole history (newest first); no entry stays selected or hidden.
  void restoreHistory(std::deque<HistoryEntry> history);
  void restoreFormulas(std::optional<std::u16string> formula1,
                       std::optional<std::u16string> formula2,
                       std::optional<std::u16string> formula3);
  void restoreTableFunctions(std::u16string funcF, std::u16string funcG, bool tableAuto,
                             double tableStart, double tableStep);
  // `list` is 0, 1 or 2 for L1, L2, L3.
  void restoreDataList(std::size_t list, std::vector<double> values);
  void restoreStoredOp(std::u16string storedOp);
  void restoreTheme(CalcTheme theme);
  // Applies the stored state with saving suspended, so that loading writes nothing back, and
  // then calls the listeners. Loading is cleared also when the load throws.
  void loadPersistedState(const CalcPersistence& persistence);

 private:
  friend struct ControllerTestPeer;

  void callListeners();

  // Keys and dispatch.
  void handleKey(std::u16string_view key, bool raw);
  bool applyStoreShortcut(std::u16string_view rawKey, std::u16string_view key);
  void dispatch(std::u16string_view key);
  bool dispatchInStoMode(std::u16string_view key);
  void dispatchMainKey(const MainKeyEntry& entry);
  void forgetCycleStates(std::u16string_view key);
  void allClear();
  void enterOff();
  void cycleTheme();
  bool inputIsBlank() const;

  // Input line and templates.
  void beginEdit();
  void insert(std::u16string_view text);
  bool overwriteIsBlocked() const;
  void insertOrReplacePlaceholder(std::u16string_view text);
  void insertBinaryOp(std::u16string_view op);
  void insertAnsIfNeeded();
  void insertSquare();
  void insertFrac();
  void insertReciprocal();
  void insertMixedFrac();
  void insertSqrt();
  void insertNthRoot();
  void insertPower();
  void insertMathTemplate(char16_t symbol);
  void insertAbs();
  bool templateLimitReached() const;
  void replaceRange(int from, int count, std::u16string_view text);

  // Cycling keys.
  struct Cycle {
    std::optional<std::u16string>& text;
    int& cursor;
  };
  void cycleThrough(const std::vector<std::u16string>& entries, Cycle cycle,
                    const std::function<void()>& firstPress);
  void replaceBeforeCursor(std::u16string_view oldText, std::u16string_view newText);
  void cycleTrig(std::u16string_view name);
  void cyclePiEI();
  void cycleExpTen();
  void cycleFact();
  void cycleVariable();
  void cycleLnLog();

  // Cursor and deletion.
  void moveCursor(int delta);
  bool moveInsideAbs(int delta, int& p) const;
  bool moveInsideMfrac(int delta, int& p) const;
  bool moveInsideFrac(int delta, int& p) const;
  bool moveInsideMathTemplate(int delta, int& p);
  void plainStep(int delta, int& p);
  void backspace();
  bool backspaceInMathTemplate();
  std::optional<int> constTokenStartBeforeCursor() const;
  void handleMainUp();
  void handleMainDown();
  void recallPrev();
  void recallNext();

  // Evaluation and history.
  LineSettings lineSettings() const;
  void evaluateAndPush();
  void failEvaluation(std::u16string message);
  void clearEntry();

  // Exact forms.
  void toggleExactDecimal();
  void toggleFracDec();
  void toggleFracMixed();
  void applyToggle(const std::optional<ResultState>& next);
  double ans() const;

  // STO mode.
  void enterStoMode();
  void cycleStoTarget();
  void commitStoMode();
  void abortStoMode();
  void storeAns(std::u16string_view name);

  CalculatorState state_;
  RandomSource random_;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListenerId_ = 1;
  SaveScheduler* saveScheduler_ = nullptr;
  std::function<void()> save_;
  bool loading_ = false;
};

}  // namespace numeryx

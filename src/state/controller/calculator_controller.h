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
#include "engine/variable_map.h"
#include "state/controller/calculator_state.h"
#include "state/controller/controller_types.h"
#include "state/controller/key_context.h"
#include "state/persistence/save_scheduler.h"

namespace numeryx {

class CalcPersistence;

// The calculator's one entry point: receives key identifiers and hands each to the handler of
// the current view. The state changes only inside press, pressRaw, clearShift and the restore
// operations, each of which ends with one notification; listeners run synchronously in the
// order they were added. Nothing a key does throws out of press or pressRaw: failures of a
// calculation become errorMessage. Single-threaded.
class CalculatorController {
 public:
  CalculatorController() = default;
  // A generator with a fixed seed, for repeatable rand values.
  explicit CalculatorController(std::uint64_t randomSeed) : random_(randomSeed) {}
  // Starts from `state` as it is; its cursor must lie within its input.
  CalculatorController(CalculatorState state, std::uint64_t randomSeed)
      : state_(std::move(state)), random_(randomSeed) {}

  CalculatorController(const CalculatorController&) = delete;
  CalculatorController& operator=(const CalculatorController&) = delete;

  const CalculatorState& state() const { return state_; }

  // A key as the keypad sends it; an armed 2nd selects the key's second function.
  void press(std::u16string_view key);
  // A key that must not consume an armed 2nd (long presses, the cycling keys): in the main view
  // it acts as it is, leaves 2nd armed and is no digit shortcut of a pending store.
  void pressRaw(std::u16string_view key);
  void clearShift();
  // A column of numbers pasted into the data editor; nothing in the other views.
  void pasteData(std::u16string_view text);

  int addListener(std::function<void()> listener);
  void removeListener(int id);
  // Calls the listeners, then (unless loading) restarts the delayed save.
  void notifyListeners();

  // Each notification restarts `scheduler` with a 400 ms call of `save`.
  void attachSaving(SaveScheduler& scheduler, std::function<void()> save);
  // Before the scheduler goes away.
  void detachSaving();
  // A reset calls `clear` to empty the store at once, after cancelling a pending save; the
  // notification that follows saves the reset state as usual.
  void attachStoreClearing(std::function<void()> clear) { clearStore_ = std::move(clear); }
  // While loading, notifications schedule no save.
  void setLoading(bool loading) { loading_ = loading; }

  // Restore operations (the stored state, the command line's options); they notify.
  void restoreModes(const ModeSettings& modes);
  // The line as if typed, with the cursor limited to it.
  void setInputLine(std::u16string text, int cursor);
  // Sets each name that is already a variable; other names are ignored.
  void restoreVars(const VariableMap& values);
  // The imaginary part of a complex ans, whose real part is the variable ans.
  void restoreAnsImaginary(double imaginary);
  // The imaginary parts of complex user variables; names of no user variable and zero parts
  // are left out.
  void restoreVarsImaginary(const VariableMap& parts);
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
  void routeKey(KeyHandler handler, std::u16string_view key);
  void callListeners();
  void forgetStoredState();

  CalculatorState state_;
  RandomSource random_;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListenerId_ = 1;
  SaveScheduler* saveScheduler_ = nullptr;
  std::function<void()> save_;
  std::function<void()> clearStore_;
  bool loading_ = false;
};

}  // namespace numeryx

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
#include "state/controller/key_outcome.h"
#include "state/persistence/save_scheduler.h"

namespace numeryx {

class CalcPersistence;

// The calculator's one entry point: receives key identifiers and hands each to the handler of
// the current view. The state changes only inside press, pressRaw, clearShift, pasteData and the
// restore operations, each of which ends with one notification; listeners run synchronously in the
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

  // A key as the keypad sends it: 2nd − toggles the theme in every view, "2nd" arms or disarms
  // 2nd, and every other key goes to the current view as its 2nd policy hands it over.
  KeyOutcome press(std::u16string_view key);
  // A key that must not consume an armed 2nd (long presses, the cycling keys): in the main view
  // it acts as it is, leaves 2nd armed and is no digit shortcut of a pending store; the other
  // views take it as press's keys, the theme toggle aside.
  KeyOutcome pressRaw(std::u16string_view key);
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

  // The state that survives a restart, handed out whole.
  const LastingState& lasting() const { return state_; }
  // Takes `lasting` back whole (the stored state, a test's sample); no history entry stays
  // selected or hidden. Notifies.
  void restoreLasting(LastingState lasting);
  // The command line's mode options; a count of decimals outside -1..9 keeps the current one.
  void restoreModes(const ModeSettings& modes);
  // The line as if typed, with the cursor limited to it.
  void setInputLine(std::u16string text, int cursor);
  // Applies the stored state with saving suspended, so that loading writes nothing back, and
  // then calls the listeners. Loading is cleared also when the load throws. False, with nothing
  // changed, when the store was written by a newer version (CalcPersistence::newerFormat).
  bool loadPersistedState(const CalcPersistence& persistence);

 private:
  KeyOutcome route(std::u16string_view key, bool raw);
  void applyKey(std::u16string_view key, bool raw);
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

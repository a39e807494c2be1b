#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/qtimer_save_scheduler.h"
#include "state/controller/calculator_controller.h"
#include "state/persistence/calc_persistence.h"
#include "state/persistence/key_value_store.h"

namespace numeryx {

// Ties the calculator to its store for as long as the window lives: the state is loaded
// synchronously on construction (before the window first shows), every notification saves
// 400 ms after the last one on the event loop, and saveNow is the final save on quit, so that
// a key pressed just before closing is kept. A store written by a newer version is neither
// loaded nor ever written: the calculator starts from its defaults and keeps nothing. The
// controller and the store must outlive it.
class PersistentSession {
 public:
  PersistentSession(CalculatorController& controller, KeyValueStore& store);
  ~PersistentSession();

  PersistentSession(const PersistentSession&) = delete;
  PersistentSession& operator=(const PersistentSession&) = delete;

  // Saves at once, replacing a pending delayed save; false when the store could not be written.
  bool saveNow();
  bool savePending() const { return scheduler_.isPending(); }
  // The format of a store that a newer version wrote, which this session leaves as it is.
  std::optional<std::int64_t> refusedFormat() const { return refusedFormat_; }
  // Called the first time a save fails (an unwritable configuration folder), and only then:
  // the calculator keeps working and tries again on every change.
  void onFirstSaveFailure(std::function<void()> report) { reportFailure_ = std::move(report); }

 private:
  CalculatorController& controller_;
  CalcPersistence persistence_;
  QTimerSaveScheduler scheduler_;
  std::function<void()> reportFailure_;
  bool failureReported_ = false;
  std::optional<std::int64_t> refusedFormat_;

  bool save();
};

}  // namespace numeryx

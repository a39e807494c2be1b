/*
 * Loads the controller's state, then hooks its saving and clearing up to the store. A refused load
 * returns before either hook is attached, and the destructor detaches both.
 */
#include "platform/persistent_session.h"

namespace numeryx {

PersistentSession::PersistentSession(CalculatorController& controller, KeyValueStore& store)
    : controller_(controller), persistence_(store) {
  if (!controller_.loadPersistedState(persistence_)) {
    refusedFormat_ = persistence_.newerFormat();
    return;
  }
  controller_.attachSaving(scheduler_, [this] { save(); });
  controller_.attachStoreClearing([this] { persistence_.clear(); });
}

PersistentSession::~PersistentSession() {
  controller_.attachStoreClearing(nullptr);
  controller_.detachSaving();
}

bool PersistentSession::saveNow() {
  scheduler_.cancel();
  return save();
}

bool PersistentSession::save() {
  if (refusedFormat_) return false;
  if (persistence_.save(controller_.lasting())) return true;
  // The flag is set only once a reporter exists, so a failure before that does not use up the
  // report.
  if (!failureReported_ && reportFailure_) {
    failureReported_ = true;
    reportFailure_();
  }
  return false;
}

}  // namespace numeryx

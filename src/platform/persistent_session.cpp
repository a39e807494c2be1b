#include "platform/persistent_session.h"

namespace numeryx {

PersistentSession::PersistentSession(CalculatorController& controller, KeyValueStore& store)
    : controller_(controller), persistence_(store) {
  controller_.loadPersistedState(persistence_);
  controller_.attachSaving(scheduler_, [this] { persistence_.save(controller_); });
  controller_.attachStoreClearing([this] { persistence_.clear(); });
}

PersistentSession::~PersistentSession() {
  controller_.attachStoreClearing(nullptr);
  controller_.detachSaving();
}

bool PersistentSession::saveNow() {
  scheduler_.cancel();
  return persistence_.save(controller_);
}

}  // namespace numeryx

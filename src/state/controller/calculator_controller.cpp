/*
 * Takes each key to the handler of the open view and reports what the key changed. A key runs from
 * press or pressRaw through route to applyKey, which settles the shift and theme keys itself or
 * hands the key on. Route then notifies the listeners and compares the state with what it noted
 * before. A notification also restarts the delayed save, provided a scheduler is attached and no
 * load is running. The scheduler is held by pointer only, so detachSaving has to run while it
 * still exists.
 */
#include "state/controller/calculator_controller.h"

#include <chrono>

#include "state/controller/common_keys.h"
#include "state/controller/key_table.h"
#include "state/controller/view_key_handlers.h"
#include "state/views/data/data_paste.h"

namespace numeryx {
namespace {

constexpr std::chrono::milliseconds kSaveDelay{400};

}  // namespace

KeyOutcome CalculatorController::press(std::u16string_view key) { return route(key, false); }

KeyOutcome CalculatorController::pressRaw(std::u16string_view key) { return route(key, true); }

KeyOutcome CalculatorController::route(std::u16string_view key, bool raw) {
  state_.errorMessage.reset();
  // Switched off, the calculator takes "on" alone and stays silent otherwise.
  if (state_.view == CalcView::off && key != u"on") return {};
  // These three are noted before applyKey, because the handler may change any of them and the
  // outcome is the difference.
  const bool armed = state_.shift;
  const CalcView view = state_.view;
  const std::size_t historySize = state_.history.size();
  applyKey(key, raw);
  notifyListeners();
  // An armed 2nd that is no longer armed counts as used, except when the 2nd key itself disarmed
  // it: pressing 2nd twice gives secondUsed false both times.
  return {.secondUsed = armed && !state_.shift && key != kShiftKey,
          .viewChanged = state_.view != view,
          .valueProduced = state_.history.size() > historySize};
}

void CalculatorController::applyKey(std::u16string_view key, bool raw) {
  const ViewKeys& keys = viewKeys(state_.view);
  KeyContext context{state_, random_, [this] { forgetStoredState(); }, key};
  // The raw handler comes before the shift and theme checks, so neither of them touches an armed
  // 2nd. A raw key in a view without a raw handler goes on to the ordinary path.
  if (raw && keys.rawHandler != nullptr) {
    keys.rawHandler(context, key);
    return;
  }
  if (key == kShiftKey && keys.second.takes != SecondPolicy::Takes::nothing) {
    state_.shift = !state_.shift;
    return;
  }
  if (!raw && state_.shift && key == kThemeKey) {
    state_.shift = false;
    toggleTheme(state_);
    return;
  }
  keys.handler(context, takeSecond(state_, keys.second, key));
}

void CalculatorController::pasteData(std::u16string_view text) {
  if (state_.view != CalcView::dataEditor) return;
  state_.errorMessage.reset();
  pasteDataColumn(state_, text);
  notifyListeners();
}

void CalculatorController::clearShift() {
  if (!state_.shift) return;
  state_.shift = false;
  notifyListeners();
}

int CalculatorController::addListener(std::function<void()> listener) {
  // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove a
  // newer listener.
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void CalculatorController::removeListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void CalculatorController::callListeners() {
  // A copy, so that a listener may add or remove listeners while it runs.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener();
}

void CalculatorController::notifyListeners() {
  callListeners();
  // The listeners have already run here, so a load still updates them and skips just the save.
  if (loading_ || saveScheduler_ == nullptr) return;
  saveScheduler_->restart(kSaveDelay, save_);
}

void CalculatorController::attachSaving(SaveScheduler& scheduler, std::function<void()> save) {
  saveScheduler_ = &scheduler;
  save_ = std::move(save);
}

void CalculatorController::forgetStoredState() {
  // A save already under way would write the old state back after the clearing.
  if (saveScheduler_ != nullptr) saveScheduler_->cancel();
  if (clearStore_) clearStore_();
}

void CalculatorController::detachSaving() {
  // The cancel needs the pointer, so it comes before the reset; a pending save would otherwise
  // outlive the detaching.
  if (saveScheduler_ != nullptr) saveScheduler_->cancel();
  saveScheduler_ = nullptr;
  save_ = nullptr;
}

}  // namespace numeryx

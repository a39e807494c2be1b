#include "state/controller/calculator_controller.h"

#include <algorithm>
#include <chrono>

#include "state/text/normalize/normalize.h"

namespace numeryx {
namespace {

constexpr std::chrono::milliseconds kSaveDelay{400};

bool isBlank(std::u16string_view text) {
  return text.find_first_not_of(u" \t\n\r\f\v") == std::u16string_view::npos;
}

}  // namespace

UserFunctionMap CalculatorController::userFunctions() const {
  UserFunctionMap functions;
  if (!isBlank(state_.funcF)) {
    functions.emplace(u"f",
                      normalize(state_.funcF, state_.modes.numberBase, state_.modes.angleMode));
  }
  if (!isBlank(state_.funcG)) {
    functions.emplace(u"g",
                      normalize(state_.funcG, state_.modes.numberBase, state_.modes.angleMode));
  }
  return functions;
}

void CalculatorController::press(std::u16string_view key) { handleKey(key, false); }

void CalculatorController::pressRaw(std::u16string_view key) { handleKey(key, true); }

void CalculatorController::clearShift() {
  if (!state_.shift) return;
  state_.shift = false;
  notifyListeners();
}

int CalculatorController::addListener(std::function<void()> listener) {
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
  if (loading_ || saveScheduler_ == nullptr) return;
  saveScheduler_->restart(kSaveDelay, save_);
}

void CalculatorController::attachSaving(SaveScheduler& scheduler, std::function<void()> save) {
  saveScheduler_ = &scheduler;
  save_ = std::move(save);
}

void CalculatorController::detachSaving() {
  if (saveScheduler_ != nullptr) saveScheduler_->cancel();
  saveScheduler_ = nullptr;
  save_ = nullptr;
}

void CalculatorController::restoreModes(const ModeSettings& modes) {
  const int fixDigits = state_.modes.fixDigits;
  state_.modes = modes;
  if (modes.fixDigits < -1 || modes.fixDigits > 9) state_.modes.fixDigits = fixDigits;
  notifyListeners();
}

void CalculatorController::setInputLine(std::u16string text, int cursor) {
  state_.input = std::move(text);
  state_.cursor = std::clamp(cursor, 0, static_cast<int>(state_.input.size()));
  state_.recallIndex = 0;
  state_.exitedExp = false;
  notifyListeners();
}

bool CalculatorController::inputIsBlank() const { return isBlank(state_.input); }

}  // namespace numeryx

#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "state/persistence/save_scheduler.h"

namespace numeryx {

// A save scheduler on a clock advanced by hand: the pending call fires once its delay has
// passed.
class ManualSaveScheduler : public SaveScheduler {
 public:
  void restart(std::chrono::milliseconds delay, std::function<void()> callback) override {
    dueAt_ = now_ + delay;
    callback_ = std::move(callback);
  }
  void cancel() override { callback_ = nullptr; }
  void advance(std::chrono::milliseconds step) {
    now_ += step;
    if (callback_ && now_ >= dueAt_) std::exchange(callback_, nullptr)();
  }

 private:
  std::chrono::milliseconds now_{0};
  std::chrono::milliseconds dueAt_{0};
  std::function<void()> callback_;
};

}  // namespace numeryx

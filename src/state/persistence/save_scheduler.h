#pragma once

#include <chrono>
#include <functional>

namespace numeryx {

// A one-shot deferred call: the app uses a timer on the UI thread, tests a manual clock. Each
// restart replaces a pending call, so a burst of changes ends in a single save.
class SaveScheduler {
 public:
  virtual ~SaveScheduler() = default;
  virtual void restart(std::chrono::milliseconds delay, std::function<void()> callback) = 0;
  virtual void cancel() = 0;
};

}  // namespace numeryx

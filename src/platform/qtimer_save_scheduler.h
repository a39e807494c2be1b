#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

#include "state/persistence/save_scheduler.h"

namespace numeryx {

// The delayed save on the UI thread's event loop.
class QTimerSaveScheduler : public SaveScheduler {
 public:
  QTimerSaveScheduler();

  void restart(std::chrono::milliseconds delay, std::function<void()> callback) override;
  void cancel() override;
  bool isPending() const { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<void()> callback_;
};

}  // namespace numeryx

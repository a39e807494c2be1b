#include "platform/qtimer_save_scheduler.h"

#include <utility>

namespace numeryx {

QTimerSaveScheduler::QTimerSaveScheduler() {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // Taken out first: the callback may restart the scheduler.
    if (auto callback = std::exchange(callback_, nullptr)) callback();
  });
}

void QTimerSaveScheduler::restart(std::chrono::milliseconds delay, std::function<void()> callback) {
  callback_ = std::move(callback);
  timer_.start(delay);
}

void QTimerSaveScheduler::cancel() {
  timer_.stop();
  callback_ = nullptr;
}

}  // namespace numeryx

#pragma once

#include <QObject>
#include <QSocketNotifier>

namespace numeryx {

// Turns SIGTERM, SIGINT and SIGHUP (a shutdown, a logout, a kill, Ctrl+C in the terminal) into
// an orderly QCoreApplication::quit on the event loop, so that the application's aboutToQuit
// handlers (the final save) run; the handlers from before come back when it goes away. The handler
// only writes one byte to a pipe: nothing else is safe inside a signal handler. One instance at a
// time, created after the application object.
class QuitSignals : public QObject {
 public:
  explicit QuitSignals(QObject* parent = nullptr);
  ~QuitSignals() override;

  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace numeryx

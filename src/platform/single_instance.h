#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace numeryx {

// One calculator window per store: a second start finds the first one's local socket, asks it
// to come to the front and ends. The socket is named after the store's file, so windows on
// other stores (another XDG_CONFIG_HOME) do not meet; a socket left by a killed window answers
// nobody and is taken over.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `socketPath` is a full path, normally from socketPathFor.
  explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this process is now the one window: it listens and emits `activationRequested`
  // whenever another start knocks. False when a running window answered the knock.
  bool claim();

  // A path in the user's runtime folder derived from the store's file name.
  static QString socketPathFor(const QString& storeFileName);

 signals:
  void activationRequested();

 private:
  bool knock() const;

  QString socketPath_;
  QLocalServer* server_ = nullptr;
};

}  // namespace numeryx

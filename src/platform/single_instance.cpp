/*
 * Finds out at start whether another process already answers on a local socket path, and if none
 * does, listens on that path itself. claim() has to knock before it removes the path, because the
 * removal would otherwise cut off a live server. Later connections turn into activationRequested.
 */
#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace numeryx {

namespace {

constexpr int kKnockTimeoutMs = 1000;

}  // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() = default;

// cleanPath makes spellings such as "a//b" and "a/./b" give one socket. The first 16 hex digits of
// the hash keep the path short, since Unix limits the length of a socket path.
QString SingleInstance::socketPathFor(const QString& storeFileName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  const QByteArray digest =
      QCryptographicHash::hash(QDir::cleanPath(storeFileName).toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  return folder + QStringLiteral("/numeryx-") + QString::fromLatin1(digest);
}

bool SingleInstance::knock() const {
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(kKnockTimeoutMs)) return false;
  socket.write("activate\n");
  // The write is only buffered, so wait for it here: no event loop needs to run yet.
  socket.waitForBytesWritten(kKnockTimeoutMs);
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::claim() {
  if (knock()) return false;
  // Nobody answered: what lies at the path is a socket of a window that was killed.
  QLocalServer::removeServer(socketPath_);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(socketPath_)) {
    // Without the socket the window still works; only a second start is not caught.
    return true;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    // The connection itself is the request; its bytes are not read. Each socket belongs to the
    // server and would stay until the server goes if disconnecting did not delete it.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      emit activationRequested();
    }
  });
  return true;
}

}  // namespace numeryx

/*
 * Checks that one calculator window runs per socket path. The first claim() on a path succeeds,
 * and a later one fails but makes the first instance emit activationRequested. A socket file
 * without a listener must not count as a running window, and the socket path must follow from the
 * store's path.
 */
#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

namespace numeryx {
namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("numeryx-test"));
};

TEST_F(SingleInstanceTest, ASecondStartKnocksAndTheFirstIsAskedToTheFront) {
  SingleInstance first(path);
  int activations = 0;
  QObject::connect(&first, &SingleInstance::activationRequested, [&activations] { ++activations; });
  ASSERT_TRUE(first.claim());

  SingleInstance second(path);
  EXPECT_FALSE(second.claim());
  // Both instances share this thread, so the knock arrives only while events are processed. The
  // loop ends at the first activation or after five seconds.
  for (QDeadlineTimer deadline(5000); activations == 0 && !deadline.hasExpired();) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstanceTest, ASocketLeftByAKilledWindowDoesNotBlockTheNextStart) {
  // A bound socket that nobody listens on any more: what a killed window leaves behind.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray native = path.toLocal8Bit();
  // Strictly less leaves room for the closing zero, which the zeroed address already holds.
  ASSERT_LT(static_cast<std::size_t>(native.size()), sizeof(address.sun_path));
  std::copy(native.begin(), native.end(), address.sun_path);
  // bind() creates the socket file, and closing the descriptor does not remove it.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);

  SingleInstance next(path);
  EXPECT_TRUE(next.claim());
  // Proves that the claim after the cleanup really holds the path.
  SingleInstance another(path);
  EXPECT_FALSE(another.claim());
}

TEST(SingleInstanceSocketPath, EachStoreHasItsOwnSocket) {
  const QString a =
      SingleInstance::socketPathFor(QStringLiteral("/home/a/.config/Numeryx/Numeryx.conf"));
  const QString b =
      SingleInstance::socketPathFor(QStringLiteral("/home/b/.config/Numeryx/Numeryx.conf"));
  EXPECT_NE(a, b);
  // A doubled slash names the same file, so it must lead to the same socket.
  EXPECT_EQ(a,
            SingleInstance::socketPathFor(QStringLiteral("/home/a/.config/Numeryx//Numeryx.conf")));
}

}  // namespace
}  // namespace numeryx

#include <gtest/gtest.h>

#include <QCoreApplication>

// The timers of the save scheduler need an application and its event loop.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

#include "platform/persistent_session.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <optional>

#include "tests/state/persistence/memory_store.h"
#include "tests/state/persistence/persisted_sample.h"

namespace numeryx {
namespace {

void runEventLoopFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

class PersistentSessionTest : public ::testing::Test {
 protected:
  MemoryStore store;
  CalculatorController controller{7};
};

TEST_F(PersistentSessionTest, LoadsAtOnceWithoutWritingBack) {
  CalculatorController sample;
  restorePersistedSample(sample);
  CalcPersistence(store).save(sample);
  store.syncs = 0;

  PersistentSession session(controller, store);
  expectSamePersistedState(controller.state(), sample.state());
  EXPECT_FALSE(session.savePending());
  runEventLoopFor(500);
  EXPECT_EQ(store.syncs, 0);
}

TEST_F(PersistentSessionTest, ABurstOfKeysSavesOnce400MsAfterTheLast) {
  PersistentSession session(controller, store);
  QElapsedTimer clock;
  for (std::u16string_view key : {u"2", u"+", u"3", u"enter"}) {
    controller.press(key);
    clock.start();
    runEventLoopFor(100);
  }
  runEventLoopFor(200);
  if (clock.elapsed() < 380) {
    EXPECT_EQ(store.syncs, 0);
  }
  runEventLoopFor(300);
  EXPECT_EQ(store.syncs, 1);
  EXPECT_TRUE(store.getText("calc_history").has_value());
}

TEST_F(PersistentSessionTest, TheFinalSaveKeepsTheLastKeyAndReplacesThePendingOne) {
  {
    PersistentSession session(controller, store);
    for (std::u16string_view key : {u"2", u"+", u"3", u"enter"}) controller.press(key);
    ASSERT_TRUE(session.savePending());
    EXPECT_TRUE(session.saveNow());
    EXPECT_FALSE(session.savePending());
    EXPECT_EQ(store.syncs, 1);
  }
  // The session is gone: nothing is scheduled on a timer that no longer exists.
  controller.press(u"1");
  runEventLoopFor(500);
  EXPECT_EQ(store.syncs, 1);

  CalculatorController restarted;
  PersistentSession session(restarted, store);
  ASSERT_EQ(restarted.state().history.size(), 1u);
  EXPECT_EQ(restarted.state().history.front().input, u"2+3");
}

}  // namespace
}  // namespace numeryx

/*
 * Checks when a session loads, delays, forces or refuses saving of a calculator's state, using a
 * store in memory that counts its syncs. Key presses on the controller schedule a save, and the
 * tests let real time pass in an event loop to see whether it happens. What was saved is verified
 * through the store or by loading it into a second calculator. The last test raises real signals
 * and runs the application's own event loop.
 */
#include "platform/persistent_session.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <optional>

#include "platform/quit_signals.h"
#include "tests/state/persistence/memory_store.h"
#include "tests/state/persistence/persisted_sample.h"

namespace numeryx {
namespace {

// Timers fire only while an event loop runs, so a plain sleep would never let the delayed save
// happen.
void runEventLoopFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// Each test gets a new store and controller. Sessions are local to the test bodies and so end
// before the two objects they work on.
class PersistentSessionTest : public ::testing::Test {
 protected:
  MemoryStore store;
  CalculatorController controller{7};
};

TEST_F(PersistentSessionTest, LoadsAtOnceWithoutWritingBack) {
  CalculatorController sample;
  restorePersistedSample(sample);
  CalcPersistence(store).save(sample.lasting());
  // Preparing the store may count as a sync itself, so the counter is reset to show only what the
  // session does.
  store.syncs = 0;

  PersistentSession session(controller, store);
  expectSamePersistedState(controller.state(), sample.state());
  EXPECT_FALSE(session.savePending());
  // Longer than the delay of 400 ms, so a save wrongly scheduled by loading would be seen.
  runEventLoopFor(500);
  EXPECT_EQ(store.syncs, 0);
}

TEST_F(PersistentSessionTest, ABurstOfKeysSavesOnce400MsAfterTheLast) {
  PersistentSession session(controller, store);
  QElapsedTimer clock;
  for (std::u16string_view key : {u"2", u"+", u"3", u"enter"}) {
    controller.press(key);
    // Restarted at each key, so it ends up measuring the time since the last one. The pauses of
    // 100 ms are shorter than the delay, and each key must therefore put the save off again.
    clock.start();
    runEventLoopFor(100);
  }
  runEventLoopFor(200);
  // About 300 ms have passed by now. On a busy machine it may be more and the save may rightly
  // have happened, so the check is made only while the time is clearly below 400 ms.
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
    // The inner block ends the session here, with one sync made by saveNow and no save left
    // waiting.
    EXPECT_EQ(store.syncs, 1);
  }
  // The session is gone: nothing is scheduled on a timer that no longer exists.
  controller.press(u"1");
  runEventLoopFor(500);
  EXPECT_EQ(store.syncs, 1);

  CalculatorController restarted;
  PersistentSession session(restarted, store);
  // The new calculator finds the calculation that was entered just before the forced save,
  // although the delay never ran out.
  ASSERT_EQ(restarted.state().history.size(), 1u);
  EXPECT_EQ(restarted.state().history.front().input, u"2+3");
}

// A store that a newer version wrote is neither loaded nor written, whatever the keys do: the
// calculator works from its defaults, and going back to that version finds its state intact.
TEST_F(PersistentSessionTest, AStoreOfANewerFormatIsLeftAsItIs) {
  CalculatorController sample;
  restorePersistedSample(sample);
  CalcPersistence(store).save(sample.lasting());
  store.setInteger(CalcPersistence::kFormatKey, CalcPersistence::kFormat + 1);
  // Taken after the format number is raised, so the comparison at the end also covers that number.
  const auto before = store.values;
  store.syncs = 0;

  PersistentSession session(controller, store);
  EXPECT_EQ(session.refusedFormat(), CalcPersistence::kFormat + 1);
  EXPECT_TRUE(controller.lasting() == LastingState{});
  for (std::u16string_view key : {u"2", u"+", u"3", u"enter", u"2nd", u"0", u"2", u"enter"}) {
    controller.press(key);
  }
  runEventLoopFor(500);
  // A refused store makes even a forced save return false, without an attempt to sync.
  EXPECT_FALSE(session.saveNow());
  EXPECT_EQ(store.syncs, 0);
  EXPECT_TRUE(store.values == before);
}

// A store that cannot be written, as with an unwritable configuration folder.
class UnwritableStore : public MemoryStore {
 public:
  // The attempt is still counted, which lets the test tell a failed save from one that was never
  // tried.
  bool sync() override {
    ++syncs;
    return false;
  }
};

TEST_F(PersistentSessionTest, AStoreThatCannotBeWrittenIsReportedOnceAndKeysKeepWorking) {
  UnwritableStore unwritable;
  PersistentSession session(controller, unwritable);
  int reports = 0;
  session.onFirstSaveFailure([&reports] { ++reports; });
  controller.press(u"2");
  runEventLoopFor(500);
  EXPECT_EQ(reports, 1);
  for (std::u16string_view key : {u"+", u"3", u"enter"}) controller.press(key);
  EXPECT_FALSE(session.saveNow());
  runEventLoopFor(500);
  // The first attempt is the delayed save after the key 2, the second is saveNow. That call also
  // replaces the save the last three keys had scheduled, so waiting adds no third, and the second
  // failure is not reported again.
  EXPECT_EQ(unwritable.syncs, 2);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(controller.state().history.front().result, u"5");
}

// Each signal that ends the application from outside quits the event loop in order, and the
// final save on quit keeps a calculation entered just before, long before the delayed save.
TEST_F(PersistentSessionTest, EndingSignalsQuitCleanlyAndTheFinalSaveKeepsTheLastKeys) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    MemoryStore fresh;
    CalculatorController calculator;
    PersistentSession session(calculator, fresh);
    QuitSignals quitSignals;
    const auto saveOnQuit =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&session] { session.saveNow(); });
    for (std::u16string_view key : {u"6", u"*", u"7", u"enter"}) calculator.press(key);
    ASSERT_TRUE(session.savePending());
    bool timedOut = false;
    QTimer::singleShot(5000, [&timedOut] {
      timedOut = true;
      QCoreApplication::exit(1);
    });
    // The signal arrives before the event loop has started, so the request to quit must be kept
    // until exec runs.
    ASSERT_EQ(std::raise(signal), 0);
    // An orderly quit gives 0. If the signal had no effect, the timer would end the loop after
    // five seconds with 1 instead of leaving the test hanging.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // The handler refers to this round's session, so it is removed before that session goes and
    // the next signal quits the application again.
    QObject::disconnect(saveOnQuit);
    EXPECT_FALSE(timedOut);
    CalculatorController restarted;
    restarted.loadPersistedState(CalcPersistence(fresh));
    ASSERT_EQ(restarted.state().history.size(), 1u);
    EXPECT_EQ(restarted.state().history.front().input, u"6*7");
  }
}

}  // namespace
}  // namespace numeryx

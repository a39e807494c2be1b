// A save that fails at any write or at the sync leaves the state of the last good save: never a
// mix of the old state and the new one.
#include <gtest/gtest.h>

#include "state/controller/calculator_controller.h"
#include "state/persistence/calc_persistence.h"
#include "tests/state/controller/key_sequence.h"
#include "tests/state/persistence/faulty_store.h"
#include "tests/state/persistence/persisted_sample.h"

namespace numeryx {
namespace {

// The sample as the old state, and a new one that differs from it in every key.
class StoreFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    restorePersistedSample(old);
    ASSERT_TRUE(CalcPersistence(saved).save(old.lasting()));
    pressKeys(newer, u"mode down right enter clear 2 frac 3 right + 1 enter 2nd pi");
    pressKeys(newer, u"data 4 enter 5 enter clear");
    LastingState lasting = newer.lasting();
    lasting.funcF = u"x+1";
    lasting.funcG = u"";
    lasting.tableAuto = true;
    lasting.tableStart = 0;
    lasting.tableStep = 2;
    lasting.storedOp = u"+3";
    newer.restoreLasting(std::move(lasting));
    FaultyStore counting = saved;
    ASSERT_TRUE(CalcPersistence(counting).save(newer.lasting()));
    writesPerSave = counting.writes - saved.writes;
  }

  // The state a fresh start of the program loads from `store`.
  static CalculatorState loaded(FaultyStore& store) {
    store.restart();
    CalculatorController controller;
    controller.loadPersistedState(CalcPersistence(store));
    return controller.state();
  }

  CalculatorController old;
  CalculatorController newer;
  FaultyStore saved;
  int writesPerSave = 0;
};

TEST_F(StoreFaultTest, AFaultAtAnyWriteKeepsTheOldStateAndTheNextSaveWritesTheNew) {
  ASSERT_GT(writesPerSave, 20);
  for (int fault = 0; fault < writesPerSave; ++fault) {
    SCOPED_TRACE(fault);
    FaultyStore store = saved;
    store.writesBeforeFault = fault;
    EXPECT_FALSE(CalcPersistence(store).save(newer.lasting()));
    expectSamePersistedState(loaded(store), old.state());
    EXPECT_TRUE(CalcPersistence(store).save(newer.lasting()));
    expectSamePersistedState(loaded(store), newer.state());
  }
}

// The writes of a failed save stay pending in a running program: the next good save makes the
// newest state permanent as a whole.
TEST_F(StoreFaultTest, AFailedSyncKeepsTheOldStateUntilTheNextGoodSave) {
  FaultyStore store = saved;
  store.failSync = true;
  EXPECT_FALSE(CalcPersistence(store).save(newer.lasting()));
  FaultyStore afterCrash = store;
  expectSamePersistedState(loaded(afterCrash), old.state());
  pressKeys(newer, u"7 enter");
  EXPECT_TRUE(CalcPersistence(store).save(newer.lasting()));
  expectSamePersistedState(loaded(store), newer.state());
}

TEST_F(StoreFaultTest, AResetThatCannotBeWrittenKeepsTheOldStateElseTheDefaults) {
  for (int fault = 0; fault < 5; ++fault) {
    FaultyStore store = saved;
    store.writesBeforeFault = fault;
    EXPECT_FALSE(CalcPersistence(store).clear());
    expectSamePersistedState(loaded(store), old.state());
  }
  FaultyStore store = saved;
  store.failSync = true;
  EXPECT_FALSE(CalcPersistence(store).clear());
  expectSamePersistedState(loaded(store), old.state());
  EXPECT_TRUE(CalcPersistence(store).clear());
  expectSamePersistedState(loaded(store), CalculatorState{});
}

}  // namespace
}  // namespace numeryx

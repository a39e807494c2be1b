/*
 * Checks that calculator state survives the trip through a settings file on disk. The fixture
 * fills a sample controller, saves its lasting part through CalcPersistence on a QSettingsStore,
 * and loads it into a fresh controller through another store on the same path. Around that round
 * trip, the tests damage the file by hand, compare its inode before and after a save, let two
 * stores take turns, leave a lock file behind, block the path, and run the command-line program on
 * the same file.
 */
#include "platform/qsettings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "engine/utf8.h"
#include "state/controller/calculator_controller.h"
#include "state/persistence/calc_persistence.h"
#include "tests/state/persistence/persisted_sample.h"

namespace numeryx {
namespace {

class QSettingsStoreTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes Google Test skip the test body, so no test runs on a path
  // without a folder.
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  // Saves through one QSettings object that is gone when this returns.
  void saveSample() {
    // ASSERT_TRUE returns from this helper but not from the calling test, which runs on although
    // it is already marked as failed.
    restorePersistedSample(sample);
    QSettingsStore store(path);
    ASSERT_TRUE(CalcPersistence(store).save(sample.lasting()));
  }
  void writeFile(const QByteArray& content) {
    // The local QFile closes when the helper returns, so the content is on disk before a store
    // opens the path. WriteOnly also truncates what an earlier save left.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  void loadFile(CalculatorController& controller) {
    // Loading opens a store of its own instead of borrowing the one that saved. It is gone on
    // return, so the controller must have taken over the values by then.
    QSettingsStore store(path);
    controller.loadPersistedState(CalcPersistence(store));
  }

  QTemporaryDir folder;
  // Built from folder, so it must stay declared below it: members are initialised in declaration
  // order.
  QString path = folder.filePath(QStringLiteral("state.ini"));
  CalculatorController sample;
};

TEST_F(QSettingsStoreTest, EveryKeyRoundTripsThroughTheFile) {
  saveSample();
  CalculatorController restored;
  loadFile(restored);
  expectSamePersistedState(restored.state(), sample.state());
}

TEST_F(QSettingsStoreTest, TypedValuesReadBackFromTheTextsOfTheFile) {
  {
    // The writing store is destroyed at the end of this block, before the reading one is opened on
    // the path.
    QSettingsStore store(path);
    store.setInteger("i", -1);
    // 0.1 has no exact binary form, so the exact comparison below holds only if enough digits
    // reach the file.
    store.setDouble("d", 0.1);
    store.setDouble("big", 1e300);
    store.setBool("b", false);
    // The arrow, the box and the zero-width joiner lie outside Latin-1, so they show that text is
    // not narrowed on the way to the file.
    store.setText("t", u"→▯\u200Dc");
    ASSERT_TRUE(store.sync());
  }
  const QSettingsStore store(path);
  EXPECT_EQ(store.getInteger("i"), -1);
  EXPECT_EQ(store.getDouble("d"), 0.1);
  EXPECT_EQ(store.getDouble("big"), 1e300);
  EXPECT_EQ(store.getBool("b"), false);
  EXPECT_EQ(store.getText("t"), u"→▯\u200Dc");
  // Asking for the wrong type gives nullopt, not a converted value: 0.1 is no integer and -1 is no
  // bool. A missing key answers the same way.
  EXPECT_EQ(store.getInteger("d"), std::nullopt);
  EXPECT_EQ(store.getBool("i"), std::nullopt);
  EXPECT_EQ(store.getText("missing"), std::nullopt);
}

// A bad value costs its own key and leaves its neighbours readable, so valid and invalid lines are
// mixed here on purpose.
TEST_F(QSettingsStoreTest, ADamagedHandEditedFileLoadsWhatIsValid) {
  writeFile(
      "garbage without a key\n"
      "[General]\n"
      "calc_angle=7\n"
      "calc_notation=eng\n"
      "calc_float=abc\n"
      "calc_vars=\"{\\\"x\\\": 4, \\\"y\\\": \\\"1\\\"}\"\n"
      "calc_history=[{\"input\":\n"
      "calc_list1=\"[1, \\\"x\\\", 2]\"\n"
      "calc_list2=[1, 2]\n"
      "calc_func_f=x\\x2192\n"
      "calc_table_start=inf\n"
      "calc_table_step=0.25\n"
      "calc_table_auto=yes\n"
      "calc_theme=original\n");
  CalculatorController controller(1);
  loadFile(controller);
  const CalculatorState& state = controller.state();
  EXPECT_EQ(state.modes.angleMode, AngleMode::deg);
  EXPECT_EQ(state.modes.notationMode, NotationMode::eng);
  EXPECT_EQ(state.modes.fixDigits, -1);
  // calc_vars is a JSON object inside a quoted ini value. The number 4 is taken for x, while the
  // string "1" is no number and y reads as 0.
  EXPECT_EQ(state.vars.find(u"x"), 4);
  EXPECT_EQ(state.vars.find(u"y"), 0);
  EXPECT_TRUE(state.history.empty());
  // A list is filtered item by item: [1, "x", 2] loses its string and closes up to {1, 2}.
  EXPECT_EQ(state.dataLists[0], (std::vector<double>{1, 2}));
  // Without quotes QSettings splits [1, 2] at the comma into a list of strings, so there is no
  // single JSON text left to parse.
  EXPECT_TRUE(state.dataLists[1].empty());
  // \x2192 is the ini escape of QSettings for the character U+2192, the arrow.
  EXPECT_EQ(state.funcF, u"x→");
  EXPECT_EQ(state.tableStart, 1.0);
  EXPECT_EQ(state.tableStep, 0.25);
  EXPECT_TRUE(state.tableAuto);
  EXPECT_EQ(state.theme, CalcTheme::original);
}

// The old file is replaced by a new one in one rename, never rewritten in place, so a crash
// mid-save leaves either the old or the new state.
TEST_F(QSettingsStoreTest, SavesReplaceTheFileAtomically) {
  saveSample();
  struct stat before {};
  ASSERT_EQ(stat(path.toLocal8Bit().constData(), &before), 0);
  sample.press(u"1");
  QSettingsStore store(path);
  ASSERT_TRUE(CalcPersistence(store).save(sample.lasting()));
  struct stat after {};
  ASSERT_EQ(stat(path.toLocal8Bit().constData(), &after), 0);
  // The new file has to exist beside the old one before the rename, so the two cannot share an
  // inode number. Rewriting in place would keep the number.
  EXPECT_NE(before.st_ino, after.st_ino);
}

// Two windows at once, each with its own store on the one file: whichever saved last is what
// loads, whole, never keys of one with keys of the other.
TEST_F(QSettingsStoreTest, TwoStoresOnOneFileTheLastSaveWinsWhole) {
  restorePersistedSample(sample);
  CalculatorController other;
  other.press(u"7");
  other.press(u"enter");
  // Both stores are open before the first save, so neither can rely on what it read when it was
  // created.
  QSettingsStore first(path);
  QSettingsStore second(path);
  for (int round = 0; round < 3; ++round) {
    // The saves run sample, other in round 0, then other, sample in round 1, then sample, other in
    // round 2. Each store therefore gets a turn at saving last, and also saves twice in a row
    // across a round boundary.
    const bool firstLast = round % 2 == 1;
    ASSERT_TRUE(CalcPersistence(firstLast ? second : first)
                    .save(firstLast ? other.lasting() : sample.lasting()));
    ASSERT_TRUE(CalcPersistence(firstLast ? first : second)
                    .save(firstLast ? sample.lasting() : other.lasting()));
    CalculatorController restored;
    loadFile(restored);
    expectSamePersistedState(restored.state(), (firstLast ? sample : other).state());
    // A store that saved earlier also reads the newer file.
    CalculatorController reread;
    reread.loadPersistedState(CalcPersistence(firstLast ? second : first));
    expectSamePersistedState(reread.state(), (firstLast ? sample : other).state());
  }
}

// What a save killed at the wrong moment leaves: an empty lock file beside the store.
TEST_F(QSettingsStoreTest, AnEmptyLockLeftByAKilledSaveDoesNotHoldTheNextSave) {
  saveSample();
  QFile lock(path + QStringLiteral(".lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.close();
  QElapsedTimer clock;
  clock.start();
  sample.press(u"1");
  QSettingsStore store(path);
  EXPECT_TRUE(CalcPersistence(store).save(sample.lasting()));
  // The bound is in milliseconds. A save that waited long for the abandoned lock would exceed it
  // even if it succeeded in the end.
  EXPECT_LT(clock.elapsed(), 5000);
  CalculatorController restored;
  loadFile(restored);
  expectSamePersistedState(restored.state(), sample.state());
}

// The parent of the store's path is a plain file here, so no folder can be made there. Unlike
// permission bits, that stops a privileged user as well.
TEST_F(QSettingsStoreTest, AFileThatCannotBeWrittenIsReported) {
  writeFile("not a folder");
  QSettingsStore store(path + QStringLiteral("/state.ini"));
  EXPECT_FALSE(CalcPersistence(store).save(sample.lasting()));
}

// The only test that uses the app's default store: QSettings fixes the folder on first use.
TEST_F(QSettingsStoreTest, TheAppsStoreLiesInTheUsersConfigFolder) {
  // Must run before the first default store of the process is created; the variable then stays set
  // for the rest of the process.
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  {
    QSettingsStore store;
    EXPECT_EQ(store.fileName(), folder.filePath(QStringLiteral("Numeryx/Numeryx.conf")));
    ASSERT_TRUE(CalcPersistence(store).save(sample.lasting()));
  }
  EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("Numeryx/Numeryx.conf"))));
}

// The -1 stands until a run has filled in the real exit code.
struct CliRun {
  int exitCode = -1;
  nlohmann::json output;
};

// Runs the program to its end, with 30 seconds at most. The check inside is an EXPECT because the
// ASSERT macros need a function that returns void.
CliRun runCli(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(NUMERYX_CLI), arguments);
  EXPECT_TRUE(process.waitForFinished(30000));
  // With exceptions off, output that is not JSON becomes a discarded value instead of a throw, so
  // the caller's check of the exit code comes first.
  return {process.exitCode(),
          nlohmann::json::parse(process.readAllStandardOutput().toStdString(), nullptr,
                                /*allow_exceptions=*/false)};
}

TEST_F(QSettingsStoreTest, AnotherProcessReadsAndWritesTheSameFile) {
  saveSample();
  const CliRun run = runCli({QStringLiteral("--state"), path, QStringLiteral("--keys"), {}});
  ASSERT_EQ(run.exitCode, 0);
  const CalculatorState& expected = sample.state();
  const nlohmann::json& history = run.output.at("history");
  // Fatal on purpose: the loop below uses the same index for both histories.
  ASSERT_EQ(history.size(), expected.history.size());
  for (std::size_t i = 0; i < history.size(); ++i) {
    EXPECT_EQ(fromUtf8(history[i].at("input").get<std::string>()), expected.history[i].input);
    EXPECT_EQ(fromUtf8(history[i].at("result").get<std::string>()), expected.history[i].result);
  }
  EXPECT_EQ(history[1].at("opN"), 12);
  EXPECT_EQ(fromUtf8(run.output.at("funcG").get<std::string>()), expected.funcG);
  EXPECT_EQ(fromUtf8(run.output.at("storedOp").get<std::string>()), expected.storedOp);
  EXPECT_EQ(run.output.at("modes").at("theme"), "original");
  // In doubles 0.1 + 0.2 is 0.30000000000000004 and not 0.3, so equality here means no digit was
  // lost in the file or in the JSON.
  EXPECT_EQ(run.output.at("vars").at("z"), 0.1 + 0.2);

  // What the other process saved back reads as what it was given.
  CalculatorController restored;
  loadFile(restored);
  expectSamePersistedState(restored.state(), expected);
}

}  // namespace
}  // namespace numeryx

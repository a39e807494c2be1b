/*
 * Checks that the calculator's lasting state survives being written to a key-value store and read
 * back. A typical test fills a controller, saves its lasting() state through CalcPersistence into
 * a MemoryStore and loads that store into a second controller for comparison. A parameterised
 * suite overwrites stored keys with unusable values and states what loading must leave behind. The
 * last tests attach saving to a hand-driven scheduler, where time moves only through advance, to
 * check when a save runs after loading, typing, a failed load and a reset.
 */
#include "state/persistence/calc_persistence.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/text/text_concat.h"
#include "state/views/data/data_editor_keys.h"
#include "state/views/op/op_editor.h"
#include "tests/manual_save_scheduler.h"
#include "tests/state/controller/controller_test_support.h"
#include "tests/state/controller/key_sequence.h"
#include "tests/state/persistence/memory_store.h"
#include "tests/state/persistence/persisted_sample.h"

namespace numeryx {
namespace {

using Stored = std::vector<std::pair<std::string, MemoryStore::Value>>;

class PersistenceTest : public ControllerTest {
 protected:
  void loadInto(CalculatorController& target) { target.loadPersistedState(persistence); }

  // Members are built in declaration order, and persistence is constructed from store, so store
  // has to come first.
  MemoryStore store;
  CalcPersistence persistence{store};
};

TEST_F(PersistenceTest, EveryKeyRoundTrips) {
  restorePersistedSample(controller);
  ASSERT_TRUE(persistence.save(controller.lasting()));
  CalculatorController restored;
  loadInto(restored);
  expectSamePersistedState(restored.state(), state());
  // 0.0 and -0.0 compare equal, so the sign of the stored negative zero needs its own check.
  EXPECT_TRUE(std::signbit(restored.state().dataLists[2][1]));
}

// A binomial ALL writes fifty values, more than typing takes: a restart keeps all of them.
TEST_F(PersistenceTest, AFullListWrittenByADistributionSurvivesARestart) {
  // The keys enter 49 trials and probability 0.5; the outcomes 0 to 49 make fifty values.
  pressKeys(controller, u"2nd data right 4 right right enter 4 9 enter . 5 enter enter");
  // Makes sure the list really is full before the restart; otherwise the comparison below would
  // prove little.
  ASSERT_EQ(state().dataLists[0].size(), std::size_t{kDataListCapacity});
  ASSERT_TRUE(persistence.save(controller.lasting()));
  CalculatorController restored;
  loadInto(restored);
  EXPECT_EQ(restored.state().dataLists[0], state().dataLists[0]);
}

TEST_F(PersistenceTest, SavesTheKeysWithTheirTypesAndJsonShapes) {
  restorePersistedSample(controller);
  persistence.save(controller.lasting());
  // The entries stand in key order, because the comparison goes through the store in its own
  // order. Types count as well as values: calc_float is an integer, calc_table_auto a boolean and
  // calc_table_start a double. In the JSON texts whole doubles keep their .0, other numbers have
  // enough digits to read back exactly, and opN appears just for the history entry that has one.
  const Stored expected = {
      {"calc_angle", u"rad"},
      {"calc_ans_im", -0.5},
      {"calc_base", u"hex"},
      {"calc_complex", u"polar"},
      {"calc_display", u"classic"},
      {"calc_float", std::int64_t{3}},
      {"calc_format", std::int64_t{1}},
      {"calc_formula1", u"L1*2"},
      {"calc_formula3", u"√(L2)→L3"},
      {"calc_func_f", u"x²+1"},
      {"calc_func_g", u"sin(x)\u200De"},
      {"calc_history",
       u"[{\"input\":\"frac(2,▯)+√(3)\",\"result\":\"frac(5,3)\"},"
       u"{\"input\":\"5+2\",\"result\":\"7\",\"opN\":12},"
       u"{\"input\":\"2\u200Dc→x\",\"result\":\"599584916\"},"
       u"{\"input\":\"2^3\u20604\",\"result\":\"32\"},"
       u"{\"input\":\"0!\",\"result\":\"Fakultaet nur fuer\\nganze Zahlen >= 0\"},"
       u"{\"input\":\"  a=b; #c, \\\"d\\\" \\\\e \",\"result\":\"@Variant(x)\"},"
       u"{\"input\":\"Größe 𝑥\",\"result\":\"Fehler\"}]"},
      {"calc_list1", u"[1.0,2.5,-3.0,0.1]"},
      {"calc_list2", u"[]"},
      {"calc_list3", u"[1e+300,-0.0]"},
      {"calc_notation", u"sci"},
      {"calc_stored_op", u"×1,05"},
      {"calc_table_auto", false},
      {"calc_table_start", -2.5},
      {"calc_table_step", 0.1},
      {"calc_theme", u"original"},
      {"calc_vars",
       u"{\"x\":2.5,\"y\":1e+21,\"z\":0.30000000000000004,\"t\":-7.0,\"a\":1e-7,"
       u"\"b\":5e-324,\"c\":0.0,\"d\":0.0,\"ans\":1.7976931348623157e+308}"},
  };
  // Comparing the whole store also catches a key that should not have been written.
  EXPECT_EQ(Stored(store.values.begin(), store.values.end()), expected);
  // One save writes many keys but syncs the store once.
  EXPECT_EQ(store.syncs, 1);
}

TEST_F(PersistenceTest, AFreshInstallKeepsTheDefaultsAndWritesNothing) {
  CalculatorController restored;
  loadInto(restored);
  expectSamePersistedState(restored.state(), CalculatorState{});
  // Loading must not write defaults back into an empty store.
  EXPECT_TRUE(store.values.empty());
}

TEST_F(PersistenceTest, AComplexAnsSurvivesARestartAndAnOlderStoreLoadsARealAns) {
  line(u"2+3i");
  keys(u"enter");
  persistence.save(controller.lasting());
  CalculatorController restored;
  loadInto(restored);
  EXPECT_EQ(restored.state().ansImaginary, 3);
  // Using ans in a new calculation shows that the restored parts work together: 2+3i plus 1 gives
  // 3+3i.
  restored.setInputLine(u"ans+1", 5);
  restored.press(u"enter");
  EXPECT_EQ(restored.state().result, u"3+3i");

  // Without its imaginary key, ans keeps the real part 2 and gets the imaginary part 0.
  store.remove("calc_ans_im");
  CalculatorController older;
  loadInto(older);
  EXPECT_EQ(older.state().vars.find(u"ans"), 2);
  EXPECT_EQ(older.state().ansImaginary, 0);
}

// A complex variable and the value behind a history entry survive a restart; a store without
// them loads real variables and recalls the shown result.
TEST_F(PersistenceTest, ComplexVariablesAndHistoryValuesSurviveARestart) {
  // The entry below has an imaginary part, which real mode would reject, so the controller is put
  // into rectangular mode first.
  ModeSettings rect;
  rect.complexMode = ComplexMode::rect;
  controller.restoreModes(rect);
  line(u"frac(1,3)+2i");
  keys(u"sto raw:varcycle enter");
  ASSERT_EQ(state().varsImaginary.find(u"x"), 2);
  persistence.save(controller.lasting());
  // Only x has an imaginary part here, and the other variables are not listed with a zero.
  EXPECT_EQ(std::get<std::u16string>(store.values.at("calc_vars_im")), u"{\"x\":2.0}");
  CalculatorController restored;
  loadInto(restored);
  EXPECT_TRUE(restored.state().varsImaginary == state().varsImaginary);
  EXPECT_EQ(restored.state().history, state().history);
  restored.setInputLine(u"3x", 2);
  restored.press(u"enter");
  // The exact parts must have been kept: three times 1/3+2i gives 1+6i, which a rounded
  // 0.3333333333 would not give exactly.
  EXPECT_EQ(restored.state().result, u"1+6i");

  // Removing the key imitates a store that holds real parts alone; x then loads as 1/3 with no
  // imaginary part.
  store.remove("calc_vars_im");
  CalculatorController older;
  loadInto(older);
  EXPECT_EQ(older.state().vars.find(u"x"), 1.0 / 3);
  EXPECT_EQ(older.state().varsImaginary.size(), 0u);
}

TEST_F(PersistenceTest, OnlyTheNewest50HistoryEntriesAreKept) {
  std::deque<HistoryEntry> history;
  for (int i = 0; i < 60; ++i) {
    // The letters repeat after 26 entries, so the running number i keeps the entries distinct and
    // shows which of them survived.
    history.push_back({std::u16string(1, u'a' + i % 26), u"1", i, Complex{1, 0}});
  }
  LastingState lasting;
  lasting.history = history;
  controller.restoreLasting(std::move(lasting));
  persistence.save(controller.lasting());
  CalculatorController restored;
  loadInto(restored);
  // The newest entry is at the front, so the cut takes the last ten away.
  EXPECT_EQ(restored.state().history,
            std::deque<HistoryEntry>(history.begin(), history.begin() + 50));

  // A hand-made store with more entries is cut on load too.
  std::u16string longHistory = u"[";
  for (int i = 0; i < 60; ++i) {
    longHistory += concat({i > 0 ? u"," : u"", u"{\"input\":\"1\",\"result\":\"1\"}"});
  }
  store.setText("calc_history", concat({longHistory, u"]"}));
  // The controller already holds fifty entries. The size staying at 50 also shows that loading
  // replaces the history and does not append to it.
  loadInto(restored);
  EXPECT_EQ(restored.state().history.size(), 50u);
}

// Format 1 wrote its number from the start; a store without one is read as format 1 too. A
// newer number is refused before anything is read, and the state stays as it was.
TEST_F(PersistenceTest, TheFormatNumberIsReadBack) {
  restorePersistedSample(controller);
  ASSERT_TRUE(persistence.save(controller.lasting()));
  ASSERT_EQ(store.getInteger(CalcPersistence::kFormatKey), CalcPersistence::kFormat);
  struct Case {
    std::optional<MemoryStore::Value> format;
    std::optional<std::int64_t> newer;
  };
  // The last row needs more than 32 bits: cut to 32, 2^40 would be 0 and pass for an old format.
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {std::int64_t{1}, std::nullopt},
      {std::int64_t{0}, std::nullopt},
      {std::u16string(u"2"), std::nullopt},  // no integer: as if absent
      {std::int64_t{2}, 2},
      {std::int64_t{1} << 40, std::int64_t{1} << 40},
  };
  for (const Case& c : cases) {
    // Each case starts from its own copy of the saved sample, so one format value cannot leak into
    // the next.
    MemoryStore copy = store;
    // The key is erased first, so that a case without a format leaves it absent.
    copy.values.erase(std::string(CalcPersistence::kFormatKey));
    if (c.format) copy.values[std::string(CalcPersistence::kFormatKey)] = *c.format;
    const CalcPersistence reader(copy);
    EXPECT_EQ(reader.newerFormat(), c.newer);
    CalculatorController target;
    EXPECT_EQ(target.loadPersistedState(reader), !c.newer);
    // A refused load must leave the new controller equal to a default LastingState; an accepted
    // one must give the full sample.
    EXPECT_TRUE(target.lasting() == (c.newer ? LastingState{} : persistedSample()));
  }
}

TEST_F(PersistenceTest, ClearRemovesEveryKey) {
  restorePersistedSample(controller);
  persistence.save(controller.lasting());
  // A key that CalcPersistence does not own has to outlive clear.
  store.setText("other", u"kept");
  EXPECT_TRUE(persistence.clear());
  EXPECT_EQ(store.values.size(), 1u);
  EXPECT_TRUE(store.values.contains("other"));
}

// Each case overwrites keys of the saved sample with the listed values and loads the store into
// the sample state: `change` names what differs from the sample afterwards.
struct DamagedCase {
  const char* name;
  Stored stored;
  std::function<void(CalculatorState& expected)> change;
};

class DamagedStoreTest : public PersistenceTest,
                         public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, LoadsWhatIsValidAndKeepsOrFallsBackForTheRest) {
  restorePersistedSample(controller);
  persistence.save(controller.lasting());
  // The expected state is copied before the load, and GetParam().change then edits the copy.
  CalculatorState expected = state();
  for (const auto& [key, value] : GetParam().stored) store.values[key] = value;
  GetParam().change(expected);
  // The target still holds the sample, not the defaults. That is what separates a key that was
  // skipped from one that fell back to its default.
  loadInto(controller);
  expectSamePersistedState(state(), expected);
}

// 10000 characters is the longest text that loads, so these two stand just past the limit and
// exactly on it. They are defined ahead of kDamagedCases, whose initialiser copies them.
const std::u16string kLongText(10001, u'1');
const std::u16string kLongestText(10000, u'1');

// Texts of hostile files: a list far beyond its limit, nesting far beyond any stack, and texts
// that are no valid UTF-16.
std::u16string numbersList(int count) {
  std::u16string text = u"[";
  for (int i = 0; i < count; ++i) text += i == 0 ? u"7" : u",7";
  return text + u"]";
}
// This text has 2,000,001 characters: a million digits, 999,999 commas and two brackets. It is
// still parsed, whereas the list of 2,100,000 numbers used below, with 4,200,001 characters, is
// skipped whole.
const std::u16string kMillionNumbers = numbersList(1'000'000);
const std::u16string kDeeplyNested =
    std::u16string(1'000'000, u'[') + std::u16string(1'000'000, u']');
// The nesting sits in the value of a known variable name, so a reader looking for x comes upon it.
const std::u16string kDeeplyNestedObject =
    concat({u"{\"x\":", std::u16string(500'000, u'['), std::u16string(500'000, u']'), u"}"});
// The first two units form a valid pair, U+10000. The second low surrogate and the final high one
// have no partner, so the expected text has U+FFFD in their places.
const std::u16string kLoneSurrogates = u"\xD800\xDC00\xDC00x\xD800";

const DamagedCase kDamagedCases[] = {
    {"UnknownNamesFallBackToTheDefaults",
     {{"calc_angle", u"degrees"},
      {"calc_notation", u"Sci"},
      {"calc_base", u""},
      {"calc_display", u"folio "},
      {"calc_complex", u"imag"},
      {"calc_theme", u"dark"}},
     [](CalculatorState& s) {
       // Names must match exactly: Sci with a capital and folio with a trailing space are unknown.
       // The defaults are expected, not the values of the sample.
       s.modes.angleMode = AngleMode::deg;
       s.modes.notationMode = NotationMode::norm;
       s.modes.numberBase = NumberBase::dec;
       s.modes.displayMode = DisplayMode::folio;
       s.modes.complexMode = ComplexMode::real;
       s.theme = CalcTheme::ql;
     }},
    {"AWrongTypeIsSkippedAndTheLaterKeysStillLoad",
     {{"calc_angle", std::int64_t{5}},
      {"calc_float", u"2"},
      {"calc_vars", 1.5},
      {"calc_history", true},
      {"calc_list1", std::int64_t{3}},
      {"calc_formula1", 2.0},
      {"calc_theme", u"ql"}},
     [](CalculatorState& s) {
       // A wrong type leaves the angle, the digits, the variables, the history and the list as
       // they were, but a list formula is reset. The valid theme after them is still applied.
       s.listFormula1.reset();
       s.theme = CalcTheme::ql;
     }},
    {"FloatOutsideItsRangeIsFloat",
     {{"calc_float", std::int64_t{10}}},
     [](CalculatorState& s) { s.modes.fixDigits = -1; }},
    {"FloatBelowItsRangeIsFloat",
     {{"calc_float", std::int64_t{-2}}},
     [](CalculatorState& s) { s.modes.fixDigits = -1; }},
    {"FloatInRangeApplies",
     {{"calc_float", std::int64_t{9}}},
     [](CalculatorState& s) { s.modes.fixDigits = 9; }},
    {"VarsSetOnlyKnownNamesAndSkipNonNumbers",
     {{"calc_vars", u"{\"x\":2,\"q\":5,\"y\":\"1\",\"z\":null,\"t\":[1],\"a\":-0.5e1}"}},
     [](CalculatorState& s) {
       // q is no variable, and y, z and t hold no numbers. The entries x and a still apply, and
       // -0.5e1 is read as -5.
       s.vars.set(u"x", 2);
       s.vars.set(u"a", -5);
     }},
    {"AnsImaginaryOfAnotherTypeOrNotFiniteChangesNothing",
     {{"calc_ans_im", u"1"}},
     [](CalculatorState&) {}},
    {"AnsImaginaryApplies", {{"calc_ans_im", 4.0}}, [](CalculatorState& s) { s.ansImaginary = 4; }},
    {"VarsThatAreNoObjectChangeNothing", {{"calc_vars", u"[1,2]"}}, [](CalculatorState&) {}},
    {"TruncatedVarsChangeNothing", {{"calc_vars", u"{\"x\":2,\"y\":"}}, [](CalculatorState&) {}},
    {"HistoryKeepsTheEntriesThatFit",
     {{"calc_history",
       concat({u"[{\"input\":\"1\"},{\"input\":\"2\",\"result\":\"2\"},7,"
               u"{\"input\":\"3\",\"result\":3},{\"input\":\"4\",\"result\":\"4\",\"opN\":2.5},"
               u"{\"input\":\"5\",\"result\":\"5\",\"opN\":\"1\"},"
               u"{\"input\":\"",
               kLongText, u"\",\"result\":\"6\"},{\"input\":\"", kLongestText,
               u"\",\"result\":\"7\",\"opN\":3.0}]"})}},
     [](CalculatorState& s) {
       // Two of the eight elements fit. The others lack a result, are no object, have a number as
       // result, have an opN that is fractional or a text, or exceed the length limit by one
       // character. opN 3.0 is accepted as 3 because it is whole.
       s.history = {{u"2", u"2", std::nullopt}, {kLongestText, u"7", 3}};
     }},
    {"AHistoryOfOneIncompleteEntryIsEmpty",
     {{"calc_history", u"[{\"input\":\"1+1\"}]"}},
     [](CalculatorState& s) { s.history.clear(); }},
    {"HistoryThatIsNoArrayChangesNothing",
     {{"calc_history", u"{\"input\":\"1\",\"result\":\"1\"}"}},
     [](CalculatorState&) {}},
    {"ListsKeepTheirNumbers",
     {{"calc_list1", u"[1,\"2\",null,3e2,true]"}, {"calc_list2", u"[]"}, {"calc_list3", u"5"}},
     [](CalculatorState& s) {
       // Elements that are no numbers drop out one by one, leaving 1 and 300. An empty array
       // empties its list, but a bare 5 is no array and leaves the third list alone.
       s.dataLists[0] = {1, 300};
       s.dataLists[1] = {};
     }},
    {"AListOfAMillionNumbersKeepsAsManyAsAListHolds",
     {{"calc_list2", kMillionNumbers}},
     [](CalculatorState& s) { s.dataLists[1] = std::vector<double>(kDataListCapacity, 7); }},
    {"AJsonTextLongerThanAnyStateHoldsIsSkipped",
     {{"calc_list2", numbersList(2'100'000)}},
     [](CalculatorState&) {}},
    {"DeeplyNestedJsonLoadsNothingOfIt",
     {{"calc_history", kDeeplyNested},
      {"calc_vars", kDeeplyNestedObject},
      {"calc_list1", kDeeplyNested}},
     [](CalculatorState& s) {
       // Both texts are complete arrays, but their single element is another array and no entry or
       // number, so they load as empty. The variables stay, because the nested value of x is
       // skipped.
       s.history.clear();
       s.dataLists[0].clear();
     }},
    {"UnterminatedNestingChangesNothing",
     {{"calc_history", std::u16string(1'000'000, u'[')}},
     [](CalculatorState&) {}},
    {"LoneSurrogatesInJsonTextsBecomeReplacementCharacters",
     {{"calc_history", concat({u"[{\"input\":\"", kLoneSurrogates, u"\",\"result\":\"1\"}]"})}},
     [](CalculatorState& s) {
       s.history = {{u"\U00010000\xFFFDx\xFFFD", u"1", std::nullopt}};
     }},
    {"EscapedLoneSurrogatesSkipTheirKey",
     {{"calc_history", u"[{\"input\":\"\\ud800\",\"result\":\"1\"}]"}},
     [](CalculatorState&) {}},
    {"ANumberTooLargeForADoubleSkipsItsKey",
     {{"calc_list1", u"[1,1e400]"}},
     [](CalculatorState&) {}},
    {"OverlongTextsAreDropped",
     {{"calc_formula1", kLongText},
      {"calc_func_f", kLongText},
      {"calc_func_g", kLongestText},
      {"calc_stored_op", kLongText}},
     [](CalculatorState& s) {
       // One character over the limit drops the text, while funcG at exactly 10000 characters is
       // kept. An absent formula is a reset optional, the other texts become empty.
       s.listFormula1.reset();
       s.funcF.clear();
       s.funcG = kLongestText;
       s.storedOp.clear();
     }},
    // The editor would open on more than typing can make.
    {"AnOperationLongerThanTypingMakesIsDropped",
     {{"calc_stored_op", std::u16string(kOpTextCapacity + 1, u'1')}},
     [](CalculatorState& s) { s.storedOp.clear(); }},
    {"TheLongestOperationTypingMakesLoads",
     {{"calc_stored_op", std::u16string(kOpTextCapacity, u'1')}},
     [](CalculatorState& s) { s.storedOp = std::u16string(kOpTextCapacity, u'1'); }},
    {"UnreadableFunctionKeysRestoreTheirDefaults",
     {{"calc_formula3", std::int64_t{1}},
      {"calc_func_f", std::int64_t{1}},
      {"calc_func_g", true},
      {"calc_table_start", std::numeric_limits<double>::infinity()},
      {"calc_table_step", std::numeric_limits<double>::quiet_NaN()},
      {"calc_table_auto", u"false"},
      {"calc_stored_op", 2.0}},
     [](CalculatorState& s) {
       // Unlike the modes and lists, these keys return to their defaults when the type is wrong.
       // Infinity and NaN have the right type but are no usable table values, so start and step
       // both become 1.
       s.listFormula3.reset();
       s.funcF.clear();
       s.funcG.clear();
       s.tableStart = 1;
       s.tableStep = 1;
       s.tableAuto = true;
       s.storedOp.clear();
     }},
};

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreTest, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersistenceTest, LoadingWritesNothingAndTheNextKeysSaveOnce) {
  restorePersistedSample(controller);
  persistence.save(controller.lasting());
  // The save above has already synced once; counting starts again from zero.
  store.syncs = 0;

  CalculatorController restored;
  ManualSaveScheduler scheduler;
  // Saving is attached before the load, so a save set off by loading would show up in the count.
  restored.attachSaving(scheduler, [&] { persistence.save(restored.lasting()); });
  int notified = 0;
  restored.addListener([&] { ++notified; });
  restored.loadPersistedState(persistence);
  // Listeners must hear of the loaded state even though nothing is to be saved.
  EXPECT_GT(notified, 0);
  scheduler.advance(std::chrono::seconds(1));
  EXPECT_EQ(store.syncs, 0);

  // The keys come 100 ms apart and the last is followed by 400 ms in all. A single sync means that
  // each key starts the wait anew; a wait counted from the first key would have saved more than
  // once.
  for (std::u16string_view key : {u"clear", u"1", u"+", u"1", u"enter"}) {
    restored.press(key);
    scheduler.advance(std::chrono::milliseconds(100));
  }
  scheduler.advance(std::chrono::milliseconds(300));
  EXPECT_EQ(store.syncs, 1);
  CalculatorController reloaded;
  reloaded.loadPersistedState(persistence);
  // The saved history already holds the last calculation, so the one save ran after enter and not
  // in the middle of typing.
  EXPECT_EQ(reloaded.state().history.front().input, u"1+1");
  EXPECT_EQ(reloaded.state().history, restored.state().history);
}

// A store that fails in the middle of a load.
class FailingStore : public MemoryStore {
 public:
  std::optional<std::u16string> getText(std::string_view key) const override {
    // Other keys still read normally, so the load is under way when the exception comes.
    if (key == "calc_history") throw std::runtime_error("read failed");
    return MemoryStore::getText(key);
  }
};

TEST_F(ControllerTest, AFailingLoadReachesTheCallerAndSavingResumes) {
  FailingStore failing;
  CalcPersistence failingPersistence{failing};
  ManualSaveScheduler scheduler;
  int saves = 0;
  controller.attachSaving(scheduler, [&] { ++saves; });
  EXPECT_THROW(controller.loadPersistedState(failingPersistence), std::runtime_error);
  // Loading itself sets off no save, so whatever holds saving back during a load must be released
  // on the exception path too. Otherwise this key would never be saved.
  keys(u"1");
  scheduler.advance(std::chrono::milliseconds(400));
  EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace numeryx

namespace numeryx {
namespace {

// The old state must not come back after a restart, whenever the window closes: the store is
// empty at once, and the pending save of the old state never runs.
TEST_F(PersistenceTest, ResetEmptiesTheStoreAtOnceAndSavesOnlyTheResetState) {
  restorePersistedSample(controller);
  ManualSaveScheduler scheduler;
  // The save reads the state when it runs, not when it is scheduled, so a save after the reset
  // writes the reset state.
  controller.attachSaving(scheduler, [&] { persistence.save(controller.lasting()); });
  controller.attachStoreClearing([&] { persistence.clear(); });
  persistence.save(controller.lasting());
  // No time passes after these keys, so the save they set off is still waiting when the reset is
  // confirmed.
  keys(u"7 enter 2nd 0 2");

  keys(u"enter");
  EXPECT_EQ(state().view, CalcView::resetConfirm);
  // The scheduler has not moved since the confirming key, so clearing cannot have waited for a
  // scheduled save.
  EXPECT_TRUE(store.values.empty());

  // Long enough for a waiting save to run. If the one from before the reset had survived with its
  // old state, the sample's values would reappear below.
  scheduler.advance(std::chrono::milliseconds(400));
  CalculatorController reloaded;
  reloaded.loadPersistedState(persistence);
  EXPECT_TRUE(reloaded.state().history.empty());
  // The sample had x at 2.5, so 0 shows that the reset value was loaded.
  EXPECT_EQ(reloaded.state().vars.find(u"x"), 0);
  EXPECT_EQ(reloaded.state().storedOp, u"");
  EXPECT_EQ(reloaded.state().dataLists[0].size(), 0U);
  EXPECT_EQ(reloaded.state().modes, state().modes);
}

}  // namespace
}  // namespace numeryx

// Random key sequences, junk included, must never break the controller's invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/utf8.h"
#include "state/controller/calculator_controller.h"
#include "state/controller/enum_names.h"
#include "state/controller/key_table.h"
#include "state/views/distr/distr_forms.h"
#include "tests/support/state_invariants.h"

namespace numeryx {
namespace {

// The keys of the keypad, with the literal keys that the keypad sends too.
std::vector<std::u16string> keypadKeys() {
  std::vector<std::u16string> keys;
  for (const MainKeyEntry& entry : kMainKeys) keys.emplace_back(entry.id);
  for (std::u16string_view extra : {u"lit:A", u"lit:,"}) keys.emplace_back(extra);
  return keys;
}

// The keypad's keys and junk, raw template text included.
std::vector<std::u16string> soakKeys() {
  std::vector<std::u16string> keys = keypadKeys();
  for (std::u16string_view extra :
       {u"lit:", u"", u"bogus", u"raw:enter", u"LEFT", u"lit:frac(", u"lit:Σ(x=▯,▯,▯)", u"lit:^▯",
        u"lit:^\u2061▯\u2060", u"lit:\u2060"}) {
    keys.emplace_back(extra);
  }
  return keys;
}

// Every view can be reached by keys: the views are the enumeration's values, off closing it.
std::vector<CalcView> everyView() {
  std::vector<CalcView> views;
  for (std::size_t i = 0; i < kCalcViewCount; ++i) views.push_back(static_cast<CalcView>(i));
  return views;
}

std::string viewName(CalcView view) { return std::string(enumName(view, kCalcViewNames)); }

std::string joined(const std::vector<std::u16string>& keys) {
  std::string text;
  for (const std::u16string& key : keys) {
    text += ' ';
    text += toUtf8(key);
  }
  return text;
}

// Checks the invariants after every key; with only the keypad's keys (`wellFormed`) also that
// the line stays well formed. Collects the views the keys reached into `reached`.
void soak(CalculatorState start, unsigned seed, int count, const std::vector<std::u16string>& keys,
          bool wellFormed, std::set<CalcView>& reached) {
  CheckedController checked(std::move(start), seed);
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
  std::bernoulli_distribution raw(0.2);
  const auto onKey = static_cast<std::size_t>(std::ranges::find(keys, u"on") - keys.begin());
  // The keys before a failure, so that it can be replayed.
  std::vector<std::u16string> recent;
  for (int i = 0; i < count; ++i) {
    // Switched off, most keys would be ignored: switch on again soon.
    const bool switchOn = checked.state().view == CalcView::off && pick(random) % 4 != 0;
    const std::u16string& key = switchOn ? keys[onKey] : keys[pick(random)];
    const bool rawKey = raw(random);
    if (recent.size() == 40) recent.erase(recent.begin());
    recent.emplace_back(rawKey ? u"raw:" : u"");
    recent.back() += key;
    std::string failure;
    try {
      failure = checked.press(key, rawKey, wellFormed);
    } catch (...) {
      FAIL() << "exception after key '" << toUtf8(key) << "'";
    }
    ASSERT_EQ(failure, "") << "keys:" << joined(recent);
    ASSERT_LT(static_cast<std::size_t>(checked.state().view), kCalcViewCount) << toUtf8(key);
    reached.insert(checked.state().view);
  }
  // Random keys only test the views they reach.
}

CalculatorState startIn(DisplayMode displayMode) {
  CalculatorState start;
  start.modes.displayMode = displayMode;
  return start;
}

// Random keys reach every view but the statistics results, the function table and a
// distribution's result, to which they seldom find the way through a whole set-up or form; the
// runs from the set-ups below reach them.
void expectToReachEveryView(CalculatorState start, unsigned seed,
                            const std::vector<std::u16string>& keys, bool wellFormed) {
  std::set<CalcView> reached;
  soak(std::move(start), seed, 100000, keys, wellFormed, reached);
  for (CalcView view : everyView()) {
    if (view == CalcView::statResults || view == CalcView::tableView ||
        view == CalcView::distrResult) {
      continue;
    }
    EXPECT_TRUE(reached.contains(view)) << viewName(view);
  }
}

TEST(ControllerSoak, RandomKeysInTheTwoDimensionalMode) {
  expectToReachEveryView(startIn(DisplayMode::folio), 1, soakKeys(), false);
}

TEST(ControllerSoak, RandomKeysInTheClassicMode) {
  expectToReachEveryView(startIn(DisplayMode::classic), 3, soakKeys(), false);
}

TEST(ControllerSoak, KeypadKeysKeepTheLineWellFormed) {
  expectToReachEveryView(startIn(DisplayMode::folio), 3, keypadKeys(), true);
}

// The keys of the statistics road: the menu, the set-up, the run and its results.
std::vector<std::u16string> statisticsKeys() {
  std::vector<std::u16string> keys{u"up",    u"down", u"left", u"right",     u"enter", u"2nd",
                                   u"clear", u"on",   u"data", u"statdistr", u"delete"};
  for (char16_t digit = u'1'; digit <= u'9'; ++digit) keys.emplace_back(1, digit);
  return keys;
}

// From a regression set-up over data, random keys run the statistics and roam its results.
TEST(ControllerSoak, StatisticsKeysFromARegressionSetUp) {
  CalculatorState start = startIn(DisplayMode::folio);
  start.dataLists[0] = {1, 2, 3, 4, 5};
  start.dataLists[1] = {2, 4.5, 5.9, 8.2, 9.7};
  start.stat.kind = u"linreg";
  start.view = CalcView::regSetup;
  std::set<CalcView> reached;
  soak(std::move(start), 4, 20000, statisticsKeys(), false, reached);
  EXPECT_TRUE(reached.contains(CalcView::statResults));
}

// The keys of the table's road: the set-up, the table in both modes and the way back through the
// menu and the editors.
std::vector<std::u16string> tableKeys() {
  std::vector<std::u16string> keys{u"up",  u"down",   u"left",  u"right", u"enter", u"2nd",
                                   u"neg", u"delete", u"clear", u".",     u"table", u"varcycle"};
  for (char16_t digit = u'0'; digit <= u'9'; ++digit) keys.emplace_back(1, digit);
  return keys;
}

// From the table's set-up, with a function that calls itself beside an ordinary one, random
// keys roam both kinds of table and edit the functions on the way.
TEST(ControllerSoak, TableKeysFromTheSetUp) {
  CalculatorState start = startIn(DisplayMode::folio);
  start.funcF = u"f(x)+1";
  start.funcG = u"x^2-1/x";
  start.view = CalcView::tableSetup;
  std::set<CalcView> reached;
  soak(std::move(start), 5, 20000, tableKeys(), false, reached);
  EXPECT_TRUE(reached.contains(CalcView::tableView));
}

// From the binomial mode selection, random keys choose modes, type into the forms, compute
// single values, lists and ALL, and wander through the menu to the other distributions.
TEST(ControllerSoak, DistributionKeysFromTheModeSelection) {
  std::vector<std::u16string> keys = statisticsKeys();
  for (std::u16string_view extra : {u"0", u".", u"neg", u"EE", u"mode"}) keys.emplace_back(extra);
  CalculatorState start = startIn(DisplayMode::folio);
  start.dataLists[0] = {0, 1, 2, 3};
  RandomSource random(5);
  KeyContext context{start, random};
  applyDistrAction(context, u"binompdf");
  std::set<CalcView> reached;
  soak(std::move(start), 6, 20000, keys, false, reached);
  for (CalcView view : {CalcView::distrForm, CalcView::distrResult, CalcView::dataEditor}) {
    EXPECT_TRUE(reached.contains(view)) << viewName(view);
  }
}

}  // namespace
}  // namespace numeryx

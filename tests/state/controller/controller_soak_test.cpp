// Random key sequences, junk included, must never break the controller's invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/utf8.h"
#include "state/controller/calculator_controller.h"
#include "state/controller/key_table.h"
#include "state/text/template_parts.h"
#include "state/views/convert/conversion_menus.h"
#include "state/views/data/data_editor_keys.h"
#include "state/views/distr/distr_calc.h"
#include "state/views/distr/distr_forms.h"
#include "state/views/menu/menu_pages.h"
#include "state/views/mode/mode_table.h"
#include "state/views/op/op_editor.h"
#include "state/views/table/table_values.h"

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
  for (std::u16string_view extra : {u"lit:", u"", u"bogus", u"raw:enter", u"LEFT", u"lit:frac(",
                                    u"lit:Σ(x=▯,▯,▯)", u"lit:^▯"}) {
    keys.emplace_back(extra);
  }
  return keys;
}

const std::set<CalcView> kReachableViews{
    CalcView::main,       CalcView::off,         CalcView::menu,        CalcView::convertSubMenu,
    CalcView::modeMenu,   CalcView::setOpEdit,   CalcView::resetMenu,   CalcView::resetConfirm,
    CalcView::dataEditor, CalcView::regSetup,    CalcView::statResults, CalcView::distrModeSelect,
    CalcView::distrForm,  CalcView::distrResult, CalcView::tableEditFn, CalcView::tableSetup,
    CalcView::tableView,  CalcView::exprEdit,    CalcView::exprPrompt,
};

std::string describe(const CalculatorState& state, const std::u16string& key) {
  return "after key '" + toUtf8(key) + "' on line '" + toUtf8(state.input) + "' cursor " +
         std::to_string(state.cursor);
}

void expectIndicesWithinTheirPages(const CalculatorState& state, const std::u16string& key) {
  const std::span<const MenuPage> pages = openMenuPages(state);
  if (state.view == CalcView::menu) {
    ASSERT_FALSE(pages.empty()) << describe(state, key);
    ASSERT_GE(state.menu.pageIndex, 0) << describe(state, key);
    ASSERT_LT(state.menu.pageIndex, static_cast<int>(pages.size())) << describe(state, key);
    const auto items = static_cast<int>(pages[state.menu.pageIndex].items.size());
    ASSERT_GE(state.menu.itemIndex, 0) << describe(state, key);
    ASSERT_LT(state.menu.itemIndex, items) << describe(state, key);
  }
  if (state.view == CalcView::convertSubMenu) {
    ASSERT_TRUE(state.convert.menu) << describe(state, key);
    const auto items = static_cast<int>(conversionPage(*state.convert.menu).items.size());
    ASSERT_GE(state.convert.index, 0) << describe(state, key);
    ASSERT_LT(state.convert.index, items) << describe(state, key);
  }
}

// The mode grid's cursor stands on an option, the reset highlight on an answer, the operation
// editor's cursor within a text that grows past its limit by one piece at most (no key sends
// more than 16 characters).
void expectCursorsWithinTheirViews(const CalculatorState& state, const std::u16string& key) {
  if (state.view == CalcView::modeMenu) {
    ASSERT_GE(state.modeMenu.row, 0) << describe(state, key);
    ASSERT_LT(state.modeMenu.row, kModeRowCount) << describe(state, key);
    ASSERT_GE(state.modeMenu.column, 0) << describe(state, key);
    ASSERT_LT(state.modeMenu.column, static_cast<int>(modeRowOptions(state.modeMenu.row).size()))
        << describe(state, key);
  }
  if (state.view == CalcView::resetMenu) {
    ASSERT_TRUE(state.reset.index == 0 || state.reset.index == 1) << describe(state, key);
  }
  if (state.view == CalcView::setOpEdit) {
    ASSERT_GE(state.opEdit.cursor, 0) << describe(state, key);
    ASSERT_LE(state.opEdit.cursor, static_cast<int>(state.opEdit.text.size()))
        << describe(state, key);
    ASSERT_LT(state.opEdit.text.size(), static_cast<std::size_t>(kOpTextLimit + 16))
        << describe(state, key);
  }
}

void expectStatisticsWithinBounds(const CalculatorState& state, const std::u16string& key) {
  const DataEditorState& editor = state.dataEditor;
  ASSERT_GE(editor.list, 0) << describe(state, key);
  ASSERT_LE(editor.list, 2) << describe(state, key);
  const auto length = static_cast<int>(state.dataLists[editor.list].size());
  ASSERT_GE(editor.row, 0) << describe(state, key);
  ASSERT_LE(editor.row, length) << describe(state, key);
  // Typing stops at the editor's limit; a binomial ALL may write up to n = 49.
  for (const auto& list : state.dataLists) {
    ASSERT_LE(static_cast<int>(list.size()), std::max(kDataListLimit, kMostTrials + 1))
        << describe(state, key);
  }
  ASSERT_NE(state.stat.xList, state.stat.yList) << describe(state, key);
  if (state.view == CalcView::statResults) {
    ASSERT_TRUE(state.stat.lastResult) << describe(state, key);
    ASSERT_GE(state.stat.resultsRow, 0) << describe(state, key);
    ASSERT_LT(state.stat.resultsRow, static_cast<int>(state.stat.resultValues.size()))
        << describe(state, key);
  }
}

// The mode option exists, the selected field is an editable one of the form, and the result
// screen's cursors stand on their options.
void expectDistributionsWithinBounds(const CalculatorState& state, const std::u16string& key) {
  const DistrState& distr = state.distr;
  if (state.view == CalcView::distrModeSelect) {
    const auto modes = static_cast<int>(offeredDistrModes(distr.kind).size());
    ASSERT_GE(distr.modeIndex, 0) << describe(state, key);
    ASSERT_LT(distr.modeIndex, modes) << describe(state, key);
  }
  if (state.view == CalcView::distrForm) {
    ASSERT_GE(distr.fieldIndex, 0) << describe(state, key);
    ASSERT_LT(distr.fieldIndex, static_cast<int>(distr.fields.size())) << describe(state, key);
    ASSERT_FALSE(distr.fields[static_cast<std::size_t>(distr.fieldIndex)].readOnly)
        << describe(state, key);
  }
  if (state.view == CalcView::distrResult) {
    const auto options = static_cast<int>(kDistrStoreOptions.size());
    ASSERT_FALSE(distr.resultText.empty()) << describe(state, key);
    ASSERT_TRUE(distr.storeIndex >= 0 && distr.storeIndex < options) << describe(state, key);
    ASSERT_TRUE(distr.storedIndex >= 0 && distr.storedIndex < options) << describe(state, key);
    ASSERT_TRUE(distr.resultRow == 0 || distr.resultRow == 1) << describe(state, key);
    ASSERT_TRUE(distr.resultAction == 0 || distr.resultAction == 1) << describe(state, key);
  }
}

// The editors' cursors stay within their texts, the set-up on one of its three rows, the
// questions within their names; the table shows evaluated rows for exactly the x values in view.
void expectTableAndEvaluatorWithinBounds(const CalculatorState& state, const std::u16string& key) {
  const TableState& table = state.table;
  ASSERT_GE(table.editCursor, 0) << describe(state, key);
  ASSERT_LE(table.editCursor, static_cast<int>(table.editText.size())) << describe(state, key);
  ASSERT_GE(table.setupRow, 0) << describe(state, key);
  ASSERT_LE(table.setupRow, 2) << describe(state, key);
  ASSERT_GE(state.expr.cursor, 0) << describe(state, key);
  ASSERT_LE(state.expr.cursor, static_cast<int>(state.expr.text.size())) << describe(state, key);
  if (state.view == CalcView::exprPrompt) {
    ASSERT_LT(state.expr.promptIndex, static_cast<int>(state.expr.promptVars.size()))
        << describe(state, key);
  }
  if (state.view != CalcView::tableView) return;
  ASSERT_GE(table.viewTop, 0) << describe(state, key);
  const auto count = static_cast<int>(table.askXList.size());
  if (!state.tableAuto) {
    ASSERT_LE(table.viewTop, count) << describe(state, key);
  }
  for (int k = 0; k < kTableRowsInView; ++k) {
    const int index = table.viewTop + k;
    if (!state.tableAuto && index >= count) break;
    const double x = state.tableAuto ? autoRowX(state.tableStart, state.tableStep, index)
                                     : table.askXList[static_cast<std::size_t>(index)];
    ASSERT_NE(shownRowAt(table, x), nullptr) << describe(state, key);
  }
}

// With only the keypad's keys, the line stays well formed after every key: each template
// opening has its separators and its closing, in order.
// Collects the views the keys reached into `reached`.
void soak(CalculatorState start, unsigned seed, int count, const std::vector<std::u16string>& keys,
          bool wellFormed, std::set<CalcView>& reached) {
  CalculatorController controller(std::move(start), seed);
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
  std::bernoulli_distribution raw(0.2);
  const auto onKey = static_cast<std::size_t>(std::ranges::find(keys, u"on") - keys.begin());
  for (int i = 0; i < count; ++i) {
    // Switched off, most keys would be ignored: switch on again soon.
    const bool switchOn = controller.state().view == CalcView::off && pick(random) % 4 != 0;
    const std::u16string& key = switchOn ? keys[onKey] : keys[pick(random)];
    try {
      if (raw(random)) {
        controller.pressRaw(key);
      } else {
        controller.press(key);
      }
    } catch (...) {
      FAIL() << "exception " << describe(controller.state(), key);
    }
    const CalculatorState& state = controller.state();
    reached.insert(state.view);
    const int historySize = static_cast<int>(state.history.size());
    ASSERT_GE(state.cursor, 0) << describe(state, key);
    ASSERT_LE(state.cursor, static_cast<int>(state.input.size())) << describe(state, key);
    ASSERT_TRUE(kReachableViews.contains(state.view)) << describe(state, key);
    expectIndicesWithinTheirPages(state, key);
    expectCursorsWithinTheirViews(state, key);
    expectStatisticsWithinBounds(state, key);
    expectDistributionsWithinBounds(state, key);
    expectTableAndEvaluatorWithinBounds(state, key);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_FALSE(state.view == CalcView::off && state.shift) << describe(state, key);
    ASSERT_GE(state.main.recallIndex, 0);
    ASSERT_LE(state.main.recallIndex, historySize) << describe(state, key);
    ASSERT_LE(state.main.hiddenHistory, historySize) << describe(state, key);
    // The mode grid may switch to the classic mode, whose line is plain text.
    if (wellFormed && state.modes.displayMode == DisplayMode::folio) {
      ASSERT_TRUE(isWellFormedLine(state.input)) << describe(state, key);
    }
  }
  // Random keys only test the views they reach.
}

CalculatorState startIn(DisplayMode displayMode) {
  CalculatorState start;
  start.modes.displayMode = displayMode;
  return start;
}

// Random keys reach every view but the statistics results, the function table and the
// distribution results, to which they do not find the way through a whole set-up or form (with
// both the table and the distributions on the road, not always within the run); the runs from
// the set-ups below reach them.
void expectToReachEveryView(CalculatorState start, unsigned seed,
                            const std::vector<std::u16string>& keys, bool wellFormed) {
  std::set<CalcView> reached;
  soak(std::move(start), seed, 100000, keys, wellFormed, reached);
  for (CalcView view : kReachableViews) {
    if (view == CalcView::statResults || view == CalcView::tableView ||
        view == CalcView::distrResult) {
      continue;
    }
    EXPECT_TRUE(reached.contains(view)) << static_cast<int>(view);
  }
}

TEST(ControllerSoak, RandomKeysInTheTwoDimensionalMode) {
  expectToReachEveryView(startIn(DisplayMode::folio), 1, soakKeys(), false);
}

TEST(ControllerSoak, RandomKeysInTheClassicMode) {
  expectToReachEveryView(startIn(DisplayMode::classic), 2, soakKeys(), false);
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
  soak(std::move(start), 5, 20000, keys, false, reached);
  for (CalcView view : {CalcView::distrForm, CalcView::distrResult, CalcView::dataEditor}) {
    EXPECT_TRUE(reached.contains(view)) << static_cast<int>(view);
  }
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

}  // namespace
}  // namespace numeryx

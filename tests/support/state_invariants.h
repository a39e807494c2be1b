#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_error.h"
#include "engine/expression_engine.h"
#include "engine/utf8.h"
#include "state/controller/calculator_controller.h"
#include "state/controller/variable_values.h"
#include "state/format/shown_value_input.h"
#include "state/text/normalize/normalize.h"
#include "state/text/template_parts.h"
#include "state/text/template_syntax.h"
#include "state/views/convert/conversion_menus.h"
#include "state/views/data/data_editor_keys.h"
#include "state/views/distr/distr_calc.h"
#include "state/views/distr/distr_forms.h"
#include "state/views/menu/menu_pages.h"
#include "state/views/mode/mode_table.h"
#include "state/views/op/op_editor.h"
#include "state/views/table/table_values.h"

namespace numeryx {

// What must hold after every key, whatever came before. Each check names what broke, or gives
// an empty text; a new view adds its check to kStateChecks. Shared by the soak tests and the
// key fuzzer, so both hold the controller to the same rules.
namespace invariants {

inline std::string within(std::string_view what, long value, long low, long high) {
  if (value >= low && value <= high) return {};
  return std::string(what) + " " + std::to_string(value) + " outside " + std::to_string(low) +
         ".." + std::to_string(high);
}

inline std::string mainLine(const CalculatorState& state) {
  const auto historySize = static_cast<long>(state.history.size());
  for (const std::string& failure :
       {within("cursor", state.cursor, 0, static_cast<long>(state.input.size())),
        within("recall index", state.main.recallIndex, 0, historySize),
        within("hidden history", state.main.hiddenHistory, 0, historySize)}) {
    if (!failure.empty()) return failure;
  }
  if (state.view == CalcView::off && state.shift) return "2nd armed while off";
  return {};
}

inline std::string menuPages(const CalculatorState& state) {
  if (state.view == CalcView::menu) {
    const std::span<const MenuPage> pages = openMenuPages(state);
    if (pages.empty()) return "a menu without pages";
    if (auto failure = within("menu page", state.menu.pageIndex, 0, long(pages.size()) - 1);
        !failure.empty()) {
      return failure;
    }
    return within("menu item", state.menu.itemIndex, 0,
                  long(pages[state.menu.pageIndex].items.size()) - 1);
  }
  if (state.view == CalcView::convertSubMenu) {
    if (!state.convert.menu) return "a conversion page without its menu";
    return within("conversion item", state.convert.index, 0,
                  long(conversionPage(*state.convert.menu).items.size()) - 1);
  }
  return {};
}

inline std::string modeGrid(const CalculatorState& state) {
  if (state.view != CalcView::modeMenu) return {};
  if (auto failure = within("mode row", state.modeMenu.row, 0, kModeRowCount - 1);
      !failure.empty()) {
    return failure;
  }
  return within("mode column", state.modeMenu.column, 0,
                long(modeRowOptions(state.modeMenu.row).size()) - 1);
}

inline std::string resetAnswer(const CalculatorState& state) {
  if (state.view != CalcView::resetMenu) return {};
  return within("reset answer", state.reset.index, 0, 1);
}

// The operation editor's text grows past its limit by one piece at most (no key sends more
// than 16 characters).
inline std::string opEditor(const CalculatorState& state) {
  if (state.view != CalcView::setOpEdit) return {};
  if (auto failure =
          within("operation cursor", state.opEdit.cursor, 0, long(state.opEdit.text.size()));
      !failure.empty()) {
    return failure;
  }
  return within("operation length", long(state.opEdit.text.size()), 0, kOpTextCapacity);
}

inline std::string statistics(const CalculatorState& state) {
  const DataEditorState& editor = state.dataEditor;
  if (auto failure = within("data list", editor.list, 0, 2); !failure.empty()) return failure;
  if (auto failure = within("data row", editor.row, 0, long(state.dataLists[editor.list].size()));
      !failure.empty()) {
    return failure;
  }
  for (const auto& list : state.dataLists) {
    if (auto failure = within("list length", long(list.size()), 0, kDataListCapacity);
        !failure.empty()) {
      return failure;
    }
  }
  if (state.stat.xList == state.stat.yList) return "x and y on the same list";
  if (state.view == CalcView::statResults) {
    if (!state.stat.lastResult) return "results without a result";
    return within("results row", state.stat.resultsRow, 0,
                  long(state.stat.resultValues.size()) - 1);
  }
  return {};
}

// The editors' cursors stay within their texts, the set-up on one of its three rows, the
// questions within their names; the table shows evaluated rows for exactly the x values in view.
inline std::string tableAndEvaluator(const CalculatorState& state) {
  const TableState& table = state.table;
  for (const std::string& failure :
       {within("function cursor", table.editCursor, 0, long(table.editText.size())),
        within("set-up row", table.setupRow, 0, 2),
        within("expression cursor", state.expr.cursor, 0, long(state.expr.text.size()))}) {
    if (!failure.empty()) return failure;
  }
  if (state.view == CalcView::exprPrompt) {
    return within("question", state.expr.promptIndex, 0, long(state.expr.promptVars.size()) - 1);
  }
  if (state.view != CalcView::tableView) return {};
  const auto count = static_cast<long>(table.askXList.size());
  if (auto failure = within("table top", table.viewTop, 0, state.tableAuto ? LONG_MAX : count);
      !failure.empty()) {
    return failure;
  }
  for (int k = 0; k < kTableRowsInView; ++k) {
    const long index = table.viewTop + k;
    if (!state.tableAuto && index >= count) break;
    const double x = state.tableAuto ? autoRowX(state.tableStart, state.tableStep, index)
                                     : table.askXList[static_cast<std::size_t>(index)];
    if (shownRowAt(table, x) == nullptr) return "table row " + std::to_string(k) + " not evaluated";
  }
  return {};
}

// The mode option exists, the selected field is an editable one of the form, and the result
// screen's cursors stand on their options.
inline std::string distributions(const CalculatorState& state) {
  const DistrState& distr = state.distr;
  const long options = static_cast<long>(kDistrStoreOptions.size());
  switch (state.view) {
    case CalcView::distrModeSelect:
      return within("mode option", distr.modeIndex, 0,
                    long(offeredDistrModes(distr.kind).size()) - 1);
    case CalcView::distrForm:
      if (auto failure = within("form field", distr.fieldIndex, 0, long(distr.fields.size()) - 1);
          !failure.empty()) {
        return failure;
      }
      if (distr.fields[static_cast<std::size_t>(distr.fieldIndex)].readOnly) {
        return "a read-only field selected";
      }
      return {};
    case CalcView::distrResult:
      if (distr.resultText.empty()) return "a result screen without a result";
      for (const std::string& failure : {within("store option", distr.storeIndex, 0, options - 1),
                                         within("stored option", distr.storedIndex, 0, options - 1),
                                         within("result row", distr.resultRow, 0, 1),
                                         within("result action", distr.resultAction, 0, 1)}) {
        if (!failure.empty()) return failure;
      }
      return {};
    default:
      return {};
  }
}

// Every variable, written into a line as the recall menu and the other roads insert it, reads
// back as the same value in the current number base.
inline std::string insertedValues(const CalculatorState& state) {
  for (const auto& [name, re] : state.vars) {
    const Complex value = variableValue(state, name);
    // Beyond the calculator's range a value cannot be evaluated, however it is written.
    if (!(std::hypot(value.re, value.im) < 1e99)) continue;
    const std::u16string text = valueAsInput(value, state.modes.numberBase);
    RandomSource random(1);
    const ExpressionEngine engine(AngleMode::rad, {}, random, {}, false);
    Complex back;
    try {
      back = engine.evaluateComplex(normalize(text, state.modes.numberBase, AngleMode::rad));
    } catch (const CalcError& error) {
      return "the value of " + toUtf8(name) + " inserted as " + toUtf8(text) +
             " fails: " + toUtf8(error.message());
    }
    if (back.re != value.re || back.im != value.im) {
      return "the value of " + toUtf8(name) + " inserted as " + toUtf8(text) + " reads back as " +
             std::to_string(back.re) + "+" + std::to_string(back.im) + "i";
    }
  }
  return {};
}

using StateCheck = std::string (*)(const CalculatorState&);
inline constexpr StateCheck kStateChecks[] = {mainLine,          menuPages,     modeGrid,
                                              resetAnswer,       opEditor,      statistics,
                                              tableAndEvaluator, distributions, insertedValues};

}  // namespace invariants

namespace invariants {

struct EditedLine {
  const char* name;
  const std::u16string& text;
  int cursor;
};

// Every line the editor writes, the main line's and those of the other places.
inline std::vector<EditedLine> editedLines(const CalculatorState& state) {
  return {{"main line", state.input, state.cursor},
          {"function", state.table.editText, state.table.editCursor},
          {"evaluator", state.expr.text, state.expr.cursor},
          {"operation", state.opEdit.text, state.opEdit.cursor},
          {"form field", state.distr.edit.text, state.distr.edit.cursor},
          {"table set-up", state.table.setupEdit.text, state.table.setupEdit.cursor},
          {"ask-x value", state.table.askXEdit.text, state.table.askXEdit.cursor},
          {"data entry", state.dataEditor.entry.text, state.dataEditor.entry.cursor},
          {"evaluator's answer", state.expr.promptEdit.text, state.expr.promptEdit.cursor}};
}

// Which of the edited lines are well formed, in the order of editedLines.
inline std::vector<bool> wellFormedLines(const CalculatorState& state) {
  std::vector<bool> wellFormed;
  for (const EditedLine& line : editedLines(state)) {
    wellFormed.push_back(isWellFormedLine(line.text));
  }
  return wellFormed;
}

}  // namespace invariants

// The first broken rule after `key`, with where it broke; empty when every rule holds. In the
// two-dimensional mode a key of the keypad keeps the main line well formed (`keypadOnly`), and
// every other edited line that was well formed before it (`wellFormedBefore`; none given: the
// main line alone; a line typed in the classic mode is not): each template opening has its
// separators and its closing, in order, each exponent box its end mark, and the cursor never
// stands between a box's "^" and its mark.
inline std::string brokenInvariant(const CalculatorState& state, std::u16string_view key,
                                   bool keypadOnly,
                                   const std::vector<bool>& wellFormedBefore = {}) {
  std::string failure;
  for (invariants::StateCheck check : invariants::kStateChecks) {
    failure = check(state);
    if (!failure.empty()) break;
  }
  if (!failure.empty()) {
    return failure + " after key '" + toUtf8(key) + "' on line '" + toUtf8(state.input) +
           "' cursor " + std::to_string(state.cursor);
  }
  if (!keypadOnly || state.modes.displayMode != DisplayMode::folio) return {};
  const std::vector<invariants::EditedLine> lines = invariants::editedLines(state);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const invariants::EditedLine& line = lines[i];
    if (i > 0 && (i >= wellFormedBefore.size() || !wellFormedBefore[i])) continue;
    const int cursor = std::clamp(line.cursor, 0, static_cast<int>(line.text.size()));
    if (!isWellFormedLine(line.text)) {
      failure = "a malformed line";
    } else if (cursor < static_cast<int>(line.text.size()) && line.text[cursor] == kExponentOpen) {
      failure = "the cursor inside an exponent box's opening";
    }
    if (!failure.empty()) {
      return failure + " (" + line.name + ") after key '" + toUtf8(key) + "' on line '" +
             toUtf8(line.text) + "' cursor " + std::to_string(line.cursor);
    }
  }
  return {};
}

// A controller whose keys are counted as they notify: every key notifies exactly once, except
// that a calculator switched off ignores all keys but "on" in silence.
class CheckedController {
 public:
  CheckedController(CalculatorState start, unsigned seed) : controller_(std::move(start), seed) {
    controller_.addListener([this] { ++notifications_; });
  }

  CalculatorController& controller() { return controller_; }
  const CalculatorState& state() const { return controller_.state(); }

  // Presses `key` (through pressRaw when `raw`) and gives the first broken rule, if any.
  std::string press(std::u16string_view key, bool raw, bool keypadOnly) {
    const bool ignored = controller_.state().view == CalcView::off && key != u"on";
    const std::vector<bool> wellFormedBefore = invariants::wellFormedLines(controller_.state());
    notifications_ = 0;
    if (raw) {
      controller_.pressRaw(key);
    } else {
      controller_.press(key);
    }
    const int expected = ignored ? 0 : 1;
    if (notifications_ != expected) {
      return std::to_string(notifications_) + " notifications after key '" + toUtf8(key) + "'";
    }
    return brokenInvariant(controller_.state(), key, keypadOnly, wellFormedBefore);
  }

 private:
  CalculatorController controller_;
  int notifications_ = 0;
};

}  // namespace numeryx

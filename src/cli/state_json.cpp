/*
 * Turns a controller's state into one JSON text. stateToJson fills the top level and hands the
 * larger sections to helpers, which read the same CalculatorState and return an object each. The
 * ordered JSON type writes members in the order they are listed, so moving a line here changes the
 * output. The sections are written whatever view is open, with empty arrays or null where the
 * state holds nothing.
 */
#include "cli/state_json.h"

#include <array>
#include <nlohmann/json.hpp>

#include "display/screens/screen.h"
#include "display/screens/screen_rows.h"
#include "engine/utf8.h"
#include "state/controller/enum_names.h"
#include "state/views/convert/conversion_menus.h"
#include "state/views/menu/menu_pages.h"

namespace numeryx {
namespace {

using Json = nlohmann::ordered_json;

// UTF-16 text from the state has to pass through here, as JSON strings hold UTF-8.
Json text(std::u16string_view value) { return toUtf8(value); }

// An absent text becomes null, which a reader can tell from a present but empty one, written as
// "".
Json optionalText(const std::optional<std::u16string>& value) {
  return value ? text(*value) : Json(nullptr);
}

// For names that are already narrow strings and need no conversion from UTF-16.
Json name(std::string_view value) { return std::string(value); }

// The indices are written as stored, also when no page is open and the array is empty.
Json menuJson(const CalculatorState& state) {
  Json pages = Json::array();
  for (const MenuPage& page : openMenuPages(state)) {
    Json items = Json::array();
    for (const MenuItem& item : page.items) items.push_back(text(menuItemLabel(state, item)));
    // A braced list whose elements are all pairs starting with a string becomes an object, not an
    // array; the helpers below build their objects the same way.
    pages.push_back({{"title", text(page.title)}, {"items", std::move(items)}});
  }
  return {{"pages", std::move(pages)},
          {"pageIndex", state.menu.pageIndex},
          {"itemIndex", state.menu.itemIndex}};
}

// Without an open conversion menu the title is "" and the items are an empty array, while the
// index is still written.
Json convertJson(const CalculatorState& state) {
  Json items = Json::array();
  std::u16string_view title;
  if (state.convert.menu) {
    const ConversionPage page = conversionPage(*state.convert.menu);
    title = page.title;
    for (std::u16string_view item : page.items) items.push_back(text(item));
  }
  return {{"title", text(title)}, {"items", std::move(items)}, {"index", state.convert.index}};
}

Json opEditJson(const CalculatorState& state) {
  return {{"text", text(state.opEdit.text)},
          {"cursor", state.opEdit.cursor},
          {"saved", state.opEdit.saved},
          {"count", state.opCount}};
}

Json dataEditorJson(const CalculatorState& state) {
  const DataEditorState& editor = state.dataEditor;
  return {{"list", editor.list},
          {"row", editor.row},
          {"buffer", text(editor.entry.text)},
          {"bufferLoaded", editor.bufferLoaded}};
}

Json statJson(const CalculatorState& state) {
  // Indexed by the value of stat.setupRow, so the names must keep the order of that type: 0 gives
  // xData and 4 gives calc. A value added there needs a name here, or the lookup below reads past
  // the end.
  constexpr auto kSetupRowNames =
      std::to_array<std::string_view>({"xData", "yData", "freq", "regEq", "calc"});
  const StatState& stat = state.stat;
  Json rows = Json::array();
  // Before there is a result the rows stay an empty array, not null.
  if (stat.lastResult) {
    for (const StatResultRow& row : stat.lastResult->rows) {
      rows.push_back({{"label", text(row.label)}, {"value", text(row.value)}});
    }
  }
  return {{"kind", text(stat.kind)},
          {"setupRow", name(kSetupRowNames[static_cast<std::size_t>(stat.setupRow)])},
          {"xList", stat.xList},
          {"yList", stat.yList},
          {"freqList", stat.freqList},
          {"regEqTarget", stat.regEqTarget},
          {"results", std::move(rows)},
          {"resultsRow", stat.resultsRow}};
}

// A failing cell shows "-"; its message is given beside it, so that a failure can be told apart
// from another.
Json tableCellJson(const TableCell& cell) {
  return {{"text", text(cell.text)}, {"failure", optionalText(cell.failure)}};
}

// Start, step and auto are read from the state itself, the rest from its table part. Only the rows
// in shownRows are written, each with x and its two function cells.
Json tableJson(const CalculatorState& state) {
  const TableState& table = state.table;
  Json rows = Json::array();
  for (const TableRowCells& row : table.shownRows) {
    rows.push_back({{"x", row.x}, {"f", tableCellJson(row.f)}, {"g", tableCellJson(row.g)}});
  }
  return {{"editFn", text(table.editFn)},
          {"editText", text(table.editText)},
          {"editCursor", table.editCursor},
          {"varCycleLast", optionalText(table.editMemory.varCycleText)},
          {"varCyclePos", table.editMemory.varCycleCursor},
          {"start", state.tableStart},
          {"step", state.tableStep},
          {"auto", state.tableAuto},
          {"setupRow", table.setupRow},
          {"setupBuffer", text(table.setupEdit.text)},
          {"viewTop", table.viewTop},
          {"askXList", table.askXList},
          {"askXBuffer", text(table.askXEdit.text)},
          {"shownRows", std::move(rows)}};
}

Json exprJson(const CalculatorState& state) {
  const ExprState& expr = state.expr;
  Json names = Json::array();
  for (const std::u16string& name : expr.promptVars) names.push_back(text(name));
  // Made an object at once, so that it prints as {} and not as null when no prompt has a value
  // yet.
  Json values = Json::object();
  for (const auto& [name, value] : expr.promptValues) values[toUtf8(name)] = text(value);
  return {{"text", text(expr.text)},
          {"cursor", expr.cursor},
          {"varCycleLast", optionalText(expr.memory.varCycleText)},
          {"varCyclePos", expr.memory.varCycleCursor},
          {"promptVars", std::move(names)},
          {"promptIndex", expr.promptIndex},
          {"promptValues", std::move(values)},
          {"promptBuffer", text(expr.promptEdit.text)}};
}

Json distrJson(const CalculatorState& state) {
  const DistrState& distr = state.distr;
  Json fields = Json::array();
  for (const DistrField& field : distr.fields) {
    // Any type other than list is written as numeric, so a further field type would need a name of
    // its own here.
    fields.push_back({{"label", text(field.label)},
                      {"value", text(field.value)},
                      {"type", name(field.type == DistrFieldType::list ? "list" : "numeric")},
                      {"readOnly", field.readOnly}});
  }
  return {{"kind", text(distr.kind)},
          {"title", text(distr.title)},
          {"mode", text(distr.mode)},
          {"modeIndex", distr.modeIndex},
          {"fields", std::move(fields)},
          {"fieldIndex", distr.fieldIndex},
          {"editBuffer", text(distr.edit.text)},
          {"resultText", text(distr.resultText)},
          {"storeIndex", distr.storeIndex},
          {"storedIndex", distr.storedIndex},
          {"resultRow", distr.resultRow},
          {"resultAction", distr.resultAction}};
}

}  // namespace

std::string stateToJson(const CalculatorController& controller) {
  const CalculatorState& state = controller.state();
  Json history = Json::array();
  for (const HistoryEntry& entry : state.history) {
    Json item{{"input", text(entry.input)}, {"result", text(entry.result)}};
    // Left out when the entry has none, unlike the optional texts, which are written as null.
    if (entry.opN) item["opN"] = *entry.opN;
    history.push_back(std::move(item));
  }
  Json vars = Json::object();
  for (const auto& [variable, value] : state.vars) vars[toUtf8(variable)] = value;
  Json varsImaginary = Json::object();
  for (const auto& [variable, value] : state.varsImaginary) {
    varsImaginary[toUtf8(variable)] = value;
  }
  Json lists = Json::array();
  for (const auto& list : state.dataLists) lists.push_back(list);
  Json screen = Json::array();
  // Built from the same state as the fields below, so the rows and the fields describe one moment.
  for (const std::u16string& row : screenRows(buildScreen(state))) screen.push_back(text(row));

  // The arrays and objects built above are moved in, so they must not be read after this. The
  // theme is kept outside state.modes but written among the modes.
  const Json json{
      {"view", name(enumName(state.view, kCalcViewNames))},
      {"input", text(state.input)},
      {"cursor", state.cursor},
      {"result", text(state.result)},
      {"exactForm", optionalText(state.exactForm)},
      {"error", optionalText(state.errorMessage)},
      {"shift", state.shift},
      {"insertMode", state.insertMode},
      {"stoPending", state.main.stoPending},
      {"stoActive", state.main.stoActive},
      {"stoTarget", optionalText(state.main.stoTarget)},
      {"showMixed", state.showMixed},
      {"recallIndex", state.main.recallIndex},
      {"hiddenHistory", state.main.hiddenHistory},
      {"exitedExp", state.main.line.exitedExp},
      {"history", std::move(history)},
      {"vars", std::move(vars)},
      {"ansImaginary", state.ansImaginary},
      {"varsImaginary", std::move(varsImaginary)},
      {"modes",
       {{"angle", name(enumName(state.modes.angleMode, kAngleModeNames))},
        {"notation", name(enumName(state.modes.notationMode, kNotationModeNames))},
        {"fix", state.modes.fixDigits},
        {"base", name(enumName(state.modes.numberBase, kNumberBaseNames))},
        {"display", name(enumName(state.modes.displayMode, kDisplayModeNames))},
        {"complex", name(enumName(state.modes.complexMode, kComplexModeNames))},
        {"theme", name(enumName(state.theme, kCalcThemeNames))}}},
      {"lists", std::move(lists)},
      {"funcF", text(state.funcF)},
      {"funcG", text(state.funcG)},
      {"storedOp", text(state.storedOp)},
      {"screen", std::move(screen)},
      {"menu", menuJson(state)},
      {"convert", convertJson(state)},
      {"modeMenu", {{"row", state.modeMenu.row}, {"column", state.modeMenu.column}}},
      {"reset", {{"index", state.reset.index}}},
      {"opEdit", opEditJson(state)},
      {"dataEditor", dataEditorJson(state)},
      {"stat", statJson(state)},
      {"table", tableJson(state)},
      {"expr", exprJson(state)},
      {"distr", distrJson(state)},
  };
  // Indents by two spaces. The library throws on a string that is not valid UTF-8 and writes a NaN
  // or infinite number as null.
  return json.dump(2);
}

}  // namespace numeryx

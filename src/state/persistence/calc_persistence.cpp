/*
 * Turns the calculator's lasting state into separate entries of a key-value store and back.
 * Scalars and plain texts go in directly, modes and theme as names, while variables, history and
 * data lists become small JSON texts assembled by hand and parsed with a size and depth limit.
 * Reading treats each key on its own: a missing or unusable entry leaves the caller's base value
 * or a fixed default, and the rest still loads. Saving and clearing end with one sync, whose
 * result they return. The same key constants serve writing, reading and the reset, so a new field
 * has to appear in all three places.
 */
#include "state/persistence/calc_persistence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/utf8.h"
#include "state/controller/enum_names.h"
#include "state/controller/key_table.h"
#include "state/format/ecma_number_format.h"
#include "state/views/data/data_editor_keys.h"
#include "state/views/op/op_editor.h"

namespace numeryx {
namespace {

using Json = nlohmann::json;

// Applies on both sides: writing takes the first 50 entries, and reading stops once 50 usable ones
// are collected.
constexpr std::size_t kHistoryLimit = 50;
// Far beyond anything a key sequence types; longer texts come from a damaged or foreign store.
constexpr std::size_t kTextLimit = 10000;
// A full history of the longest texts stays well below it.
constexpr std::size_t kJsonTextLimit = 4 * kHistoryLimit * 2 * kTextLimit;
// The stored shapes nest two deep (a list of history entries of texts).
constexpr int kJsonDepthLimit = 4;

// These strings are the stored format itself. With a changed spelling, values already in a store
// are no longer found, and the reset no longer removes them.
constexpr std::string_view kAngleKey = "calc_angle";
constexpr std::string_view kNotationKey = "calc_notation";
constexpr std::string_view kBaseKey = "calc_base";
constexpr std::string_view kDisplayKey = "calc_display";
constexpr std::string_view kComplexKey = "calc_complex";
constexpr std::string_view kFloatKey = "calc_float";
constexpr std::string_view kVarsKey = "calc_vars";
// Newer than the others: a store without it holds a real ans.
constexpr std::string_view kAnsImaginaryKey = "calc_ans_im";
// Newer still: a store without it holds real user variables.
constexpr std::string_view kVarsImaginaryKey = "calc_vars_im";
constexpr std::string_view kHistoryKey = "calc_history";
// The position in this array is the index into the state's data lists, so the order ties each
// stored list to its column.
constexpr std::array<std::string_view, 3> kListKeys{"calc_list1", "calc_list2", "calc_list3"};
constexpr std::array<std::string_view, 3> kFormulaKeys{"calc_formula1", "calc_formula2",
                                                       "calc_formula3"};
constexpr std::string_view kFuncFKey = "calc_func_f";
constexpr std::string_view kFuncGKey = "calc_func_g";
constexpr std::string_view kTableStartKey = "calc_table_start";
constexpr std::string_view kTableStepKey = "calc_table_step";
constexpr std::string_view kTableAutoKey = "calc_table_auto";
constexpr std::string_view kStoredOpKey = "calc_stored_op";
constexpr std::string_view kThemeKey = "calc_theme";
// Every key the store holds, in the order of the save; a reset removes them all. A new key goes
// last, so that the store fuzzer's seeds keep naming the keys they named.
constexpr std::array<std::string_view, 24> kStoredKeys{CalcPersistence::kFormatKey,
                                                       kAngleKey,
                                                       kNotationKey,
                                                       kBaseKey,
                                                       kDisplayKey,
                                                       kComplexKey,
                                                       kFloatKey,
                                                       kVarsKey,
                                                       kAnsImaginaryKey,
                                                       kHistoryKey,
                                                       kListKeys[0],
                                                       kListKeys[1],
                                                       kListKeys[2],
                                                       kFormulaKeys[0],
                                                       kFormulaKeys[1],
                                                       kFormulaKeys[2],
                                                       kFuncFKey,
                                                       kFuncGKey,
                                                       kTableStartKey,
                                                       kTableStepKey,
                                                       kTableAutoKey,
                                                       kStoredOpKey,
                                                       kThemeKey,
                                                       kVarsImaginaryKey};

// --- Writing -----------------------------------------------------------------------------------

// The shortest text that reads back as x, with ".0" on whole numbers so that readers keep it a
// double. JSON has no NaN or infinity: the caller leaves such values out.
std::string numberJson(double x) {
  // Negative zero is spelled out so that its sign survives the round trip: it ends up as "-0.0",
  // and 5 becomes "5.0". A text that already has a point or an exponent is left alone.
  std::string text = std::signbit(x) && x == 0 ? "-0" : shortestNumberText(x);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// The JSON library adds the quotes and the escapes, so a quotation mark or backslash in an input
// line cannot break the JSON that the functions below join by hand.
std::string textJson(std::u16string_view text) { return Json(toUtf8(text)).dump(); }

// Serves the real values and the imaginary parts alike. With A not finite and B = 2 the result is
// {"B":2.0}; a map with nothing to write gives {}.
std::string varsJson(const VariableMap& vars) {
  std::string json = "{";
  for (const auto& [name, value] : vars) {
    if (!std::isfinite(value)) continue;
    // The length tells whether a pair has been written yet. A loop index would not do, because a
    // skipped first value would leave a leading comma.
    if (json.size() > 1) json += ',';
    json += textJson(name) + ':' + numberJson(value);
  }
  return json + '}';
}

// Gives objects such as {"input":"2+3","result":"5","value":5.0}. No entry is skipped as a whole,
// so here the index can decide about the comma. The optional members are left out when they have
// nothing to say, and historyEntry reads their absence the same way.
std::string historyJson(const std::deque<HistoryEntry>& history) {
  std::string json = "[";
  for (std::size_t i = 0; i < history.size() && i < kHistoryLimit; ++i) {
    const HistoryEntry& entry = history[i];
    if (i > 0) json += ',';
    json += "{\"input\":" + textJson(entry.input) + ",\"result\":" + textJson(entry.result);
    if (entry.opN) json += ",\"opN\":" + std::to_string(*entry.opN);
    // Both parts must be finite, else the entry is stored without a value and keeps just its
    // texts. The imaginary part is added when it is not zero; a value without "im" is read back as
    // real.
    if (entry.value && std::isfinite(entry.value->re) && std::isfinite(entry.value->im)) {
      json += ",\"value\":" + numberJson(entry.value->re);
      if (entry.value->im != 0) json += ",\"im\":" + numberJson(entry.value->im);
    }
    json += '}';
  }
  return json + ']';
}

// Values that are not finite are dropped without a placeholder, so the later ones move up: 1, NaN,
// 3 is stored as [1.0,3.0].
std::string listJson(const std::vector<double>& list) {
  std::string json = "[";
  for (double value : list) {
    if (!std::isfinite(value)) continue;
    if (json.size() > 1) json += ',';
    json += numberJson(value);
  }
  return json + ']';
}

// --- Reading -----------------------------------------------------------------------------------

std::optional<std::u16string> boundedText(std::optional<std::u16string> text) {
  // A text of exactly 10000 UTF-16 units passes. A longer one is refused whole and not cut, since
  // a cut formula or input line would be a different one. No text stays no text.
  if (text && text->size() > kTextLimit) return std::nullopt;
  return text;
}

std::optional<std::u16string> boundedJsonText(const Json& json) {
  if (!json.is_string()) return std::nullopt;
  return boundedText(fromUtf8(json.get_ref<const std::string&>()));
}

// Keeps NaN and infinity from a stored double out of the state; the caller's default or base value
// takes their place.
std::optional<double> finiteDouble(std::optional<double> value) {
  if (value && !std::isfinite(*value)) return std::nullopt;
  return value;
}

// None for a missing key, an overlong text or malformed JSON alike, so callers have a single
// failure case. The size is checked before the conversion to UTF-8 and the parse, which keeps both
// bounded. The caller still has to check the type, as any valid JSON gets through.
std::optional<Json> readJson(const KeyValueStore& store, std::string_view key) {
  const auto text = store.getText(key);
  if (!text || text->size() > kJsonTextLimit) return std::nullopt;
  // Nothing deeper than the stored shapes is kept, so that hostile nesting costs no memory.
  const auto shallow = [](int depth, Json::parse_event_t, Json&) {
    // Returning false makes the parser drop the value at hand instead of keeping it in the tree.
    return depth <= kJsonDepthLimit;
  };
  // Without exceptions a syntax error comes back as a discarded value, which has to be tested for
  // before anything is read from it.
  Json json = Json::parse(toUtf8(*text), shallow, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

// Two failures end differently: a missing key leaves the field as it was, while a name that is not
// in the table sets the fallback. The names must be the table that save uses for the same key.
template <class Enum, std::size_t N>
void loadEnum(const KeyValueStore& store, std::string_view key,
              const std::array<std::string_view, N>& names, Enum fallback, Enum& field) {
  const auto text = store.getText(key);
  if (!text) return;
  field = enumFromName<Enum>(toUtf8(*text), names).value_or(fallback);
}

void loadModes(const KeyValueStore& store, ModeSettings& modes) {
  loadEnum(store, kAngleKey, kAngleModeNames, AngleMode::deg, modes.angleMode);
  loadEnum(store, kNotationKey, kNotationModeNames, NotationMode::norm, modes.notationMode);
  loadEnum(store, kBaseKey, kNumberBaseNames, NumberBase::dec, modes.numberBase);
  loadEnum(store, kDisplayKey, kDisplayModeNames, DisplayMode::folio, modes.displayMode);
  loadEnum(store, kComplexKey, kComplexModeNames, ComplexMode::real, modes.complexMode);
  if (const auto digits = store.getInteger(kFloatKey)) {
    // The range is checked before the value is narrowed to int. Anything outside -1 to 9, such as
    // 12, becomes -1, which is FLOAT; a missing key keeps the current setting.
    modes.fixDigits = *digits >= -1 && *digits <= 9 ? static_cast<int>(*digits) : -1;
  }
}

// Only the names `vars` has: a name of another program or version is no variable here.
void loadVars(const KeyValueStore& store, VariableMap& vars) {
  const auto json = readJson(store, kVarsKey);
  if (!json || !json->is_object()) return;
  // Works on a copy that starts from the current values, so a variable the store does not mention,
  // or holds as something other than a number, keeps its value.
  VariableMap values = vars;
  for (const auto& [name, value] : json->items()) {
    const std::u16string variable = fromUtf8(name);
    if (value.is_number() && values.contains(variable)) values.set(variable, value.get<double>());
  }
  vars = std::move(values);
}

// Only the user variables' names, and no zero part: a real value keeps no imaginary part.
void loadVarsImaginary(const KeyValueStore& store, VariableMap& parts) {
  const auto json = readJson(store, kVarsImaginaryKey);
  if (!json || !json->is_object()) return;
  for (const auto& [name, value] : json->items()) {
    const std::u16string variable = fromUtf8(name);
    // The map's own names cannot serve as the filter as they do in loadVars: it may be empty when
    // no variable has an imaginary part, so the fixed list of user variables decides.
    if (value.is_number() && value.get<double>() != 0 &&
        std::ranges::find(kUserVariables, variable) != kUserVariables.end()) {
      parts.set(variable, value.get<double>());
    }
  }
}

// Strict about the texts and "opN", lenient about the value: a missing or overlong text or a bad
// "opN" rejects the entry, while a "value" that is not a number leaves it without one. An "im"
// without a usable "value" is ignored.
std::optional<HistoryEntry> historyEntry(const Json& json) {
  if (!json.is_object()) return std::nullopt;
  const auto input = json.find("input");
  const auto result = json.find("result");
  if (input == json.end() || result == json.end()) return std::nullopt;
  HistoryEntry entry;
  const auto inputText = boundedJsonText(*input);
  const auto resultText = boundedJsonText(*result);
  if (!inputText || !resultText) return std::nullopt;
  entry.input = *inputText;
  entry.result = *resultText;
  if (const auto opN = json.find("opN"); opN != json.end()) {
    if (!opN->is_number()) return std::nullopt;
    const double n = opN->get<double>();
    // Accepts 3 and 3.0 but not 3.5. The range test has to come before the cast below, because
    // converting a double that does not fit into int is undefined behaviour.
    if (n != std::trunc(n) || n < std::numeric_limits<int>::min() ||
        n > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    entry.opN = static_cast<int>(n);
  }
  // Older entries have no value: recall then reads the shown result.
  if (const auto value = json.find("value"); value != json.end() && value->is_number()) {
    entry.value = Complex{value->get<double>(), 0};
    if (const auto im = json.find("im"); im != json.end() && im->is_number()) {
      entry.value->im = im->get<double>();
    }
  }
  return entry;
}

void loadHistory(const KeyValueStore& store, std::deque<HistoryEntry>& stored) {
  const auto json = readJson(store, kHistoryKey);
  if (!json || !json->is_array()) return;
  std::deque<HistoryEntry> history;
  for (const Json& item : *json) {
    // Counts accepted entries, so damaged ones are passed over without using up the limit.
    if (history.size() == kHistoryLimit) break;
    if (auto entry = historyEntry(item)) history.push_back(std::move(*entry));
  }
  // Replaces the old history as a whole, even by an empty one when the stored array is empty. A
  // missing or unreadable text returns earlier and leaves it alone.
  stored = std::move(history);
}

void loadList(const KeyValueStore& store, std::string_view key, std::vector<double>& list) {
  const auto json = readJson(store, key);
  if (!json || !json->is_array()) return;
  std::vector<double> values;
  for (const Json& item : *json) {
    // Numbers beyond the editor's capacity are ignored. Items that are not numbers are skipped and
    // take up no cell.
    if (values.size() == static_cast<std::size_t>(kDataListCapacity)) break;
    if (item.is_number()) values.push_back(item.get<double>());
  }
  list = std::move(values);
}

}  // namespace

// The stored format number when it is higher than this code's own, else none, also for a store
// without a number. Neither load nor save asks this, and save overwrites the number, so a caller
// that wants to know has to ask before saving.
std::optional<std::int64_t> CalcPersistence::newerFormat() const {
  const auto format = store_.getInteger(kFormatKey);
  if (!format || *format <= kFormat) return std::nullopt;
  return format;
}

bool CalcPersistence::save(const LastingState& state) {
  const auto setName = [this](std::string_view key, std::string_view name) {
    store_.setText(key, fromUtf8(name));
  };
  store_.setInteger(kFormatKey, kFormat);
  setName(kAngleKey, enumName(state.modes.angleMode, kAngleModeNames));
  setName(kNotationKey, enumName(state.modes.notationMode, kNotationModeNames));
  setName(kBaseKey, enumName(state.modes.numberBase, kNumberBaseNames));
  setName(kDisplayKey, enumName(state.modes.displayMode, kDisplayModeNames));
  setName(kComplexKey, enumName(state.modes.complexMode, kComplexModeNames));
  store_.setInteger(kFloatKey, state.modes.fixDigits);
  store_.setText(kVarsKey, fromUtf8(varsJson(state.vars)));
  if (std::isfinite(state.ansImaginary)) {
    store_.setDouble(kAnsImaginaryKey, state.ansImaginary);
  } else {
    // Removing the key matters: otherwise the imaginary part of an earlier save would stay and be
    // joined to the new ans on the next load.
    store_.remove(kAnsImaginaryKey);
  }
  if (state.varsImaginary.size() > 0) {
    store_.setText(kVarsImaginaryKey, fromUtf8(varsJson(state.varsImaginary)));
  } else {
    store_.remove(kVarsImaginaryKey);
  }
  store_.setText(kHistoryKey, fromUtf8(historyJson(state.history)));
  for (std::size_t list = 0; list < kListKeys.size(); ++list) {
    store_.setText(kListKeys[list], fromUtf8(listJson(state.dataLists[list])));
  }
  // Pointers in the order of kFormulaKeys, so that one loop can pair them; a longer key array
  // needs a longer list here too.
  const std::array<const std::optional<std::u16string>*, 3> formulas{
      &state.listFormula1, &state.listFormula2, &state.listFormula3};
  for (std::size_t list = 0; list < kFormulaKeys.size(); ++list) {
    // No formula and an empty formula are kept apart: the first removes the key, the second stores
    // an empty text.
    if (*formulas[list]) {
      store_.setText(kFormulaKeys[list], **formulas[list]);
    } else {
      store_.remove(kFormulaKeys[list]);
    }
  }
  store_.setText(kFuncFKey, state.funcF);
  store_.setText(kFuncGKey, state.funcG);
  store_.setDouble(kTableStartKey, state.tableStart);
  store_.setDouble(kTableStepKey, state.tableStep);
  store_.setBool(kTableAutoKey, state.tableAuto);
  store_.setText(kStoredOpKey, state.storedOp);
  setName(kThemeKey, enumName(state.theme, kCalcThemeNames));
  return store_.sync();
}

// The base supplies what the store lacks for modes, variables, history, data lists, the imaginary
// parts and the theme. Formulas, functions, table settings and the stored operation do not fall
// back to it: a missing key gives no formula, an empty text, or the table defaults of start 1,
// step 1 and auto on.
LastingState CalcPersistence::load(LastingState base) const {
  LastingState state = std::move(base);
  loadModes(store_, state.modes);
  loadVars(store_, state.vars);
  if (const auto imaginary = finiteDouble(store_.getDouble(kAnsImaginaryKey))) {
    state.ansImaginary = *imaginary;
  }
  loadVarsImaginary(store_, state.varsImaginary);
  loadHistory(store_, state.history);
  for (std::size_t list = 0; list < kListKeys.size(); ++list) {
    loadList(store_, kListKeys[list], state.dataLists[list]);
  }
  state.listFormula1 = boundedText(store_.getText(kFormulaKeys[0]));
  state.listFormula2 = boundedText(store_.getText(kFormulaKeys[1]));
  state.listFormula3 = boundedText(store_.getText(kFormulaKeys[2]));
  state.funcF = boundedText(store_.getText(kFuncFKey)).value_or(u"");
  state.funcG = boundedText(store_.getText(kFuncGKey)).value_or(u"");
  state.tableAuto = store_.getBool(kTableAutoKey).value_or(true);
  // save writes the start and step unchecked, so this is where a value that is not finite turns
  // into 1.
  state.tableStart = finiteDouble(store_.getDouble(kTableStartKey)).value_or(1.0);
  state.tableStep = finiteDouble(store_.getDouble(kTableStepKey)).value_or(1.0);
  // An operation longer than typing can make is no operation of this calculator.
  state.storedOp = boundedText(store_.getText(kStoredOpKey)).value_or(u"");
  if (state.storedOp.size() > static_cast<std::size_t>(kOpTextCapacity)) state.storedOp.clear();
  loadEnum(store_, kThemeKey, kCalcThemeNames, CalcTheme::ql, state.theme);
  return state;
}

// Removes the format number along with the rest, so newerFormat then finds none. A key that save
// writes but kStoredKeys lacks would outlive the reset.
bool CalcPersistence::clear() {
  for (std::string_view key : kStoredKeys) store_.remove(key);
  return store_.sync();
}

// The span refers to a constant array with static storage, so it stays valid for the whole run of
// the program.
std::span<const std::string_view> CalcPersistence::keys() { return kStoredKeys; }

}  // namespace numeryx

/*
 * Turns the action string of a menu item into its effect. actionRuleFor finds the first rule whose
 * prefix the string starts with, and applyMenuAction hands the remainder to that rule's function.
 * The inserting functions write through menuLine into the editor the menu was opened from, while
 * others, such as the direct commands, act on the calculator state itself. A pending store changes
 * what the random items do.
 */
#include "state/views/menu/menu_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/constants.h"
#include "engine/messages/message_catalog.h"
#include "state/controller/key_table.h"
#include "state/controller/variable_values.h"
#include "state/controller/view_editors.h"
#include "state/editor/templates.h"
#include "state/text/template_syntax.h"
#include "state/views/convert/convert_keys.h"
#include "state/views/distr/distr_forms.h"
#include "state/views/main/exact_toggles.h"
#include "state/views/menu/direct_commands.h"
#include "state/views/stat/stat_menu.h"
#include "state/views/table/table_menu.h"

namespace numeryx {
namespace {

// One row of an insertion table: what remains of the action once its rule's prefix is gone, and
// the text written for it.
struct ActionText {
  std::u16string_view action;
  std::u16string_view text;
};

// What the complex and base-N items insert; the infix words get a blank on each side so that
// they stand apart from their operands.
constexpr auto kComplexTexts = std::to_array<ActionText>({
    {u"angle_sym", u"∠"},
    {u"angle_fn", u"angle("},
    {u"to_polar", u"►r∠θ"},
    {u"to_rect", u"►a+bi"},
    {u"conj", u"conj("},
    {u"real", u"real("},
    {u"imag", u"imag("},
});
// Only basen: is stripped by the rule, so the group name stays part of the key: basen:logic:and is
// looked up as logic:and and writes the word with its blanks.
constexpr auto kBaseNTexts = std::to_array<ActionText>({
    {u"convr:hex", u"►Hex"},
    {u"convr:bin", u"►Bin"},
    {u"convr:dec", u"►Dec"},
    {u"convr:oct", u"►Oct"},
    {u"type:h", u"h"},
    {u"type:b", u"b"},
    {u"type:d", u"d"},
    {u"type:o", u"o"},
    {u"logic:and", u" and "},
    {u"logic:or", u" or "},
    {u"logic:xor", u" xor "},
    {u"logic:xnor", u" xnor "},
    {u"logic:not", u"not("},
    {u"logic:2s", u"2's("},
    {u"logic:nand", u" nand "},
});

// The line the menu writes into: the editor it was opened from.
LineEditor menuLine(CalculatorState& state) { return startEditing(state, state.menu.returnView); }

void insertFrom(CalculatorState& state, std::span<const ActionText> texts,
                std::u16string_view action) {
  const auto found = std::ranges::find(texts, action, &ActionText::action);
  // An unknown action returns before menuLine starts an edit.
  if (found == texts.end()) return;
  LineEditor line = menuLine(state);
  insertText(line, found->text);
}

// The random menu's rand while a store target is awaited: ans becomes the generator's seed.
void storeRandSeed(KeyContext& context) {
  // Without an ans among the variables the seed is 0, which passes the checks below.
  const double ans = context.state.vars.find(u"ans").value_or(0);
  // 2^64: seeds beyond it have no integer of the generator's width.
  constexpr double kSeedLimit = 18446744073709551616.0;
  // The negated comparison refuses NaN along with negative values, which ans < 0 would let
  // through. A value such as 2.5 fails the whole-number test, and 2^64 itself is already too
  // large. All of this must hold before the cast to an unsigned integer.
  if (!(ans >= 0) || std::trunc(ans) != ans || ans >= kSeedLimit) {
    context.state.errorMessage = messageText(MessageId::randSeedInvalid);
    return;
  }
  context.random.seed(static_cast<std::uint64_t>(ans));
}

bool applyRandom(KeyContext& context, std::u16string_view kind) {
  CalculatorState& state = context.state;
  // The wait ends whichever random item is chosen. Only rand then has an effect, the seeding;
  // randint writes nothing into the line in this case.
  if (state.main.stoPending) {
    state.main.stoPending = false;
    if (kind == u"rand") storeRandSeed(context);
  } else if (kind == u"rand" || kind == u"randint") {
    LineEditor line = menuLine(state);
    insertText(line, kind == u"rand" ? u"rand" : u"randint(");
  }
  return true;
}

bool applyRecall(KeyContext& context, std::u16string_view name) {
  CalculatorState& state = context.state;
  LineEditor line = menuLine(state);
  // Recall writes the variable's present value and not its name, so a later change of the variable
  // does not alter the line.
  insertValue(line, variableValue(state, name));
  return true;
}

bool applyConstant(KeyContext& context, std::u16string_view symbol) {
  LineEditor line = menuLine(context.state);
  insertText(line, constToken(symbol));
  return true;
}

bool applyClearVariables(KeyContext& context, std::u16string_view answer) {
  // Any answer but yes leaves the variables as they are and still returns true.
  if (answer != u"yes") return true;
  for (std::u16string_view name : kUserVariables) setVariable(context.state, name, {});
  return true;
}

bool applyComplex(KeyContext& context, std::u16string_view operation) {
  // The absolute value is inserted by the editor's own template function, so it has no row in the
  // table of fixed texts.
  if (operation == u"abs_fn") {
    LineEditor line = menuLine(context.state);
    insertAbs(line);
  } else {
    insertFrom(context.state, kComplexTexts, operation);
  }
  return true;
}

bool applyBaseN(KeyContext& context, std::u16string_view rest) {
  insertFrom(context.state, kBaseNTexts, rest);
  return true;
}

// The unnamed parameter keeps the signature that the rule table calls; here the prefix is the
// whole action, so nothing is left to read.
bool applyPfactor(KeyContext& context, std::u16string_view) {
  runPfactor(context);
  return true;
}

bool applyDms(KeyContext& context, std::u16string_view) {
  runDmsConvert(context);
  return true;
}

bool applyTemplate(KeyContext& context, std::u16string_view name) {
  LineEditor line = menuLine(context.state);
  // A name other than these three inserts nothing.
  if (name == u"sigma") insertMathTemplate(line, kSumSymbol);
  if (name == u"pi") insertMathTemplate(line, kProductSymbol);
  if (name == u"abs") insertAbs(line);
  return true;
}

bool applyFracMixedToggle(KeyContext& context, std::u16string_view) {
  toggleFracMixed(context.state);
  return true;
}

// A call from the distribution functions' page, into the line the menu was opened from.
bool applyCall(KeyContext& context, std::u16string_view call) {
  LineEditor line = menuLine(context.state);
  insertText(line, call);
  return true;
}

bool insertPlainText(KeyContext& context, std::u16string_view text) {
  LineEditor line = menuLine(context.state);
  // An empty action still starts the editor but writes no text.
  if (!text.empty()) insertText(line, text);
  return true;
}

// Rows are tried from the top and the first match wins, so a longer prefix must stand above a
// shorter one that it begins with.
constexpr auto kActionRules = std::to_array<ActionRule>({
    {u"rand:", applyRandom, true},
    {kRecallActionPrefix, applyRecall, true},
    {kConstActionPrefix, applyConstant, true},
    {u"clearvar:", applyClearVariables, false},
    {u"convert:", applyConvertAction, false},
    {u"stat:", applyStatAction, false},
    {u"tbl:", applyTableAction, false},
    {u"distr:", applyDistrAction, false},
    {u"cx:", applyComplex, true},
    {u"basen:", applyBaseN, true},
    {u"►Pfactor", applyPfactor, false},
    {u"►DMS", applyDms, false},
    {u"tmpl:", applyTemplate, true},
    {u"frac_mixed_toggle", applyFracMixedToggle, false},
    {u"call:", applyCall, true},
    // Last: it owns every action.
    {u"", insertPlainText, true},
});

}  // namespace

const ActionRule& actionRuleFor(std::u16string_view action) {
  // The dereference relies on the last row: every string starts with the empty prefix, so the
  // search cannot reach the end. The reference stays valid because the table lives as long as the
  // program.
  return *std::ranges::find_if(
      kActionRules, [action](const ActionRule& rule) { return action.starts_with(rule.prefix); });
}

// The empty prefix identifies the fallback row, so giving that row a prefix would break this test
// as well as the search.
bool insertsPlainText(const ActionRule& rule) { return rule.prefix.empty(); }

bool applyMenuAction(KeyContext& context, std::u16string_view action) {
  const ActionRule& rule = actionRuleFor(action);
  // The function sees only what follows the prefix: cx:conj reaches applyComplex as conj, while a
  // text that matches no named prefix arrives whole at insertPlainText.
  return rule.apply(context, action.substr(rule.prefix.size()));
}

}  // namespace numeryx

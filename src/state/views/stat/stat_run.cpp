/*
 * Runs the statistics chosen on the set-up and hands the outcome to the variables, to f or g and
 * to the results screen. runStatistics drives it: compute picks the function for stat.kind and
 * feeds it views of the data lists, and the later steps read the one StatComputation that comes
 * back. Variables and equation take the values as the fit gave them, while the results rows, and
 * the numbers inserted from them, go through shownStatValue.
 */
#include "state/views/stat/stat_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/stats/descriptive.h"
#include "engine/stats/regression.h"
#include "state/controller/failure_report.h"
#include "state/controller/variable_values.h"
#include "state/format/number_format.h"
#include "state/text/text_concat.h"
#include "state/views/stat/reg_formula.h"

namespace numeryx {
namespace {

using TwoListRun = StatComputation (*)(std::span<const double>, std::span<const double>,
                                       std::span<const double>);

struct Kind {
  std::u16string_view name;
  TwoListRun run;
};

// The second list is ignored; it is there so that 1-Var fits the signature shared by the functions
// in kKinds.
StatComputation oneVar(std::span<const double> xs, std::span<const double>,
                       std::span<const double> freqs) {
  return compute1Var(xs, freqs);
}

StatComputation twoVar(std::span<const double> xs, std::span<const double> ys,
                       std::span<const double> freqs) {
  return compute2Var(xs, ys, freqs);
}

constexpr auto kKinds = std::to_array<Kind>({
    {u"1var", oneVar},
    {u"2var", twoVar},
    {u"linreg", linReg},
    {u"propreg", propReg},
    {u"recipreg", recipReg},
    {u"quadreg", quadraticReg},
    {u"cubicreg", cubicReg},
    {u"lnreg", lnReg},
    {u"pwrreg", pwrReg},
    {u"expreg", expReg},
    {u"exprege", expRegE},
});

// The power of x that a coefficient multiplies in each polynomial model.
struct Term {
  std::u16string_view kind;
  std::u16string_view key;
  int power;
};

constexpr auto kPolynomialTerms = std::to_array<Term>({
    {u"linreg", u"a", 1},
    {u"linreg", u"b", 0},
    {u"quadreg", u"a", 2},
    {u"quadreg", u"b", 1},
    {u"quadreg", u"c", 0},
    {u"cubicreg", u"a", 3},
    {u"cubicreg", u"b", 2},
    {u"cubicreg", u"c", 1},
    {u"cubicreg", u"d", 0},
});

constexpr double kNoiseRatio = 1e-12;

double largestMagnitude(std::span<const double> values) {
  double largest = 0;
  for (double v : values) largest = std::max(largest, std::abs(v));
  return largest;
}

StatComputation compute(const CalculatorState& state) {
  const StatState& stat = state.stat;
  const auto list = [&state](int index) {
    return std::span<const double>(state.dataLists[static_cast<std::size_t>(index)]);
  };
  const std::span<const double> xs = list(stat.xList);
  // A choice of 0 goes on as an empty span. The others are one above the index in dataLists, so 3
  // reads dataLists[2].
  const std::span<const double> freqs =
      stat.freqList == 0 ? std::span<const double>{} : list(stat.freqList - 1);
  // applyStatAction opens the set-up only for names that isStatKind finds in this same table, so
  // the search has a hit.
  const auto* found = std::ranges::find(kKinds, std::u16string_view(stat.kind), &Kind::name);
  return found->run(xs, stat.kind == u"1var" ? std::span<const double>{} : list(stat.yList), freqs);
}

void writeVariables(CalculatorState& state, const StatComputation& computation) {
  // Values are stored under their keys first and under the entries' labels second, so a label that
  // equals another value's key wins.
  for (const auto& [key, value] : computation.values) setVariable(state, key, {value, 0});
  for (const StatVarEntry& entry : computation.entries) {
    if (entry.key.ends_with(u'(')) continue;
    if (const auto value = computation.values.find(entry.key)) {
      setVariable(state, entry.label, {*value, 0});
    }
  }
}

void storeEquation(CalculatorState& state, const StatComputation& computation) {
  if (state.stat.regEqTarget == 0) return;
  const std::optional<std::u16string> formula = regressionFormula(computation);
  // 1-Var and 2-Var have no equation, so a target kept from an earlier regression leaves f and g
  // alone.
  if (!formula) return;
  (state.stat.regEqTarget == 1 ? state.funcF : state.funcG) = *formula;
}

std::u16string listName(int index) { return concat({u"L", std::u16string(1, u'1' + index)}); }

void showResults(CalculatorState& state, const StatComputation& computation) {
  StatState& stat = state.stat;
  const FormatOptions options{state.modes.notationMode, state.modes.fixDigits};
  const auto& xs = state.dataLists[static_cast<std::size_t>(stat.xList)];
  const auto& ys = state.dataLists[static_cast<std::size_t>(stat.yList)];
  StatResult result;
  std::u16string lists = listName(stat.xList);
  if (stat.kind != u"1var") lists = concat({lists, u",", listName(stat.yList)});
  result.rows.push_back({computation.title, lists});
  stat.resultValues.clear();
  for (const StatVarEntry& entry : computation.entries) {
    // Both skips leave out the row together with its number, so resultValues[i] stays the value of
    // rows[i + 1].
    if (entry.key.ends_with(u'(')) continue;
    const std::optional<double> value = computation.values.find(entry.key);
    if (!value) continue;
    const double shown = shownStatValue(stat.kind, entry.key, *value, xs, ys);
    result.rows.push_back({entry.label, formatNumber(shown, options)});
    stat.resultValues.push_back(shown);
  }
  stat.lastResult = std::move(result);
  stat.resultsRow = 0;
  state.view = CalcView::statResults;
}

}  // namespace

bool isStatKind(std::u16string_view kind) {
  return std::ranges::find(kKinds, kind, &Kind::name) != kKinds.end();
}

double shownStatValue(std::u16string_view kind, std::u16string_view key, double value,
                      std::span<const double> xs, std::span<const double> ys) {
  const auto* term = std::ranges::find_if(
      kPolynomialTerms, [&](const Term& t) { return t.kind == kind && t.key == key; });
  if (term == kPolynomialTerms.end() || !std::isfinite(value)) return value;
  const double scale = largestMagnitude(ys);
  // The largest size the term can reach over the data is compared with the largest |y|. For a
  // quadratic with a = -3e-17, x up to 10 and y up to 100, reach is 3e-17 * 10^2 = 3e-15, below
  // 1e-12 * 100 = 1e-10, so the row shows 0. A constant term has power 0, so its reach is its own
  // size.
  const double reach = std::abs(value) * std::pow(largestMagnitude(xs), term->power);
  return reach <= kNoiseRatio * scale ? 0.0 : value;
}

void runStatistics(KeyContext& context) {
  CalculatorState& state = context.state;
  const bool ran = reportingFailure(state, [&] {
    StatComputation computation = compute(state);
    writeVariables(state, computation);
    storeEquation(state, computation);
    showResults(state, computation);
    // Comes last because the steps above still read the computation. A failure before this line
    // keeps the previous run for the variables menu.
    state.stat.lastComputation = std::move(computation);
  });
  if (!ran) state.view = CalcView::main;
}

}  // namespace numeryx

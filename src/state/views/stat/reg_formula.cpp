/*
 * Writes a fitted regression as text in x. A table holds each equation as a run of pieces;
 * regressionFormula walks the run whose kind matches the computation, copying the fixed texts and
 * writing a number wherever a piece names a coefficient. It gives a whole formula or none, so
 * storeEquation never replaces f or g with half an equation.
 */
#include "state/views/stat/reg_formula.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "state/format/ecma_number_format.h"

namespace numeryx {
namespace {

// A piece of an equation: a coefficient's key, or a text between coefficients.
struct Piece {
  std::u16string_view text;
  bool coefficient = false;
  // Written with its own sign ("+0.5", "-0.5") because a term comes before it.
  bool signed_ = false;
};

constexpr Piece coef(std::u16string_view key) { return {key, true, false}; }
constexpr Piece plus(std::u16string_view key) { return {key, true, true}; }
constexpr Piece text(std::u16string_view t) { return {t, false, false}; }

struct Equation {
  std::u16string_view kind;
  std::array<Piece, 8> pieces;
  // How many of the eight places are in use. The loop stops there, so a longer equation needs a
  // higher count as well as the new piece.
  int count;
};

constexpr auto kEquations = std::to_array<Equation>({
    {u"linreg", {coef(u"a"), text(u"*x"), plus(u"b")}, 3},
    {u"propreg", {coef(u"a"), text(u"*x")}, 2},
    {u"recipreg", {coef(u"a"), text(u"/x")}, 2},
    {u"quadreg", {coef(u"a"), text(u"*x^2"), plus(u"b"), text(u"*x"), plus(u"c")}, 5},
    {u"cubreg",
     {coef(u"a"), text(u"*x^3"), plus(u"b"), text(u"*x^2"), plus(u"c"), text(u"*x"), plus(u"d")},
     7},
    {u"lnreg", {coef(u"a"), plus(u"b"), text(u"*ln(x)")}, 3},
    {u"pwrreg", {coef(u"a"), text(u"*x^"), coef(u"b")}, 3},
    {u"expreg", {coef(u"a"), text(u"*"), coef(u"b"), text(u"^x")}, 4},
    {u"exprege", {coef(u"a"), text(u"*e^("), coef(u"b"), text(u"*x)")}, 4},
});

}  // namespace

std::u16string roundTripText(double x) {
  std::u16string out;
  for (char c : shortestNumberText(x)) {
    // The exponent's e becomes E and its plus is dropped: 1e+21 turns into 1E21, while 1.5e-7
    // keeps its minus as 1.5E-7.
    if (c == 'e') {
      out += u'E';
    } else if (c != '+') {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::optional<std::u16string> regressionFormula(const StatComputation& computation) {
  const auto* equation =
      std::ranges::find(kEquations, std::u16string_view(computation.kind), &Equation::kind);
  if (equation == kEquations.end()) return std::nullopt;
  std::u16string formula;
  for (int i = 0; i < equation->count; ++i) {
    const Piece& piece = equation->pieces[static_cast<std::size_t>(i)];
    if (!piece.coefficient) {
      formula += piece.text;
      continue;
    }
    const std::optional<double> value = computation.values.find(piece.text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    // The sign is written apart from the magnitude, so linreg with a = 2 and b = -1 gives 2*x-1,
    // not 2*x+-1. A zero b gives +0.
    if (piece.signed_) formula += *value < 0 ? u'-' : u'+';
    formula += roundTripText(piece.signed_ ? std::abs(*value) : *value);
  }
  return formula;
}

}  // namespace numeryx

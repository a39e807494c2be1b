#include "state/views/main/line_evaluation.h"

#include "engine/expression_engine.h"
#include "state/format/exact_forms.h"
#include "state/text/normalize/normalize.h"
#include "state/text/text_scan.h"

namespace numeryx {
namespace {

bool contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

// An "i" with no ASCII letter on either side.
bool hasStandaloneI(std::u16string_view text) {
  for (std::size_t at = text.find(u'i'); at != std::u16string_view::npos;
       at = text.find(u'i', at + 1)) {
    const bool letterBefore = at > 0 && text_scan::isAsciiLetter(text[at - 1]);
    const bool letterAfter = at + 1 < text.size() && text_scan::isAsciiLetter(text[at + 1]);
    if (!letterBefore && !letterAfter) return true;
  }
  return false;
}

bool callsComplexFunction(std::u16string_view text) {
  return contains(text, u"conj(") || contains(text, u"real(") || contains(text, u"imag(") ||
         contains(text, u"angle(");
}

}  // namespace

ComplexMode chooseComplexMode(std::u16string_view input, std::u16string_view normalized,
                              ComplexMode complexMode) {
  if (contains(input, u"►a+bi")) return ComplexMode::rect;
  if (contains(input, u"►r∠θ")) return ComplexMode::polar;
  if (complexMode == ComplexMode::real &&
      (contains(normalized, u"∠") || hasStandaloneI(normalized))) {
    return ComplexMode::rect;
  }
  return complexMode;
}

LineValue evaluateLine(std::u16string_view input, const LineSettings& settings,
                       const VariableMap& variables, RandomSource& random,
                       const UserFunctionMap& userFunctions) {
  LineValue line;
  line.baseFormat = detectBaseNResultFormat(input, settings.numberBase);
  line.normalized = normalize(input, settings.numberBase, settings.angleMode, settings.classic);
  const ExpressionEngine engine(settings.angleMode, variables, random, userFunctions,
                                settings.classic);
  line.shownAs = chooseComplexMode(input, line.normalized, settings.complexMode);
  line.complexPath = line.shownAs != ComplexMode::real || callsComplexFunction(line.normalized);
  if (line.complexPath) {
    line.value = engine.evaluateComplex(line.normalized);
  } else {
    line.value.re = engine.evaluate(line.normalized);
  }
  return line;
}

LineResult formatLineValue(std::u16string_view input, const LineValue& line,
                           const LineSettings& settings) {
  if (line.complexPath) {
    return {formatComplex(line.value, line.shownAs, settings.angleMode, settings.format), {}};
  }
  const double x = line.value.re;
  if (line.baseFormat) return {formatBaseN(*line.baseFormat, x, settings.format), {}};
  if (contains(input, u"◄►")) return {formatNumber(x, settings.format), {}};
  std::optional<std::u16string> exact = detectExactForm(input, line.normalized, x);
  if (exact) return {*exact, exact};
  return {formatNumber(x, settings.format), {}};
}

}  // namespace numeryx

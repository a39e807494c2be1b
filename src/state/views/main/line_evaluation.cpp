/*
 * Computes a line and writes its result as text, in two steps so that the caller can store the
 * value before formatting. evaluateLine normalizes the input, picks the complex mode and then
 * takes one of three paths: complex, plain double, or double with an exact number. The LineValue
 * it returns records the path taken, and formatLineValue relies on that record to choose between
 * complex, base-N, decimal and exact text.
 */
#include "state/views/main/line_evaluation.h"

#include "engine/exact/exact_evaluation.h"
#include "engine/expression_engine.h"
#include "state/format/exact_forms.h"
#include "state/text/normalize/normalize.h"
#include "state/text/text_concat.h"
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
    // The "i" of "2i" counts, since a digit is no letter, but the one in "sin" does not.
    if (!letterBefore && !letterAfter) return true;
  }
  return false;
}

// Every `name` with no character of another name on either side replaced by `replacement`.
std::u16string replaceName(std::u16string_view text, std::u16string_view name,
                           std::u16string_view replacement, bool (*partOfName)(char16_t)) {
  std::u16string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(name); at != std::u16string_view::npos;
       at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    const bool alone =
        (at == 0 || !partOfName(text[at - 1])) && (end >= text.size() || !partOfName(text[end]));
    // The search advances by one character, so a match that overlaps the piece just replaced is
    // dropped here. With letters as name characters, "2ans" has its "ans" replaced and "bans" does
    // not.
    if (!alone || at < from) continue;
    out.append(text.substr(from, at - from)).append(replacement);
    from = end;
  }
  return out.append(text.substr(from));
}

// A variable's imaginary part is read under its name with this ending, which no line can type.
constexpr std::u16string_view kImaginarySuffix = u"_im";

bool callsComplexFunction(std::u16string_view text) {
  return contains(text, u"conj(") || contains(text, u"real(") || contains(text, u"imag(") ||
         contains(text, u"angle(");
}

// The line as if ans were typed as the exact form it was shown in.
std::u16string typedWithAns(std::u16string_view input, const LastAnswer& ans) {
  if (!ans.exactForm) return std::u16string(input);
  // The brackets keep the form one operand: with 1+√2 behind ans, "ans*2" is read as "(1+√2)*2".
  // This text only helps decide which form to show; the engine still computes with the ans
  // variable.
  return replaceName(input, u"ans", concat({u"(", *ans.exactForm, u")"}), text_scan::isAsciiLetter);
}

}  // namespace

ComplexMode chooseComplexMode(std::u16string_view input, std::u16string_view normalized,
                              ComplexMode complexMode) {
  // A conversion typed in the line outranks the mode setting. It is looked for in the raw input,
  // the other signs in the normalized text.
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
                       const UserFunctionMap& userFunctions, const VariableMap& imaginaryParts,
                       const LastAnswer& ans) {
  LineValue line;
  line.baseFormat = detectBaseNResultFormat(input, settings.numberBase);
  line.normalized = normalize(input, settings.numberBase, settings.angleMode, settings.classic);
  line.shownAs = chooseComplexMode(input, line.normalized, settings.complexMode);
  std::u16string complexText = line.normalized;
  VariableMap complexVariables = variables;
  for (const auto& [name, imaginary] : imaginaryParts) {
    if (imaginary == 0) continue;
    const std::u16string imaginaryName = concat({name, kImaginarySuffix});
    // For a variable a of 2+3i, "a*2" becomes "(a+a_im*i)*2" with a_im set to 3. The rewrite goes
    // to a separate text because the real and exact paths use line.normalized.
    complexText = replaceName(complexText, name, concat({u"(", name, u"+", imaginaryName, u"*i)"}),
                              text_scan::isNameChar);
    complexVariables.set(imaginaryName, imaginary);
  }
  // The line uses a variable with an imaginary part, which real mode would drop without notice.
  if (complexText != line.normalized && line.shownAs == ComplexMode::real) {
    line.shownAs = ComplexMode::rect;
  }
  // A call such as conj( needs the complex engine even if the mode stays real, so shownAs alone
  // doesn't tell which path was taken.
  line.complexPath = line.shownAs != ComplexMode::real || callsComplexFunction(line.normalized);
  const ExpressionEngine engine(settings.angleMode, line.complexPath ? complexVariables : variables,
                                random, userFunctions, settings.classic);
  if (line.complexPath) {
    line.value = engine.evaluateComplex(complexText);
  } else if (line.baseFormat ||
             !asksForExactForm(ans.exactForm ? typedWithAns(input, ans) : input, line.normalized)) {
    line.value.re = engine.evaluate(line.normalized);
  } else {
    ExactEvaluation evaluation = engine.evaluateWithExact(line.normalized, ans.exact);
    line.value.re = evaluation.value;
    if (evaluation.exact) {
      // Without an exact number line.exact stays null, and formatLineValue then writes a decimal.
      line.exact = std::make_shared<const ExactNumber>(std::move(*evaluation.exact));
    }
  }
  return line;
}

LineResult formatLineValue(std::u16string_view input, const LineValue& line,
                           const LineSettings& settings, const LastAnswer& ans) {
  if (line.complexPath) {
    return {formatComplex(line.value, line.shownAs, settings.angleMode, settings.format), {}};
  }
  const double x = line.value.re;
  if (line.baseFormat) return {formatBaseN(*line.baseFormat, x, settings.format), {}};
  // A line that asks for a conversion starts from the decimal with no exact form; evaluateAndPush
  // toggles it afterwards for "►f◄►d".
  if (contains(input, u"◄►")) return {formatNumber(x, settings.format), {}};
  const std::u16string typed = typedWithAns(input, ans);
  const std::optional<ResultForm> form =
      line.exact ? exactResultForm(typed, line.normalized, *line.exact) : std::nullopt;
  if (!form) return {formatNumber(x, settings.format), {}};
  if (form->shown) return {form->exactForm, form->exactForm};
  // The decimal is shown, but the exact form goes along with it and so stays available to the
  // toggles.
  return {formatNumber(x, settings.format), form->exactForm};
}

}  // namespace numeryx

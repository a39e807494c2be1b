#include "state/normalize.h"

#include "state/normalize_steps.h"
#include "state/text_scan.h"

namespace numeryx {
namespace {

bool containsAny(std::u16string_view text, std::u16string_view characters) {
  return text.find_first_of(characters) != std::u16string_view::npos;
}

bool contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

}  // namespace

// A step runs only when its text holds what the step rewrites: most lines need few steps, and
// each step that runs copies the text.
std::u16string normalize(std::u16string_view text, NumberBase base, AngleMode angleMode) {
  using namespace normalization;
  using text_scan::replaceAll;
  // Number suffixes (h, b, o, d), "2's(" and the plain numbers of the other bases.
  std::u16string t = base != NumberBase::dec || containsAny(text, u"hbod")
                         ? rewriteBaseNPreprocess(text, base)
                         : std::u16string(text);
  if (contains(t, u"⎵")) t = replaceAll(t, u"⎵", u"+");
  if (contains(t, u"%")) t = replaceAll(t, u"%", u"/100");
  t = rewriteMfrac(t);
  t = rewriteFrac(t);
  if (contains(t, u"ⁿ√")) t = replaceAll(t, u"ⁿ√", u"nthroot");
  t = rewriteClassicNthRoot(t);
  t = rewriteConversions(t);
  if (containsAny(t, u"×÷π√►◄")) t = rewriteSymbols(t);
  if (containsAny(t, u"°'\"rg")) t = rewriteAngleNotation(t, angleMode);
  if (contains(t, u"⁻¹")) t = rewriteInverseTrig(t);
  if (contains(t, u"sum(") || contains(t, u"prod(")) t = rewriteClassicSumProd(t);
  if (containsAny(t, u"ΣΠ")) t = expandSigmaProd(t);
  if (contains(t, u"E")) t = rewriteLoneExponent(t);
  t = insertProductAfterDigit(t);
  t = insertProductAfterParen(t);
  if (contains(t, u"nCr") || contains(t, u"nPr")) t = expandInfixCombinatorics(t);
  if (contains(t, u"logBASE(")) t = rewriteLogBase(t);
  return balanceParentheses(t);
}

}  // namespace numeryx

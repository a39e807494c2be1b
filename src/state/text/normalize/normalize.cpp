#include "state/text/normalize/normalize.h"

#include <cstdint>

#include "state/text/normalize/normalize_steps.h"
#include "state/text/template_syntax.h"
#include "state/text/text_scan.h"

namespace numeryx {
namespace {

// The characters that some step rewrites. A step runs only when the text holds its
// characters: most lines need few of the steps, and each step that runs copies the text.
enum Trigger : std::uint32_t {
  kSuffixLetter = 1u << 0,    // h b o d after a number
  kApostrophe = 1u << 1,      // 2's( and minutes
  kMixedMark = 1u << 2,       // ⎵
  kRootMark = 1u << 3,        // ⁿ√ and ˣ√
  kArrow = 1u << 4,           // ► of conversions and markers
  kSymbol = 1u << 5,          // × ÷ π √ ◄
  kAngleMark = 1u << 6,       // ° ' " and the radian and gradian marks
  kSuperscript = 1u << 7,     // ⁻¹
  kSumLetter = 1u << 8,       // s, p of sum( and prod(
  kSigma = 1u << 9,           // Σ Π
  kExponent = 1u << 10,       // E
  kCombinatorics = 1u << 11,  // C, P of nCr and nPr
  kLogBase = 1u << 12,        // B of logBASE(
  kFraction = 1u << 13,       // f of frac( and mfrac(
};

std::uint32_t triggersOf(std::u16string_view text) {
  std::uint32_t found = 0;
  for (char16_t c : text) {
    switch (c) {
      case u'h':
      case u'b':
      case u'o':
      case u'd':
        found |= kSuffixLetter;
        break;
      case u'\'':
        found |= kApostrophe | kAngleMark;
        break;
      case u'⎵':
        found |= kMixedMark;
        break;
      case u'ⁿ':
      case u'ˣ':
        found |= kRootMark | kSymbol;
        break;
      case u'√':
        found |= kSymbol;
        break;
      case u'►':
        found |= kArrow | kSymbol;
        break;
      case u'×':
      case u'÷':
      case u'π':
      case u'◄':
        found |= kSymbol;
        break;
      case u'°':
      case u'"':
      case kRadianMark:
      case kGradianMark:
        found |= kAngleMark;
        break;
      case u'⁻':
        found |= kSuperscript;
        break;
      case u's':
      case u'p':
        found |= kSumLetter;
        break;
      case kSumSymbol:
      case kProductSymbol:
        found |= kSigma;
        break;
      case u'E':
        found |= kExponent;
        break;
      case u'C':
      case u'P':
        found |= kCombinatorics;
        break;
      case u'B':
        found |= kLogBase;
        break;
      case u'f':
        found |= kFraction;
        break;
      default:
        break;
    }
  }
  return found;
}

// Runs `step` on the text when it holds one of the step's triggers.
class Pipeline {
 public:
  explicit Pipeline(std::u16string text) : text_(std::move(text)), triggers_(triggersOf(text_)) {}

  bool has(std::uint32_t triggers) const { return (triggers_ & triggers) != 0; }
  template <class Step>
  void runIf(bool applies, Step step) {
    if (!applies) return;
    text_ = step(text_);
    triggers_ = triggersOf(text_);
  }
  template <class Step>
  void run(std::uint32_t triggers, Step step) {
    runIf(has(triggers), step);
  }
  std::u16string& text() { return text_; }

 private:
  std::u16string text_;
  std::uint32_t triggers_;
};

}  // namespace

std::u16string normalize(std::u16string_view text, NumberBase base, AngleMode angleMode,
                         bool classic) {
  using namespace normalization;
  using text_scan::replaceAll;
  Pipeline p{classic ? flattenExponents(text) : groupExponents(text)};
  // The other bases read every plain number.
  p.runIf(base != NumberBase::dec || p.has(kSuffixLetter | kApostrophe),
          [base](std::u16string_view t) { return rewriteBaseNPreprocess(t, base); });
  p.run(kMixedMark, rewriteClassicMixedNumbers);
  p.run(kFraction, rewriteMfrac);
  p.run(kFraction, rewriteFrac);
  p.run(kRootMark, [](std::u16string_view t) { return replaceAll(t, u"ⁿ√", u"nthroot"); });
  p.run(kRootMark, rewriteClassicNthRoot);
  p.run(kArrow, rewriteConversions);
  p.run(kSymbol, rewriteSymbols);
  p.runIf(true, insertProductsBetweenNames);
  p.run(kAngleMark,
        [angleMode](std::u16string_view t) { return rewriteAngleNotation(t, angleMode); });
  p.run(kSuperscript, rewriteInverseTrig);
  p.run(kSumLetter, rewriteClassicSumProd);
  p.run(kSigma, expandSigmaProd);
  p.run(kExponent, rewriteLoneExponent);
  std::u16string t = insertProductAfterDigit(p.text());
  t = insertProductAfterGroup(t);
  Pipeline tail{std::move(t)};
  tail.run(kCombinatorics, expandInfixCombinatorics);
  tail.run(kLogBase, rewriteLogBase);
  return balanceParentheses(tail.text());
}

}  // namespace numeryx

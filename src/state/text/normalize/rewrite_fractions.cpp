#include <string>
#include <vector>

#include "state/text/normalize/normalize_steps.h"
#include "state/text/paren_structure.h"
#include "state/text/text_scan.h"

namespace numeryx::normalization {
namespace {

// What replaces the code units [at, at + length) of the input.
struct Edit {
  int length = 0;
  std::u16string replacement;
};

// A template written keyword "(" part "," part … ")" with a fixed number of parts.
struct TemplateKind {
  std::u16string_view keyword;  // without the "("
  int parts = 0;
  // Each separator's replacement ("(" for the opening, then one per comma, then the closing),
  // and what an empty part becomes.
  std::u16string_view separators[4];
  std::u16string_view emptyPart[3];
  // A minus sign that opens the first part negates the whole template: -1½ is -(1+½).
  bool signedFirstPart = false;
};

// Rewrites every template of the kind, innermost first. Working from the last opening to the
// first as a loop over the text would, a template without its commas or its ")" ends the work:
// it and every template before it stay as they are. So does a template whose replacement would
// join the letters in front of it into a new opening ("fracfrac(1,2)").
std::u16string rewriteTemplates(std::u16string_view text, const TemplateKind& kind) {
  std::u16string opening(kind.keyword);
  opening += u'(';
  std::vector<int> starts;
  for (auto at = text.find(opening); at != std::u16string_view::npos;
       at = text.find(opening, at + 1)) {
    starts.push_back(static_cast<int>(at));
  }
  if (starts.empty()) return std::u16string(text);

  const ParenStructure parens(text);
  std::vector<Edit> edits(text.size());
  const int keywordLength = static_cast<int>(kind.keyword.size());
  for (auto k = starts.size(); k-- > 0;) {
    const int start = starts[k];
    const int open = start + keywordLength;
    const int close = parens.closeOf(open);
    const auto commas = parens.commasOf(open);
    if (close < 0 || static_cast<int>(commas.size()) < kind.parts - 1) break;
    // Boundaries of the parts: the "(", the separating commas (later commas stay in the last
    // part), the ")".
    std::vector<int> bounds{open};
    for (int c = 0; c < kind.parts - 1; ++c) bounds.push_back(commas[c]);
    bounds.push_back(close);
    const bool negated = kind.signedFirstPart && text[open + 1] == u'-';
    for (int b = 0; b <= kind.parts; ++b) {
      Edit& edit = edits[bounds[b]];
      const int sign = b == 0 && negated ? 1 : 0;
      edit.length = (b == 0 ? keywordLength + 1 : 1) + sign;
      edit.replacement = kind.separators[b];
      if (b < kind.parts && bounds[b + 1] == bounds[b] + 1 + sign) {
        edit.replacement += kind.emptyPart[b];
      }
    }
    if (negated) {
      edits[open].replacement.insert(0, u"(-");
      edits[close].replacement += u')';
    }
    // The edit of the opening belongs at the keyword's first letter.
    edits[start] = std::move(edits[open]);
    edits[open] = {};
    if (start >= keywordLength &&
        text.substr(start - keywordLength, keywordLength) == kind.keyword) {
      break;
    }
  }

  std::u16string out;
  out.reserve(text.size() + text.size() / 2);
  for (int i = 0; i < static_cast<int>(text.size());) {
    if (edits[i].length == 0) {
      out += text[i++];
      continue;
    }
    out += edits[i].replacement;
    i += edits[i].length;
  }
  return out;
}

constexpr TemplateKind kMixedFraction{
    u"mfrac", 3, {u"((", u")+(", u")/(", u"))"}, {u"0", u"0", u"1"}, true};
constexpr TemplateKind kFraction{u"frac", 2, {u"((", u")/(", u"))"}, {}};

}  // namespace

std::u16string rewriteMfrac(std::u16string_view text) {
  return rewriteTemplates(text, kMixedFraction);
}

std::u16string rewriteFrac(std::u16string_view text) { return rewriteTemplates(text, kFraction); }

std::u16string rewriteClassicMixedNumbers(std::u16string_view text) {
  const auto isNumberChar = [](char16_t c) { return text_scan::isDigit(c) || c == u'.'; };
  const auto numberEnd = [&](std::size_t from) {
    while (from < text.size() && isNumberChar(text[from])) ++from;
    return from;
  };
  std::u16string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'⎵') {
      out += text[i];
      continue;
    }
    // W⎵N/D is one value, (W+N/D), so that a sign or a power in front takes all of it.
    std::size_t wholeStart = out.size();
    while (wholeStart > 0 && isNumberChar(out[wholeStart - 1])) --wholeStart;
    const std::size_t numeratorEnd = numberEnd(i + 1);
    const bool fraction = numeratorEnd > i + 1 && numeratorEnd < text.size() &&
                          text[numeratorEnd] == u'/' &&
                          numberEnd(numeratorEnd + 1) > numeratorEnd + 1;
    if (wholeStart == out.size() || !fraction) {
      out += u'+';
      continue;
    }
    const std::size_t end = numberEnd(numeratorEnd + 1);
    out.insert(wholeStart, 1, u'(');
    out += u'+';
    out += text.substr(i + 1, end - i - 1);
    out += u')';
    i = end - 1;
  }
  return out;
}

std::u16string rewriteClassicNthRoot(std::u16string_view text) {
  // Taking the last root mark each time and wrapping the whole line gives nested calls whose
  // arguments are the pieces between the marks: a ˣ√ b ˣ√ c -> nthroot(nthroot(a,b,c)).
  constexpr std::u16string_view kMark = u"ˣ√";
  std::vector<std::u16string_view> pieces;
  std::size_t from = 0;
  for (auto at = text.find(kMark); at != std::u16string_view::npos; at = text.find(kMark, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + kMark.size();
  }
  if (pieces.empty()) return std::u16string(text);
  pieces.push_back(text.substr(from));
  std::u16string out;
  const std::size_t roots = pieces.size() - 1;
  for (std::size_t i = 0; i < roots; ++i) out += u"nthroot(";
  out += roots == 1 && pieces[0].empty() ? u"ans" : std::u16string(pieces[0]);
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    out += u',';
    out += pieces[i];
  }
  out.append(roots, u')');
  return out;
}

}  // namespace numeryx::normalization

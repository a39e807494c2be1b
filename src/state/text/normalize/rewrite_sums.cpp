/*
 * Rewrites three call notations: sum( and prod( with the expression first, the templates Σ and Π,
 * and logBASE(. The first two index their calls with ParenStructure and then work off a stack of
 * pieces: what replaces a call is pushed last part first, so that it comes out left to right, and
 * ranges of the input are searched again for nested calls while literals are not.
 * rewriteClassicSumProd must run before expandSigmaProd, because the latter writes sum(i,1,5,i^2),
 * whose four arguments would be rotated once more. rewriteLogBase needs no stack, only one scan
 * forward.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "state/text/normalize/normalize_steps.h"
#include "state/text/paren_structure.h"
#include "state/text/template_syntax.h"
#include "state/text/text_scan.h"
#include "state/text/white_space.h"

namespace numeryx::normalization {
namespace {

// Output is produced from a stack of pieces instead of by recursion, so that deep nesting costs
// no call stack and every input character is copied once.
struct Piece {
  int from = 0;  // a range of the input …
  int to = 0;
  // An empty argument is a range with from == to and no literal, so it writes nothing.
  std::u16string_view literal;  // … or, when from == to, this literal
  bool dropSlots = false;       // leave out "▯" while copying the range
};

Piece range(int from, int to, bool dropSlots = false) { return {from, to, {}, dropSlots}; }
Piece literal(std::u16string_view text) { return {0, 0, text, false}; }

// The positions in `sorted` that lie in [from, to), starting with the first.
int firstAtOrAfter(const std::vector<int>& sorted, int from) {
  // The result is an index into `sorted`, not a text position, and equals its size when nothing
  // follows. `sorted` must be ascending, which the left-to-right scans ensure.
  return static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), from) - sorted.begin());
}

// A call sum( or prod( in the classic order: expression, variable, lower, upper.
struct ClassicCall {
  int start = 0;
  int open = 0;
  int end = 0;  // one past its ")", or the text length when it is not closed
  bool closed = false;
};

}  // namespace

// sum(x^2,x,1,3) becomes sum(x,1,3,x^2). Calls with another number of arguments keep their order,
// and a call left open gets its ")".
std::u16string rewriteClassicSumProd(std::u16string_view text) {
  const int size = static_cast<int>(text.size());
  std::vector<int> starts;
  std::vector<ClassicCall> calls;
  const ParenStructure parens(text);
  for (int i = 0; i < size; ++i) {
    // The name must not continue a longer one, so the sum( in asum( or x_sum( is left alone.
    const bool boundary = i == 0 || !(text_scan::isAsciiAlnum(text[i - 1]) || text[i - 1] == u'_');
    if (!boundary) continue;
    int open = -1;
    if (text.substr(i).starts_with(u"sum(")) open = i + 3;
    if (text.substr(i).starts_with(u"prod(")) open = i + 4;
    if (open < 0) continue;
    const int close = parens.closeOf(open);
    starts.push_back(i);
    calls.push_back({i, open, close < 0 ? size : close + 1, close >= 0});
  }
  if (calls.empty()) return std::u16string(text);

  std::u16string out;
  std::vector<Piece> pending{range(0, size)};
  while (!pending.empty()) {
    const Piece piece = pending.back();
    pending.pop_back();
    if (piece.from == piece.to) {
      out += piece.literal;
      continue;
    }
    const int k = firstAtOrAfter(starts, piece.from);
    if (k == static_cast<int>(starts.size()) || starts[k] >= piece.to) {
      out += text.substr(piece.from, piece.to - piece.from);
      continue;
    }
    const ClassicCall& call = calls[k];
    out += text.substr(piece.from, call.start - piece.from);
    // Pushed first, so that the text after the call is taken up last. An open call can only stand
    // in a piece that reaches the end of the text, so call.end never passes piece.to.
    pending.push_back(range(call.end, piece.to));
    // The arguments up to the ")" (or the end); an empty last argument counts only after a comma.
    std::vector<Piece> arguments;
    int argumentStart = call.open + 1;
    const int argumentsEnd = call.closed ? call.end - 1 : size;
    for (int comma : parens.commasOf(call.open)) {
      arguments.push_back(range(argumentStart, comma));
      argumentStart = comma + 1;
    }
    if (argumentStart < argumentsEnd || !arguments.empty()) {
      arguments.push_back(range(argumentStart, argumentsEnd));
    }
    if (arguments.size() == 4)
      std::rotate(arguments.begin(), arguments.begin() + 1, arguments.end());
    pending.push_back(literal(u")"));
    for (auto a = arguments.size(); a-- > 0;) {
      pending.push_back(arguments[a]);
      if (a > 0) pending.push_back(literal(u","));
    }
    // The name goes in as a literal: as a range it would be found as the same call again and the
    // loop would not end.
    pending.push_back(literal(text.substr(call.start, call.open + 1 - call.start)));
  }
  return out;
}

namespace {

// A Σ or Π symbol and what becomes of it.
struct MathTemplate {
  int symbol = 0;
  int close = -1;  // -1: the symbol is dropped (no "(" after it, or never closed)
  bool threeParts = false;
  bool sum = true;
};

}  // namespace

// Σ(i=1,5,i^2) becomes sum(i,1,5,i^2). A closed template with another number of parts becomes an
// empty sum() or prod() without its contents, and a symbol without a closed "(" is dropped while
// the text after it stays.
std::u16string expandSigmaProd(std::u16string_view text) {
  const int size = static_cast<int>(text.size());
  const ParenStructure parens(text);
  std::vector<int> symbols;
  std::vector<MathTemplate> templates;
  for (int i = 0; i < size; ++i) {
    if (text[i] != kSumSymbol && text[i] != kProductSymbol) continue;
    MathTemplate t;
    t.symbol = i;
    t.sum = text[i] == kSumSymbol;
    if (i + 1 < size && text[i + 1] == u'(') {
      t.close = parens.closeOf(i + 1);
      t.threeParts = t.close >= 0 && parens.commasOf(i + 1).size() == 2;
    }
    symbols.push_back(i);
    templates.push_back(t);
  }
  if (symbols.empty()) return std::u16string(text);

  // The first "=" of a first part; nested templates are stepped over.
  auto firstEquals = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      if (text[i] == u'=') return i;
      if (text[i] == kSumSymbol || text[i] == kProductSymbol) {
        const MathTemplate& inner = templates[firstAtOrAfter(symbols, i)];
        // Onto the inner ")"; the loop then moves past it. In Σ(Σ(i=1,2,i),5,x) the only "="
        // belongs to the inner sum, so the outer one has none.
        if (inner.close >= 0) i = inner.close;
      }
    }
    return -1;
  };

  std::u16string out;
  std::vector<Piece> pending{range(0, size)};
  while (!pending.empty()) {
    const Piece piece = pending.back();
    pending.pop_back();
    if (piece.from == piece.to) {
      out += piece.literal;
      continue;
    }
    const int k = firstAtOrAfter(symbols, piece.from);
    const int copyTo =
        k < static_cast<int>(symbols.size()) ? std::min(symbols[k], piece.to) : piece.to;
    for (int i = piece.from; i < copyTo; ++i) {
      if (!(piece.dropSlots && text[i] == kSlot)) out += text[i];
    }
    if (copyTo == piece.to) continue;
    const MathTemplate& t = templates[k];
    if (t.close < 0) {
      pending.push_back(range(t.symbol + 1, piece.to, piece.dropSlots));
      continue;
    }
    pending.push_back(range(t.close + 1, piece.to, piece.dropSlots));
    const std::u16string_view name = t.sum ? u"sum(" : u"prod(";
    if (!t.threeParts) {
      pending.push_back(literal(u")"));
      pending.push_back(literal(name));
      continue;
    }
    const auto commas = parens.commasOf(t.symbol + 1);
    const int contentStart = t.symbol + 2;
    const int equals = firstEquals(contentStart, commas[0]);
    // The variable is x when there is no "=" or only white space before it. Without "=" the whole
    // first part is the lower bound: Σ(1,5,x) becomes sum(x,1,5,x).
    Piece variable = literal(u"x");
    int lowerStart = contentStart;
    if (equals >= 0) {
      int from = contentStart;
      int to = equals;
      while (from < to && isWhiteSpace(text[from])) ++from;
      while (to > from && isWhiteSpace(text[to - 1])) --to;
      // The variable inherits the setting of its piece, so at the top level a slot mark stays in
      // it, while the bounds and the expression lose theirs.
      if (from < to) variable = range(from, to, piece.dropSlots);
      lowerStart = equals + 1;
    }
    const Piece parts[] = {
        literal(name), variable,
        literal(u","), range(lowerStart, commas[0], true),
        literal(u","), range(commas[0] + 1, commas[1], true),
        literal(u","), range(commas[1] + 1, t.close, true),
        literal(u")"),
    };
    for (auto p = std::size(parts); p-- > 0;) {
      if (parts[p].from < parts[p].to || !parts[p].literal.empty()) pending.push_back(parts[p]);
    }
  }
  return out;
}

// logBASE(8,2) becomes log(8)/log(2). A call without a comma of its own is copied as it stands;
// one with a comma but no closing ")" runs to the end of the text and gets its ")".
std::u16string rewriteLogBase(std::u16string_view text) {
  constexpr std::u16string_view kCall = u"logBASE(";
  std::u16string out;
  std::size_t done = 0;
  for (auto at = text.find(kCall, done); at != std::u16string_view::npos;
       at = text.find(kCall, done)) {
    out.append(text.substr(done, at - done));
    const std::size_t argumentStart = at + kCall.size();
    int depth = 1;
    std::size_t comma = std::u16string_view::npos;
    std::size_t end = argumentStart;
    for (; end < text.size(); ++end) {
      if (text[end] == u'(') ++depth;
      if (text[end] == u')' && --depth == 0) break;
      // Only the first comma at the call's own depth splits it: in logBASE(f(1,2),3) the one
      // inside f( has depth 2.
      if (text[end] == u',' && depth == 1 && comma == std::u16string_view::npos) comma = end;
    }
    const bool closed = end < text.size();
    const std::size_t next = closed ? end + 1 : text.size();
    if (comma == std::u16string_view::npos) {
      out.append(text.substr(at, next - at));
    } else {
      out += u"log(";
      out.append(text.substr(argumentStart, comma - argumentStart));
      out += u")/log(";
      out.append(text.substr(comma + 1, end - comma - 1));
      out += u')';
    }
    done = next;
  }
  out.append(text.substr(done));
  return out;
}

}  // namespace numeryx::normalization

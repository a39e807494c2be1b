#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/compiler.h"
#include "engine/constants.h"
#include "state/text/normalize/normalize_steps.h"
#include "state/text/text_scan.h"

namespace numeryx::normalization {
namespace {

using text_scan::isDigit;
using text_scan::isEngineLetter;
using text_scan::isNameChar;

// The names that the keys and menus write into the input line, and the names that the steps
// before this one make of symbols (√ -> sqrt, ⁿ√ -> nthroot, 2's -> btwos). Values are the
// variables, their recall, the statistics results and the constants.
constexpr std::u16string_view kTypedValues[] = {
    u"x",   u"y",      u"z",      u"t",    u"a",    u"b",     u"c",     u"d",     u"ans",
    u"n",   u"meanx",  u"meany",  u"sumx", u"sumy", u"sumx2", u"sumy2", u"sumxy", u"sx",
    u"sy",  u"sigmax", u"sigmay", u"varx", u"minx", u"maxx",  u"miny",  u"maxy",  u"q1",
    u"med", u"q3",     u"r",      u"r2",   u"e",    u"i",     u"pi",    u"rand",
};

// Functions are only calls: directly before "(" (or "⁻¹("). Every function of the engine, so
// that asin( is the arc sine and not a·sin(, with the user's f and g and the templates Σ and Π.
const std::vector<std::u16string_view>& functionNames() {
  static const std::vector<std::u16string_view> names = [] {
    std::vector<std::u16string_view> all = engineFunctionNames();
    all.insert(all.end(), {u"f", u"g", u"Σ", u"Π"});
    return all;
  }();
  return names;
}

// The infix words stand alone between blanks; they are never a part of a product.
constexpr std::u16string_view kWords[] = {u"and", u"or", u"xor", u"xnor", u"nand"};

struct Piece {
  std::size_t length;
  bool function;
};

// Splits one identifier into typed names, numbers (runs of digits) and constant tokens, trying
// the longest piece first at each place, so that a name is never split itself (intf, ans, asin)
// and 2xsin( becomes 2, x, sin(. A function is only the last piece, before a call.
class NameSplitter {
 public:
  NameSplitter(std::u16string_view identifier, bool beforeCall)
      : identifier_(identifier), beforeCall_(beforeCall) {}

  // The pieces, or none when the identifier has another part (a capital, a Greek letter).
  // Worked from the end, so that each place knows which of its candidates leads to a split of
  // the rest; long identifiers need no recursion.
  std::optional<std::vector<Piece>> split() const {
    const std::size_t size = identifier_.size();
    std::vector<Piece> choice(size + 1, Piece{0, false});
    std::vector<bool> splits(size + 1, false);
    splits[size] = true;
    for (std::size_t at = size; at-- > 0;) {
      for (const Piece& candidate : candidatesAt(at)) {
        if (splits[at + candidate.length]) {
          choice[at] = candidate;
          splits[at] = true;
          break;
        }
      }
    }
    if (!splits[0]) return std::nullopt;
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < size; at += choice[at].length) pieces.push_back(choice[at]);
    return pieces;
  }

 private:
  std::vector<Piece> candidatesAt(std::size_t at) const {
    const std::u16string_view rest = identifier_.substr(at);
    std::vector<Piece> candidates;
    if (isDigit(rest.front())) {
      // A number is all its digits: x23 is x times 23.
      const auto end =
          std::find_if(rest.begin(), rest.end(), [](char16_t c) { return !isDigit(c); });
      candidates.push_back({static_cast<std::size_t>(end - rest.begin()), false});
      return candidates;
    }
    if (rest.front() == kConstTokenMark) {
      for (const PhysConst& constant : kPhysConsts) {
        if (rest.substr(1).starts_with(constant.symbol)) {
          candidates.push_back({constant.symbol.size() + 1, false});
        }
      }
    }
    const auto addName = [&](std::u16string_view name, bool function) {
      if (!rest.starts_with(name)) return;
      const bool last = name.size() == rest.size();
      if (function && !(last && beforeCall_)) return;
      // A name that ends in a digit does not take a part of a number (r23 is r times 23).
      if (isDigit(name.back()) && !last && isDigit(rest[name.size()])) return;
      candidates.push_back({name.size(), function});
    };
    for (std::u16string_view name : kTypedValues) addName(name, false);
    for (std::u16string_view name : functionNames()) addName(name, true);
    std::sort(candidates.begin(), candidates.end(),
              [](const Piece& a, const Piece& b) { return a.length > b.length; });
    return candidates;
  }

  std::u16string_view identifier_;
  bool beforeCall_;
};

bool isWord(std::u16string_view identifier) {
  return std::find(std::begin(kWords), std::end(kWords), identifier) != std::end(kWords);
}

// Where the number that starts at `at` ends, read as the engine reads it (2.5, 2E5, 1e-3).
std::size_t numberEnd(std::u16string_view text, std::size_t at) {
  while (at < text.size() && isDigit(text[at])) ++at;
  if (at < text.size() && text[at] == u'.') ++at;
  while (at < text.size() && isDigit(text[at])) ++at;
  if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-')) ++exponent;
    if (exponent < text.size() && isDigit(text[exponent])) {
      at = exponent;
      while (at < text.size() && isDigit(text[at])) ++at;
    }
  }
  return at;
}

// The identifier written as a product of its pieces, or unchanged; `rest` is the text after it.
void appendIdentifier(std::u16string& out, std::u16string_view identifier,
                      std::u16string_view rest) {
  // A unit beside a conversion arrow (in►cm) is no product of variables.
  const bool unit = rest.starts_with(u"►") || (!out.empty() && out.back() == u'►');
  if (unit || isWord(identifier)) {
    out += identifier;
    return;
  }
  const bool beforeCall = rest.starts_with(u"(") || rest.starts_with(u"⁻¹(");
  const auto pieces = NameSplitter(identifier, beforeCall).split();
  const bool callsAFunction = pieces && pieces->back().function;
  if (!pieces) {
    out += identifier;
    return;
  }
  std::size_t at = 0;
  for (const Piece& piece : *pieces) {
    if (at > 0) out += u'*';
    out += identifier.substr(at, piece.length);
    at += piece.length;
  }
  // x(2+1) is a product, as 2(3) is.
  if (rest.starts_with(u"(") && !callsAFunction) out += u'*';
}

}  // namespace

std::u16string insertProductsBetweenNames(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    if (isDigit(c) || (c == u'.' && i + 1 < text.size() && isDigit(text[i + 1]))) {
      const std::size_t end = numberEnd(text, i);
      out += text.substr(i, end - i);
      i = end;
    } else if (isEngineLetter(c)) {
      std::size_t end = i + 1;
      while (end < text.size() && isNameChar(text[end])) ++end;
      appendIdentifier(out, text.substr(i, end - i), text.substr(end));
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace numeryx::normalization

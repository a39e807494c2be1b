#include "state/format/result_plain_text.h"

#include <array>
#include <vector>

#include "state/text/template_syntax.h"
#include "state/text/text_concat.h"

namespace numeryx {

namespace {

struct Template {
  std::u16string_view prefix;  // up to and including "("
  std::size_t parts;
};

constexpr std::array<Template, 6> kTemplates{{
    {kMfracOpening, 3},
    {kFracOpening, 2},
    {kNthRootOpening, 2},
    {kSqrtOpening, 1},
    {kAbsOpening, 1},
    {kLogOpening, 2},
}};

// One term: no sign or operator outside parentheses, except a leading minus.
bool isSingleTerm(std::u16string_view text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'(') {
      ++depth;
    } else if (c == u')') {
      --depth;
    } else if (depth == 0) {
      const bool op = c == u'+' || c == u'*' || c == u'/' || c == u' ' || c == u'^' || c == u'−' ||
                      c == u'×' || c == u'÷';
      // A leading sign and the sign of an exponent (1.5E-7) belong to the term.
      const bool minus = c == u'-' && i > 0 && text[i - 1] != u'E';
      if (op || minus) return false;
    }
  }
  return !text.empty();
}

std::u16string grouped(const std::u16string& text) {
  return isSingleTerm(text) ? text : concat({u"(", text, u")"});
}

class Converter {
 public:
  explicit Converter(std::u16string_view text) : text_(text) {}

  // Converts up to the end, or up to a "," or ")" at depth 0 when `inPart`.
  std::u16string run(bool inPart) {
    std::u16string out;
    int depth = 0;
    while (pos_ < text_.size()) {
      const char16_t c = text_[pos_];
      if (inPart && depth == 0 && (c == u',' || c == u')')) break;
      if (const Template* t = templateAt()) {
        out += convertTemplate(*t);
        continue;
      }
      if (c == u'(') ++depth;
      if (c == u')') --depth;
      if (c != kSlot) out += c;
      ++pos_;
    }
    return out;
  }

 private:
  const Template* templateAt() const {
    for (const Template& t : kTemplates) {
      if (text_.substr(pos_).starts_with(t.prefix)) return &t;
    }
    return nullptr;
  }

  std::u16string convertTemplate(const Template& t) {
    const std::size_t start = pos_;
    pos_ += t.prefix.size();
    std::vector<std::u16string> parts;
    bool closed = false;
    while (!closed) {
      parts.push_back(run(true));
      if (pos_ >= text_.size()) break;
      closed = text_[pos_++] == u')';
    }
    if (!closed || parts.size() != t.parts) {
      // Not the template it looked like: keep the text as it stands.
      return std::u16string(text_.substr(start, pos_ - start));
    }
    if (t.prefix == kFracOpening) return concat({grouped(parts[0]), u"/", grouped(parts[1])});
    if (t.prefix == kMfracOpening) return concat({parts[0], u" ", parts[1], u"/", parts[2]});
    if (t.prefix == kSqrtOpening) return concat({u"√", grouped(parts[0])});
    if (t.prefix == kNthRootOpening) return concat({parts[0], u"√", grouped(parts[1])});
    if (t.prefix == kAbsOpening) return concat({u"|", parts[0], u"|"});
    return concat({u"log", parts[0], u"(", parts[1], u")"});
  }

  std::u16string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::u16string resultPlainText(std::u16string_view result) { return Converter(result).run(false); }

}  // namespace numeryx

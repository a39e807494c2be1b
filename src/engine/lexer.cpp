/*
 * Splits one line of engine syntax into tokens in a single left-to-right pass. The first character
 * picks the branch: a digit, or a point followed by a digit, starts a number, an identifier letter
 * starts a name, and anything else but a blank or tab must be a known single character or the pass
 * throws EvalError. Numbers are only delimited here, not converted to values.
 */
#include "lexer.h"

#include "calc_error.h"

namespace numeryx {
namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

class Lexer {
 public:
  explicit Lexer(std::u16string_view source) : source_(source) {}

  std::vector<Token> tokenize() {
    std::vector<Token> tokens;
    tokens.reserve(source_.size() / 2 + 2);
    while (position_ < source_.size()) {
      const char16_t c = source_[position_];
      if (c == u' ' || c == u'\t') {
        ++position_;
      } else if (isDigit(c) || (c == u'.' && isDigit(peek(1)))) {
        tokens.push_back(readNumber());
      } else if (isIdentifierLetter(c)) {
        tokens.push_back(readIdent());
      } else {
        tokens.push_back({singleCharacterKind(c), source_.substr(position_, 1)});
        ++position_;
      }
    }
    tokens.push_back({TokenKind::end, {}});
    return tokens;
  }

 private:
  char16_t peek(std::size_t offset) const {
    // Past the end this yields NUL, which is neither digit nor letter, so the scanning loops stop
    // there without a bounds check of their own.
    return position_ + offset < source_.size() ? source_[position_ + offset] : u'\0';
  }

  static TokenKind singleCharacterKind(char16_t c) {
    switch (c) {
      case u'+':
      case u'-':
      case u'*':
      case u'/':
      case u'^':
      case u'\u2220':
        return TokenKind::op;
      case u'(':
        return TokenKind::lparen;
      case u')':
        return TokenKind::rparen;
      case u',':
        return TokenKind::comma;
      case u'!':
        return TokenKind::factorial;
      case u'%':
        return TokenKind::percent;
      default:
        throw EvalError(MessageId::syntax);
    }
  }

  void skipDigits() {
    while (isDigit(peek(0))) ++position_;
  }

  Token readNumber() {
    const std::size_t start = position_;
    skipDigits();
    if (peek(0) == u'.') {
      ++position_;
      skipDigits();
    }
    // An e belongs to the number only if a digit follows it, after an optional sign: "2e-3" is one
    // token, while "2e" becomes the number 2 and the identifier e.
    if (peek(0) == u'e' || peek(0) == u'E') {
      const std::size_t signLength = (peek(1) == u'+' || peek(1) == u'-') ? 1 : 0;
      if (isDigit(peek(1 + signLength))) {
        position_ += 1 + signLength;
        skipDigits();
      }
    }
    return {TokenKind::number, source_.substr(start, position_ - start)};
  }

  // Digits and the superscript two may continue a name but not start one.
  Token readIdent() {
    const std::size_t start = position_;
    ++position_;
    while (isIdentifierLetter(peek(0)) || isDigit(peek(0)) || peek(0) == u'\u00B2') ++position_;
    return {TokenKind::ident, source_.substr(start, position_ - start)};
  }

  std::u16string_view source_;
  std::size_t position_ = 0;
};

}  // namespace

bool isIdentifierLetter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u'\u00B5' ||
         (c >= u'\u00C0' && c <= u'\u024F') || (c >= u'\u0300' && c <= u'\u03FF') || c == u'\u200D';
}

std::vector<Token> tokenize(std::u16string_view source) { return Lexer(source).tokenize(); }

}  // namespace numeryx

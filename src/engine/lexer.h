#pragma once

#include <string_view>
#include <vector>

namespace numeryx {

// `factorial` and `percent` are the postfix marks "!" and "%".
enum class TokenKind { number, ident, op, lparen, rparen, comma, factorial, percent, end };

// A token's text points into the source, which must outlive the token list.
struct Token {
  TokenKind kind;
  std::u16string_view text;
};

// Letters of identifiers: ASCII letters, "_", µ, the Latin-1 and Latin Extended letters, the
// combining marks and Greek, and the joiner that starts a constant token.
bool isIdentifierLetter(char16_t c);

// Splits a line of engine syntax into tokens, ending with exactly one `end` token. Throws
// EvalError ("Syntax") at a character the language does not know.
std::vector<Token> tokenize(std::u16string_view source);

}  // namespace numeryx

/*
 * Feeds lines to tokenize and checks how they are split. describe renders the resulting tokens as
 * one string, so a wrong boundary, kind or order shows up as a single readable difference from the
 * expected text. A second table holds lines that must be refused, each with the failure Syntax.
 */
#include "engine/lexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/utf8.h"
#include "engine_test_support.h"

namespace numeryx {
namespace {

// Token kinds and texts as one line: "n:2 i:x o:+ ( ) , ! $".
std::string describe(std::u16string_view source) {
  std::string out;
  for (const Token& token : tokenize(source)) {
    if (!out.empty()) out += ' ';
    switch (token.kind) {
      case TokenKind::number:
        out += "n:" + toUtf8(token.text);
        break;
      case TokenKind::ident:
        out += "i:" + toUtf8(token.text);
        break;
      case TokenKind::op:
        out += "o:" + toUtf8(token.text);
        break;
      case TokenKind::end:
        out += "$";
        break;
      // Kinds without a prefix print as bare text: in "3!!" each ! must come out as "!", not as
      // the operator "o:!".
      default:
        out += toUtf8(token.text);
    }
  }
  return out;
}

// An exponent counts only when digits follow: 2e+10 is one number, while 2e+ falls apart into 2, e
// and +. A second decimal point starts a new number, so 1.5.5 gives 1.5 and .5.
TEST(Lexer, SplitsLinesIntoTokens) {
  const struct {
    std::u16string_view source;
    std::string expected;
  } cases[] = {
      {u"2*sin(30)+x^2", "n:2 o:* i:sin ( n:30 ) o:+ i:x o:^ n:2 $"},
      {u"5x", "n:5 i:x $"},
      {u"x2 r\u00B2 \u03A3x\u00B2", "i:x2 i:r\u00B2 i:\u03A3x\u00B2 $"},
      {u"\u200DNA", "i:\u200DNA $"},
      {u"2e", "n:2 i:e $"},
      {u"2e+", "n:2 i:e o:+ $"},
      {u"1e5.5", "n:1e5 n:.5 $"},
      {u"1.5.5", "n:1.5 n:.5 $"},
      {u"5. .5 1E-3 2e+10", "n:5. n:.5 n:1E-3 n:2e+10 $"},
      {u"3!!,\u2220-/", "n:3 ! ! , o:\u2220 o:- o:/ $"},
      {u"15%!", "n:15 % ! $"},
      {u"r2p_r \u00B5 \u00C0\u024F", "i:r2p_r i:\u00B5 i:\u00C0\u024F $"},
      {u"", "$"},
  };
  for (const auto& c : cases) EXPECT_EQ(describe(c.source), c.expected) << toUtf8(c.source);
}

TEST(Lexer, RejectsCharactersTheLanguageDoesNotKnow) {
  const std::u16string loneSurrogate(1, char16_t{0xD800});
  for (std::u16string_view source :
       {std::u16string_view(u"."), std::u16string_view(u"1 . 2"), std::u16string_view(u"2#3"),
        std::u16string_view(u"\u2212"), std::u16string_view(u"\U0001F600"),
        std::u16string_view(loneSurrogate), std::u16string_view(u"\u00B2"),
        std::u16string_view(u"="), std::u16string_view(u"\n")}) {
    EXPECT_EQ(testing::failureOf([&] { tokenize(source); }), u"Syntax") << toUtf8(source);
  }
}

}  // namespace
}  // namespace numeryx

/*
 * Checks the message texts from two sides. The catalog tests walk the ids for missing, malformed
 * or shared templates and fill names into some of them. The last test runs failing lines through
 * the engine and compares the id, first name and finished text of the EvalError it throws, which
 * ties the engine's failures to the catalog's wording.
 */
#include "engine/messages/message_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/utf8.h"
#include "tests/engine/engine_test_support.h"

namespace numeryx {
namespace {

// Relies on the ids being numbered from 0 to kMessageIdCount - 1 without gaps.
MessageId idAt(std::size_t index) { return static_cast<MessageId>(index); }

// A text names what it is about only through {1} and {2}, in that order; any other brace would
// be shown as it is.
bool placeholdersAreWellFormed(std::u16string_view text) {
  const auto count = [text](char16_t brace) { return std::ranges::count(text, brace); };
  for (std::size_t at = text.find(u'{'); at != std::u16string_view::npos;
       at = text.find(u'{', at + 1)) {
    // substr stops at the end of the text, so a cut-off "{1" yields two characters and fails the
    // comparison.
    const std::u16string_view placeholder = text.substr(at, 3);
    if (placeholder != u"{1}" && placeholder != u"{2}") return false;
  }
  // Every { has opened a complete placeholder by now, so unequal counts mean a stray }, as in
  // "{1}}". A text with {2} but no {1} is refused as well, because the first name would be lost.
  const bool second = text.find(u"{2}") != std::u16string_view::npos;
  return count(u'{') == count(u'}') && (!second || text.find(u"{1}") != std::u16string_view::npos);
}

TEST(MessageCatalog, EveryIdHasItsOwnWellFormedText) {
  // The keys are views, so the template texts must outlive the loop.
  std::map<std::u16string_view, std::size_t> owners;
  for (std::size_t index = 0; index < kMessageIdCount; ++index) {
    const std::u16string_view text = messageTemplate(idAt(index));
    EXPECT_FALSE(text.empty()) << "id " << index;
    EXPECT_TRUE(placeholdersAreWellFormed(text)) << toUtf8(text);
    // emplace leaves an existing entry alone: for a repeated text, fresh is false and owner still
    // points to the earlier id, which lets the failure name both.
    const auto [owner, fresh] = owners.emplace(text, index);
    EXPECT_TRUE(fresh) << "ids " << owner->second << " and " << index << " share " << toUtf8(text);
  }
}

// The last case requires filling in a single pass. Replacing {1} and then {2} in "{1}: {2}" would
// first give "{2}: {2}" and then "{1}: {1}", instead of the expected "{2}: {1}".
TEST(MessageCatalog, FillsInTheNamesATextIsAbout) {
  struct Case {
    MessageId id;
    std::u16string_view first;
    std::u16string_view second;
    std::u16string_view text;
  };
  const Case cases[] = {
      {MessageId::domain, u"", u"", u"Definitionsbereich"},
      {MessageId::divisionByZero, u"", u"", u"Division\nby 0"},
      {MessageId::unknownFunction, u"foo", u"", u"Unbekannte Funktion: foo"},
      {MessageId::coefficientMissing, u"y'()", u"a", u"y'(): Variable 'a' fehlt - erst Regression"},
      {MessageId::wrongArgumentCount, u"sin", u"1", u"sin erwartet 1 Argument(e)"},
      {MessageId::commandFailed, u"DMS", u"Division\nby 0", u"DMS: Division\nby 0"},
      // A name that looks like a placeholder stays as it is.
      {MessageId::commandFailed, u"{2}", u"{1}", u"{2}: {1}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(messageText(c.id, c.first, c.second), c.text) << toUtf8(c.text);
  }
}

// The engine reports each failure by its identifier, with the names the text fills in, and the
// text is the catalog's.
TEST(MessageCatalog, EngineFailuresCarryTheirIdentifier) {
  struct Case {
    std::u16string_view line;
    // Selects the evaluator, since some failures are expected from complex evaluation, such as the
    // one for 1/(0*i).
    bool complex;
    MessageId id;
    // The name as the engine reports it, which can differ from the typed one: SUM comes back as
    // sum.
    std::u16string_view first;
    std::u16string_view text;
  };
  const Case cases[] = {
      {u"", false, MessageId::emptyInput, u"", u"Leere Eingabe"},
      {u"1+", false, MessageId::syntax, u"", u"Syntax"},
      {u"(1", false, MessageId::expectedClosingParenthesis, u"", u"Erwarte )"},
      {u"1/0", false, MessageId::divisionByZero, u"", u"Division\nby 0"},
      {u"1/(0*i)", true, MessageId::complexDivisionByZero, u"", u"Division durch Null"},
      {u"3 and 1", true, MessageId::unknownOperator, u"and", u"Unbekannter Operator: and"},
      {u"foo(2)", false, MessageId::unknownFunction, u"foo", u"Unbekannte Funktion: foo"},
      {u"sin(1,2)", false, MessageId::wrongArgumentCount, u"sin", u"sin erwartet 1 Argument(e)"},
      {u"log(1,2,3)", false, MessageId::expectsOneOrTwoArguments, u"log",
       u"log erwartet 1 oder 2 Argumente"},
      {u"SUM(1,2,3)", false, MessageId::expectsArguments, u"sum", u"sum erwartet 4 Argumente"},
      {u"f(1,2)", false, MessageId::expectsOneArgument, u"f", u"f erwartet 1 Argument"},
      {u"f(1)", false, MessageId::recursionTooDeep, u"f", u"Rekursion in f zu tief"},
      {u"conj(1,2)", true, MessageId::expectsOneArgument, u"conj", u"conj erwartet 1 Argument"},
      {u"ypr(1)", false, MessageId::predictYNeedsRegression, u"",
       u"y'() benoetigt vorherige Regression"},
      {u"normalpdf(0,0,-1)", false, MessageId::sigmaNotPositive, u"", u"sigma > 0 erforderlich"},
  };
  for (const Case& c : cases) {
    // A new setup for each line keeps one case from influencing the next; ypr(1) must find no
    // earlier regression.
    testing::EngineSetup setup;
    // f calls itself without an end condition, so f(1) must run into the depth limit. f(1,2) has
    // to fail earlier, on its argument count.
    setup.userFunctions = {{u"f", u"f(x)"}};
    try {
      if (c.complex) {
        setup.evaluateComplex(c.line);
      } else {
        setup.evaluate(c.line);
      }
      // Reached only when nothing was thrown. It records the failure and lets the remaining lines
      // run.
      ADD_FAILURE() << toUtf8(c.line) << " did not fail";
    } catch (const EvalError& error) {
      EXPECT_EQ(error.id(), c.id) << toUtf8(c.line);
      EXPECT_EQ(error.cause().first, c.first) << toUtf8(c.line);
      // The second name is covered only here, through the finished text, such as the 1 in "sin
      // erwartet 1 Argument(e)".
      EXPECT_EQ(error.message(), c.text) << toUtf8(c.line);
    }
  }
}

}  // namespace
}  // namespace numeryx

/*
 * Runs a table of edits against EditLine, which works directly on a text and a cursor owned by the
 * caller. For each row the loop copies both, applies the edit through the line and then reads the
 * result from its own two variables.
 */
#include "state/text/edit_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace numeryx {
namespace {

struct EditCase {
  const char* name;
  std::u16string text;
  // An index from 0 to the text's length; the length itself is the place behind the last
  // character.
  int cursor;
  std::function<void(EditLine&)> edit;
  std::u16string textAfter;
  int cursorAfter;
};

TEST(EditLine, BasicEdits) {
  const EditCase cases[] = {
      {"InsertWritesAtTheCursor", u"13", 1, [](EditLine& l) { l.insert(u"2"); }, u"123", 2},
      {"OverwriteReplacesOneCharacter", u"123", 1, [](EditLine& l) { l.insert(u"9", true); },
       u"193", 2},
      {"OverwriteInsertsLongerTexts", u"123", 1, [](EditLine& l) { l.insert(u"ab", true); },
       u"1ab23", 3},
      {"OverwriteAtTheEndAppends", u"12", 2, [](EditLine& l) { l.insert(u"3", true); }, u"123", 3},
      {"ReplaceAtCursorWritesOverAndMovesBehind", u"e^2+1", 0,
       [](EditLine& l) { l.replaceAtCursor(3, u"5"); }, u"5+1", 1},
      {"ReplaceBeforeTheCursorKeepsItsIndex", u"abcd", 3,
       [](EditLine& l) { l.replace(0, 1, u"xy"); }, u"xybcd", 3},
      {"ReplaceLimitsTheCursorToTheShorterText", u"abcd", 4,
       [](EditLine& l) { l.replace(1, 3, u""); }, u"a", 1},
      {"EraseRemovesTheCharacterBeforeTheCursor", u"abc", 3,
       [](EditLine& l) { l.eraseBeforeCursor(); }, u"ab", 2},
      {"EraseAtTheStartDoesNothing", u"abc", 0, [](EditLine& l) { l.eraseBeforeCursor(); }, u"abc",
       0},
      {"MovesStopAtTheEnds", u"abc", 1,
       [](EditLine& l) {
         // The first move stops at 0 and the second goes on from there to 1; with the limit
         // applied just at the end, 1 - 5 + 1 would give 0.
         l.moveCursor(-5);
         l.moveCursor(1);
       },
       u"abc", 1},
      {"SetCursorIsLimitedToTheText", u"abc", 1, [](EditLine& l) { l.setCursor(9); }, u"abc", 3},
  };
  for (const EditCase& c : cases) {
    // The rows are const and the edit changes these variables in place, so it needs copies.
    std::u16string text = c.text;
    int cursor = c.cursor;
    EditLine line(text, cursor);
    c.edit(line);
    EXPECT_EQ(text, c.textAfter) << c.name;
    EXPECT_EQ(cursor, c.cursorAfter) << c.name;
  }
}

}  // namespace
}  // namespace numeryx

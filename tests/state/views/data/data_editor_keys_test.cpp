/*
 * Drives the data editor with scripted key presses and checks the state that comes out: the three
 * lists, the cursor, the text on the entry line and the error message. Most cases start inside the
 * editor through inEditor, at a given list and row, and send a string of keys separated by blanks
 * through pressFrom, which gives back the resulting state. The other tests come in from the main
 * view with the data key, call parseTypedNumber directly or hand a text to pasteData. Lists and
 * rows count from 0, so list 0 is the L1 of the case names.
 */
#include "state/views/data/data_editor_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/utf8.h"
#include "state/views/data/typed_number.h"
#include "tests/state/controller/key_sequence.h"
#include "tests/state/views/stat/stat_test_support.h"

namespace numeryx {
namespace {

// Row r holds r + 1, so a wrong row shows in the loaded text: in counting(5) row 0 loads "1" and
// row 4 loads "5". With n = 0 the list is empty.
std::vector<double> counting(int n) {
  std::vector<double> values;
  for (int i = 1; i <= n; ++i) values.push_back(i);
  return values;
}

TEST(DataEditorKeys, TypingEnteringAndMoving) {
  struct Case {
    const char* name;
    DataLists lists;
    // The row may equal the size of the list. That is the empty row after the last value, where
    // enter appends instead of replacing.
    int list, row;
    std::u16string_view keys;
    DataLists expected;
    int expectedList, expectedRow;
    // The entry line after the last key. It matters even where nothing was typed, since a row with
    // a value loads it: in {9, 4} the cursor on row 1 reads "4".
    std::u16string_view buffer;
    // Left out, it demands that no message is set, so an unexpected error fails the case.
    std::optional<std::u16string_view> error = std::nullopt;
  };
  // With this list, row kDataListLimit is the empty row of a list that takes no more values.
  // Replacing at row 0 keeps the size, so it still works: 1 becomes 7 and the cursor loads the 2
  // below.
  const std::vector<double> full = counting(kDataListLimit);
  std::vector<double> fullChanged = full;
  fullChanged[0] = 7;
  // Some rows follow from the empty last row: 2nd right in five values goes to row 5, not 4, and
  // moving from row 4 to a list with one value stops at row 1. Typing overwrites: after 1 2 left
  // the cursor stands on the 2, so 5 makes 15.
  const Case cases[] = {
      {"append moves to the new empty row", {}, 0, 0, u"1 2 enter", {{{12}, {}, {}}}, 0, 1, u""},
      {"a negative decimal", {}, 0, 0, u"neg 0 . 5 enter", {{{-0.5}, {}, {}}}, 0, 1, u""},
      {"an expression is evaluated", {}, 0, 0, u"1 - 2 enter", {{{-1}, {}, {}}}, 0, 1, u""},
      {"a fraction keeps every digit",
       {},
       0,
       0,
       u"frac 1 down 3 enter",
       {{{1.0 / 3}, {}, {}}},
       0,
       1,
       u""},
      {"typing replaces a loaded value",
       {{{3, 4}, {}, {}}},
       0,
       0,
       u"9 enter",
       {{{9, 4}, {}, {}}},
       0,
       1,
       u"4"},
      {"enter on an untouched cell moves down",
       {{{2.5, 4}, {}, {}}},
       0,
       0,
       u"enter",
       {{{2.5, 4}, {}, {}}},
       0,
       1,
       u"4"},
      {"1.2.3 is no number and the cursor stays",
       {},
       0,
       0,
       u"1 . 2 . 3 enter",
       {},
       0,
       0,
       u"1.2.3",
       u"Syntax"},
      {"a lone minus is no number", {}, 0, 0, u"neg enter", {}, 0, 0, u"-", u"Syntax"},
      {"the 43rd value",
       {{full, {}, {}}},
       0,
       kDataListLimit,
       u"5 enter",
       {{full, {}, {}}},
       0,
       kDataListLimit,
       u"5",
       u"Liste voll (max. 42)"},
      {"a full list still takes replacements",
       {{full, {}, {}}},
       0,
       0,
       u"7 enter",
       {{fullChanged, {}, {}}},
       0,
       1,
       u"2"},
      {"clear empties the line, then removes the value",
       {{{1, 2, 3}, {}, {}}},
       0,
       1,
       u"clear clear",
       {{{1, 3}, {}, {}}},
       0,
       1,
       u""},
      {"clear on the empty row removes nothing",
       {{{1}, {}, {}}},
       0,
       1,
       u"clear clear",
       {{{1}, {}, {}}},
       0,
       1,
       u""},
      {"delete on a loaded value takes it all",
       {{{25}, {}, {}}},
       0,
       0,
       u"delete",
       {{{25}, {}, {}}},
       0,
       0,
       u""},
      {"delete takes the last typed character", {}, 0, 0, u"1 2 delete", {}, 0, 0, u"1"},
      {"left from L1 and right from L3 stay", {}, 0, 0, u"left", {}, 0, 0, u""},
      {"right from L3", {}, 2, 0, u"right", {}, 2, 0, u""},
      {"from a long list to a short one",
       {{counting(5), {8}, {}}},
       0,
       4,
       u"right",
       {{counting(5), {8}, {}}},
       1,
       1,
       u""},
      {"moving discards what was typed",
       {{{1}, {}, {}}},
       0,
       0,
       u"9 down up",
       {{{1}, {}, {}}},
       0,
       0,
       u"1"},
      {"up and down stay within the list",
       {{{1}, {}, {}}},
       0,
       0,
       u"up down down down",
       {{{1}, {}, {}}},
       0,
       1,
       u""},
      {"2nd left and 2nd right jump to the ends",
       {{counting(5), {}, {}}},
       0,
       2,
       u"2nd right",
       {{counting(5), {}, {}}},
       0,
       5,
       u""},
      {"2nd left", {{counting(5), {}, {}}}, 0, 4, u"2nd left", {{counting(5), {}, {}}}, 0, 0, u"1"},
      {"the arrows move in a value being typed",
       {},
       0,
       0,
       u"1 2 left 5 enter",
       {{{15}, {}, {}}},
       0,
       1,
       u""},
      {"a key the line cannot take is refused",
       {},
       0,
       0,
       u"4 sto",
       {},
       0,
       0,
       u"4",
       u"Taste hier nicht verfuegbar"},
  };
  // Lists, cursor, text and message are compared in each case, so a refused key also has to leave
  // the rest as it was.
  for (const Case& c : cases) {
    const CalculatorState state = pressFrom(inEditor(c.lists, c.list, c.row), c.keys);
    EXPECT_EQ(state.view, CalcView::dataEditor) << c.name;
    EXPECT_EQ(state.dataLists, c.expected) << c.name;
    EXPECT_EQ(state.dataEditor.list, c.expectedList) << c.name;
    EXPECT_EQ(state.dataEditor.row, c.expectedRow) << c.name;
    EXPECT_EQ(toUtf8(state.dataEditor.entry.text), toUtf8(c.buffer)) << c.name;
    // The case holds a view and the state a string, so the expected text is copied into the same
    // optional type first.
    EXPECT_EQ(state.errorMessage, c.error ? std::optional<std::u16string>(*c.error) : std::nullopt)
        << c.name;
  }
}

// Two fixed decimals would show this value as 1.23. Enter on the untouched cell must keep the
// double, so it cannot store a number read back from a rounded text.
TEST(DataEditorKeys, EntryKeepsFullPrecisionOfAShownValue) {
  CalculatorState start;
  start.modes.fixDigits = 2;
  start.dataLists[0] = {1.23456789};
  const CalculatorState state = pressFrom(std::move(start), u"data enter");
  EXPECT_EQ(state.dataLists[0], std::vector<double>{1.23456789});
}

// Starts on row 2 of three values. 2nd alone stays pending in shift, and the next key uses it up,
// even a digit.
TEST(DataEditorKeys, LeavingAndComingBack) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
    bool shift;
  };
  const Case cases[] = {
      {u"2nd mode", CalcView::main, false},    {u"on", CalcView::main, false},
      {u"2nd data", CalcView::menu, false},    {u"2nd", CalcView::dataEditor, true},
      {u"2nd 5", CalcView::dataEditor, false},  // acts as without 2nd
  };
  for (const Case& c : cases) {
    const CalculatorState state = pressFrom(inEditor({{{1, 2, 3}, {}, {}}}, 0, 2), c.keys);
    EXPECT_EQ(state.view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(state.shift, c.shift) << toUtf8(c.keys);
  }
  // The cursor stays where the last visit left it.
  const CalculatorState back = pressFrom(inEditor({{{1, 2, 3}, {}, {}}}, 0, 2), u"2nd mode data");
  EXPECT_EQ(back.dataEditor.row, 2);
  // Row 2 holds 3, so coming back has to show that value on the entry line, not an empty one.
  EXPECT_EQ(toUtf8(back.dataEditor.entry.text), "3");
}

// One side of the point may be empty, but not both: ".5" and "3." are numbers, "." is none. A
// minus may stand once before the number and once after E.
TEST(DataEditorKeys, ParsesDecimalsWithTheExponentMark) {
  EXPECT_EQ(parseTypedNumber(u"12"), 12);
  EXPECT_EQ(parseTypedNumber(u"-0.5"), -0.5);
  EXPECT_EQ(parseTypedNumber(u".5"), 0.5);
  EXPECT_EQ(parseTypedNumber(u"3."), 3);
  EXPECT_EQ(parseTypedNumber(u"1.6E-19"), 1.6e-19);
  EXPECT_EQ(parseTypedNumber(u"-2.5E3"), -2500);
  EXPECT_EQ(parseTypedNumber(u"1E120"), 1e120);
  // These give nullopt and not 0, so a caller can tell a typed zero from no number. The exponent
  // needs at least one digit and no point, and a small e does not count as the mark here, unlike
  // in a pasted text.
  for (std::u16string_view bad : {u"", u"-", u".", u"-.", u"1.2.3", u"1-2", u"--1", u"1e5", u"2E",
                                  u"2E-", u"E5", u"1E5E2", u"1E2.5", u"1E--2"}) {
    EXPECT_EQ(parseTypedNumber(bad), std::nullopt) << toUtf8(bad);
  }
}

// A pasted column reads numbers as spreadsheets and text files write them; a word that is none
// stops the paste with the editor's message, keeping what came before.
TEST(DataEditorKeys, PasteReadsSpreadsheetNumbers) {
  struct Case {
    std::u16string_view text;
    std::vector<double> stored;
    bool fails;
  };
  // Line breaks, semicolons, tabs and blanks part the words. A comma inside a word is a decimal
  // comma, so "3,25" is 3.25, while "1,234.5" has two marks and is refused rather than read as
  // 1234.5. A plus belongs to its digits: "+2" is 2, but the lone plus in "1 + 2" stops the paste
  // after the 1.
  const Case cases[] = {
      {u"1e-8\n2.5E3\n-3e2", {1e-8, 2500, -300}, false},
      {u"+2;+0.5;1e+3;1E+3", {2, 0.5, 1000, 1000}, false},
      {u"3,25\t+1,5", {3.25, 1.5}, false},
      {u"1 +-1 2", {1}, true},
      {u"1 1e+-8", {1}, true},
      {u"1 ++1", {1}, true},
      {u"1 e5", {1}, true},
      {u"1 + 2", {1}, true},
      {u"1 1e", {1}, true},
      {u"1 1,234.5", {1}, true},
  };
  for (const Case& c : cases) {
    // A new controller has empty lists, so the first list holds just what this paste stored.
    CalculatorController controller;
    controller.press(u"data");
    controller.pasteData(c.text);
    EXPECT_EQ(controller.state().dataLists[0], c.stored) << toUtf8(c.text);
    EXPECT_EQ(controller.state().errorMessage.has_value(), c.fails) << toUtf8(c.text);
  }
}

// EE and (−) after it type a power of ten, as on the main line: 1 EE 99 is 10^99, never 199.
TEST(DataEditorKeys, TheExponentKeyTypesTheExponentMark) {
  // An EE with nothing before it stands for 1 times the power of ten, so EE 5 stores 1e5.
  const struct {
    std::u16string_view keys;
    double stored;
  } cases[] = {
      {u"1 EE 9 9 enter", 1e99},
      {u"6 . 6 2 6 EE neg 3 4 enter", 6.626e-34},
      {u"EE 5 enter", 1e5},  // as on the main line
  };
  for (const auto& c : cases) {
    CalculatorController controller;
    controller.press(u"data");
    pressKeys(controller, c.keys);
    // Ends the test if the entry was refused, since the next line would read from an empty list.
    ASSERT_EQ(controller.state().dataLists[0].size(), 1u) << toUtf8(c.keys);
    EXPECT_EQ(controller.state().dataLists[0][0], c.stored) << toUtf8(c.keys);
  }
}

}  // namespace
}  // namespace numeryx
